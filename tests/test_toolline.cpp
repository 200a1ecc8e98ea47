/*
 * Sends real mouse gestures to a guide-line tool on a plain grey photo and checks what they leave
 * behind. Each test builds its own canvas, creates the tool on the canvas area and makes it
 * current with setTool() before the first gesture, so no test depends on another. Gestures are
 * given in image pixels. Results are read from the document's lines, from its undo stack and from
 * the cursor of the area, and in the last test from a grabbed picture of the canvas.
 */
#include "document/document.h"
#include "test_toolcanvas.h"

#include "tools/linetool.h"
#include "tools/markertool.h"

#include <QSignalSpy>
#include <QUndoStack>

// The guide-line tool: creating, grabbing either end, deleting by the middle handle, one undo
// step per episode, hover cursors and the drawing of the lines.
class TestToolLine : public QObject {
    Q_OBJECT

private slots:
    void createIsOneStep_data();
    void createIsOneStep();
    void clickMakesPointThatNextClickDeletes();
    void grabAtHandleEdge_data();
    void grabAtHandleEdge();
    void middleHandleDeletes();
    void overlapsPickEarlierLineAndDeleteFirst();
    void hoverCursors();
    void linesShowOnlyWithTheTool();

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    static void addZooms();
};

void TestToolLine::addZooms()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("zoom 1") << 1.0f;
    QTest::newRow("zoom 2") << 2.0f;
}

void TestToolLine::createIsOneStep_data()
{
    addZooms();
}

void TestToolLine::createIsOneStep()
{
    QFETCH(float, zoom);
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), zoom);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    // Made after the canvas is set up and the tool chosen, so that it counts only what the gesture
    // sends.
    QSignalSpy linesChanged(canvas.area.document(), &Document::linesChanged);

    canvas.press(QPoint(10, 20));
    canvas.move(QPoint(40, 50));
    QCOMPARE(canvas.area.document()->lines(),
             QVector<QLine>{QLine(10, 20, 40, 50)}); // follows the pointer
    canvas.move(QPoint(90, 70));
    canvas.release(QPoint(90, 70));
    const QVector<QLine> drawn{QLine(10, 20, 90, 70)};
    QCOMPARE(canvas.area.document()->lines(), drawn);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    // One signal for the whole drag, although lines() already followed the pointer during the
    // moves. Its argument is true while a line exists and, as checked below, false once Undo has
    // removed the only one.
    QCOMPARE(linesChanged.count(), 1);
    QCOMPARE(linesChanged.at(0).at(0).toBool(), true);

    canvas.area.document()->undoStack()->undo();
    QVERIFY(canvas.area.document()->lines().isEmpty());
    QCOMPARE(linesChanged.last().at(0).toBool(), false);
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(canvas.area.document()->lines(), drawn);
}

void TestToolLine::clickMakesPointThatNextClickDeletes()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 1.0f);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);

    // Press and release at one pixel give a line of zero length, which still counts as a line and
    // as an undo step.
    canvas.click(QPoint(30, 30));
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{QLine(30, 30, 30, 30)});
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    // Its middle handle lies on its ends, and deleting is tested first.
    canvas.click(QPoint(32, 28));
    QVERIFY(canvas.area.document()->lines().isEmpty());
    QCOMPARE(canvas.area.document()->undoStack()->count(), 2);
}

void TestToolLine::grabAtHandleEdge_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("secondEnd");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("grabs");

    // Handles are about ten screen pixels across: 5 image pixels from the end at zoom 1, 2 at
    // zoom 2 (a handle of 5 image pixels), edges included.
    for (const bool second : {false, true}) {
        const QByteArray end = second ? "second end, " : "first end, ";
        // The handle is a square, tested on each axis by itself: (5, 5) is about 7 pixels away
        // from the end in a straight line and still grabs, while (6, 0) is nearer and does not.
        QTest::newRow(end + "zoom 1, 5 5") << 1.0f << second << QPoint(5, 5) << true;
        QTest::newRow(end + "zoom 1, -5 -5") << 1.0f << second << QPoint(-5, -5) << true;
        QTest::newRow(end + "zoom 1, 6 0") << 1.0f << second << QPoint(6, 0) << false;
        QTest::newRow(end + "zoom 1, 0 -6") << 1.0f << second << QPoint(0, -6) << false;
        QTest::newRow(end + "zoom 2, 2 -2") << 2.0f << second << QPoint(2, -2) << true;
        QTest::newRow(end + "zoom 2, 3 0") << 2.0f << second << QPoint(3, 0) << false;
    }
}

void TestToolLine::grabAtHandleEdge()
{
    QFETCH(float, zoom);
    QFETCH(bool, secondEnd);
    QFETCH(QPoint, offset);
    QFETCH(bool, grabs);
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), zoom);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    const QLine line(20, 20, 80, 60);
    canvas.drag({line.p1(), line.p2()});

    const QPoint end = secondEnd ? line.p2() : line.p1();
    const QPoint target(50, 10);
    // With the first end at (20, 20) and an offset of (5, 5) the press lands on (25, 25), far from
    // the middle handle at (50, 40), so it cannot delete the line.
    canvas.press(end + offset);
    QCOMPARE(canvas.area.cursor().shape(), grabs ? Qt::SizeAllCursor : Qt::ArrowCursor);
    canvas.move(target);
    canvas.release(target);
    // Two steps in either case: the first drew the line, the second either moved its end or drew
    // another line.
    QCOMPARE(canvas.area.document()->undoStack()->count(), 2);

    if (!grabs) {
        // The press away from the handles started a new line instead.
        QCOMPARE(canvas.area.document()->lines(),
                 (QVector<QLine>{line, QLine(end + offset, target)}));
        return;
    }
    // The grabbed end goes to the pointer itself and does not keep the distance at which it was
    // caught: caught at (25, 25) and released at (50, 10), the first end is (50, 10), not (45, 5).
    // The other end stays put.
    const QLine moved = secondEnd ? QLine(line.p1(), target) : QLine(target, line.p2());
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{moved});
    QCOMPARE(canvas.area.cursor().shape(), Qt::ArrowCursor); // the release unsets the cursor
    canvas.area.document()->undoStack()->undo();
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{line});
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{moved});
}

void TestToolLine::middleHandleDeletes()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 2.0f);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    const QVector<QLine> lines{QLine(10, 10, 50, 10), QLine(10, 60, 90, 20)};
    canvas.drag({lines[0].p1(), lines[0].p2()});
    canvas.drag({lines[1].p1(), lines[1].p2()});
    QCOMPARE(canvas.area.document()->lines(), lines);

    // The middle of the second line's bounding box, (50, 40), give or take the handle.
    canvas.press(QPoint(51, 39));
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{lines[0]}); // gone at the press
    // The release belongs to the press that deleted the line. It must neither start a new line nor
    // add a step, so the count below is two drawings and one deletion.
    canvas.release(QPoint(51, 39));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 3);

    canvas.area.document()->undoStack()->undo();
    // The whole list is compared, so the restored line must also be back in its old place.
    QCOMPARE(canvas.area.document()->lines(), lines);
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(canvas.area.document()->lines(), QVector<QLine>{lines[0]});
}

void TestToolLine::overlapsPickEarlierLineAndDeleteFirst()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 1.0f);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    // Two lines whose second ends lie 4 pixels apart; a third whose middle handle covers the
    // first line's first end.
    const QLine a(10, 10, 60, 40);
    const QLine b(90, 70, 64, 40);
    // Its middle is (10, 10), the first end of line a. Its own first end is 10 pixels away from
    // there, outside the handle, so drawing it does not grab line a.
    const QLine c(0, 10, 20, 10);
    canvas.drag({a.p1(), a.p2()});
    canvas.drag({b.p1(), b.p2()});

    // (62, 40) is 2 pixels from both second ends, (60, 40) and (64, 40). Line a was drawn first
    // and is the one that moves.
    canvas.drag({QPoint(62, 40), QPoint(62, 70)});
    // The outer parentheses keep the comma between the two lines from splitting the macro's
    // argument.
    QCOMPARE(canvas.area.document()->lines(), (QVector<QLine>{QLine(10, 10, 62, 70), b}));

    canvas.drag({c.p1(), c.p2()});
    // Line a comes earlier in the list and has an end here, yet line c is deleted: the middle
    // handles of all lines are tried before any end is grabbed.
    canvas.click(QPoint(10, 10));
    QCOMPARE(canvas.area.document()->lines(), (QVector<QLine>{QLine(10, 10, 62, 70), b}));
}

void TestToolLine::hoverCursors()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 1.0f);
    LineTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    canvas.drag({QPoint(10, 10), QPoint(70, 50)});

    // No button is held in these moves. The line runs from (10, 10) to (70, 50): the first point
    // is 3 pixels off its second end on both axes, the next is its middle, (40, 30), and the last
    // is clear of all handles.
    canvas.move(QPoint(73, 47));
    QCOMPARE(canvas.area.cursor().shape(), Qt::SizeAllCursor);
    canvas.move(QPoint(40, 30));
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
    canvas.move(QPoint(90, 10));
    QCOMPARE(canvas.area.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1); // hovering records nothing
}

void TestToolLine::linesShowOnlyWithTheTool()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 1.0f);
    LineTool tool(&canvas.area);
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&tool);
    canvas.drag({QPoint(10, 40), QPoint(90, 40)});

    // This point is 10 pixels from the first end and 20 from the middle, so it shows the line
    // itself and not a handle. The other point has nothing but the photo under it.
    const QPoint onLine = canvas.at(QPoint(30, 40));
    const QPoint offLine = canvas.at(QPoint(30, 20));
    QImage shot = canvas.area.grab().toImage();
    QVERIFY(qBlue(shot.pixel(onLine)) > qRed(shot.pixel(onLine)) + 40); // the dark blue core
    QVERIFY(qGray(shot.pixel(canvas.at(QPoint(50, 40)))) < 0x60);       // the black middle handle

    canvas.area.setTool(&marker);
    shot = canvas.area.grab().toImage();
    // The line is still in the document and is merely not drawn. The photo has one colour, so a
    // trace of the line would make the two pixels differ.
    QCOMPARE(shot.pixel(onLine), shot.pixel(offLine));
}

QTEST_MAIN(TestToolLine)
#include "test_toolline.moc"
