#include "document/document.h"
#include "mask/layercolours.h"
#include "object/objectfinder.h"
#include "test_toolcanvas.h"
#include "threadstarvation.h"

#include "tools/objecttool.h"

#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// The shapes a widget's cursor takes, in their order, while the log lives.
class CursorLog : public QObject {
public:
    explicit CursorLog(QWidget &widget)
        : widget(widget)
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::CursorChange)
            shapes.append(widget.cursor().shape());
        return false;
    }

    QWidget &widget;
    QVector<Qt::CursorShape> shapes;
};

} // namespace

// The object tool: a box dragged around an object selects what the object finder finds in it,
// on a worker behind a busy cursor, as one undo step by the modes of the release; Escape drops
// the box, a box too small does nothing, and a box that holds nothing takes its ellipse.
class TestToolObject : public QObject {
    Q_OBJECT

private slots:
    void boxEditsLayerAsOneStep_data();
    void boxEditsLayerAsOneStep();
    void boxShowsWhileDraggedAndEscapeDropsIt();
    void tinyBoxDoesNothing_data();
    void tinyBoxDoesNothing();
    void emptyBoxTakesItsEllipse();
    void searchOfReplacedPhotoIsDropped();
    void noThreadForTheSearch();

private:
    // A red disc on a green ground, with a box around the disc.
    static QImage discPhoto();
    static constexpr QRect discBox = QRect(25, 15, 60, 50);
    // The layer with the object found in box painted in colour.
    static QImage withObject(QImage layer, const QImage &photo, const QRect &box, QRgb colour);
    // Drags a box from a to b and waits for its search to end.
    static void dragBox(ToolCanvas &canvas, ObjectTool &tool, const QPoint &a, const QPoint &b);
};

QImage TestToolObject::discPhoto()
{
    QImage photo = ToolCanvas::plainPhoto(120, 90, qRgb(60, 150, 70));
    QPainter painter(&photo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRect(35, 25, 40, 30));
    return photo;
}

QImage TestToolObject::withObject(QImage layer, const QImage &photo, const QRect &box, QRgb colour)
{
    const FoundObject found = ObjectFinder::find(photo, box, 4);
    found.region(photo.size()).forEachRun([&layer, colour](int y, int x1, int x2) {
        for (int x = x1; x <= x2; ++x)
            layer.setPixel(x, y, colour);
    });
    return layer;
}

void TestToolObject::dragBox(ToolCanvas &canvas, ObjectTool &tool, const QPoint &a,
                             const QPoint &b)
{
    canvas.press(a);
    canvas.move((a + b) / 2);
    canvas.move(b);
    // The release runs the event loop, so a quick worker may be done by the time it returns:
    // the cursor's changes show the search all the same.
    CursorLog cursors(canvas.area);
    canvas.release(b);
    QTRY_VERIFY(!tool.isSearching());
    QCOMPARE(cursors.shapes.value(0), Qt::BusyCursor);
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
}

void TestToolObject::boxEditsLayerAsOneStep_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("layerMode");
    QTest::addColumn<int>("selectionMode");

    QTest::newRow("select on the mask") << 1.0f << 0 << 0;
    QTest::newRow("select on the mask at zoom 3") << 3.0f << 0 << 0;
    QTest::newRow("deselect on the mask") << 1.0f << 0 << 1;
    QTest::newRow("select on the donor layer") << 1.0f << 1 << 0;
    QTest::newRow("deselect on the donor layer") << 2.0f << 1 << 1;
}

// The layer gets exactly what the finder finds for the box, drawn from either corner; the
// step undoes and redoes it, and a mask edit brings its default donor.
void TestToolObject::boxEditsLayerAsOneStep()
{
    QFETCH(float, zoom);
    QFETCH(int, layerMode);
    QFETCH(int, selectionMode);

    const QImage photo = discPhoto();
    ToolCanvas canvas(photo, zoom);
    Document *document = canvas.area.document();
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
    const Layer layer = Layer(layerMode);
    canvas.area.setLayerMode(layer);
    const QRgb colour = layer == Layer::Mask ? maskColour : donorColour;
    QImage &pixels = *document->editableLayer(layer);
    if (selectionMode == 1) {
        pixels.fill(colour);
        document->setBounds(layer, pixels.rect());
        canvas.area.setSelectionMode(SelectionMode::Deselect);
    }
    const QImage before = pixels;
    const QImage maskBefore = *document->mask();

    dragBox(canvas, tool, discBox.bottomRight(), discBox.topLeft());
    const QImage expected = withObject(before, photo, discBox, selectionMode == 1 ? 0 : colour);
    QVERIFY(expected != before);
    QCOMPARE(pixels, expected);
    QCOMPARE(document->bounds(layer), ToolCanvas::setBounds(expected));
    QCOMPARE(document->undoStack()->count(), 1);
    QVERIFY(canvas.area.showsDonor());
    if (layer == Layer::Donor)
        QCOMPARE(*document->mask(), maskBefore);
    else if (selectionMode == 0)
        QVERIFY(document->donorIsDefault() && !document->donorRect().isNull());

    document->undoStack()->undo();
    QCOMPARE(pixels, before);
    document->undoStack()->redo();
    QCOMPARE(pixels, expected);
}

void TestToolObject::boxShowsWhileDraggedAndEscapeDropsIt()
{
    ToolCanvas canvas(discPhoto(), 2.0f);
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    const auto darkOnTopEdge = [&canvas] {
        const QImage shot = canvas.area.grab().toImage();
        int dark = 0;
        for (int x = discBox.left() + 5; x < discBox.right() - 5; ++x)
            dark += qGray(shot.pixel(canvas.at(QPoint(x, discBox.top())))) < 0x40;
        return dark;
    };
    QCOMPARE(darkOnTopEdge(), 0);

    canvas.press(discBox.topLeft());
    QVERIFY(!canvas.area.showsDonor());
    canvas.move(discBox.bottomRight());
    QVERIFY(darkOnTopEdge() > 5); // dashed, so not every pixel
    QTest::keyClick(&canvas.area, Qt::Key_Escape);
    QCOMPARE(darkOnTopEdge(), 0);
    QVERIFY(canvas.area.showsDonor());
    canvas.release(discBox.bottomRight());
    QVERIFY(!tool.isSearching());
    QCOMPARE(canvas.area.document()->undoStack()->count(), 0);
    QVERIFY(canvas.area.document()->maskRect().isNull());
}

void TestToolObject::tinyBoxDoesNothing_data()
{
    QTest::addColumn<QVector<QPoint>>("path");

    QTest::newRow("a click") << QVector<QPoint>{QPoint(50, 40), QPoint(50, 40)};
    QTest::newRow("four pixels wide") << QVector<QPoint>{QPoint(50, 20), QPoint(53, 70)};
    QTest::newRow("four pixels high") << QVector<QPoint>{QPoint(20, 40), QPoint(90, 43)};
    // The box runs from the press to the release, wherever the pointer went between them.
    QTest::newRow("back to the start")
        << QVector<QPoint>{QPoint(20, 20), QPoint(100, 80), QPoint(22, 21)};
}

void TestToolObject::tinyBoxDoesNothing()
{
    QFETCH(QVector<QPoint>, path);

    ToolCanvas canvas(discPhoto(), 1.0f);
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    canvas.drag(path);
    QVERIFY(!tool.isSearching());
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 0);
    QCOMPARE(*canvas.area.document()->mask(), ToolCanvas::emptyLayer(QSize(120, 90)));
}

// A box of one colour holds no object: its inscribed ellipse is selected, and the tool says so.
void TestToolObject::emptyBoxTakesItsEllipse()
{
    const QImage photo = ToolCanvas::plainPhoto(120, 90);
    ToolCanvas canvas(photo, 1.0f);
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    QSignalSpy found(&tool, &ObjectTool::objectFound);

    dragBox(canvas, tool, discBox.topLeft(), discBox.bottomRight());
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().first().toBool(), true);
    const QImage &mask = *canvas.area.document()->mask();
    QCOMPARE(mask, withObject(ToolCanvas::emptyLayer(photo.size()), photo, discBox, maskColour));
    QCOMPARE(ToolCanvas::setBounds(mask), discBox);
    QCOMPARE(mask.pixel(discBox.topLeft()), 0u);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);

    // An object found says nothing of an ellipse.
    canvas.area.document()->undoStack()->undo();
    canvas.area.document()->setImage(new QImage(discPhoto()));
    dragBox(canvas, tool, discBox.topLeft(), discBox.bottomRight());
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.last().first().toBool(), false);
}

// A photo opened while its box was searched gets nothing of it; the next box works as ever.
void TestToolObject::searchOfReplacedPhotoIsDropped()
{
    ToolCanvas canvas(discPhoto(), 1.0f);
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    QSignalSpy found(&tool, &ObjectTool::objectFound);

    canvas.drag({discBox.topLeft(), discBox.bottomRight()});
    QVERIFY(tool.isSearching());
    // A press while searching starts no box.
    canvas.press(QPoint(5, 5));
    canvas.move(QPoint(60, 60));
    QVERIFY(canvas.area.showsDonor());
    canvas.release(QPoint(60, 60));
    canvas.area.document()->setImage(new QImage(discPhoto()));
    QTRY_VERIFY(!tool.isSearching());
    QCOMPARE(found.count(), 0);
    QVERIFY(canvas.area.document()->maskRect().isNull());
    QCOMPARE(canvas.area.document()->undoStack()->count(), 0);

    dragBox(canvas, tool, discBox.topLeft(), discBox.bottomRight());
    QCOMPARE(found.count(), 1);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
}

// When the system refuses the search its thread, the box finds nothing and the tool stays
// usable; the next box, with a thread, finds the object.
void TestToolObject::noThreadForTheSearch()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    ToolCanvas canvas(discPhoto(), 1.0f);
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    {
        const ThreadStarvation starvation(qint64(256) << 20);
        QVERIFY(starvation.isActive());
        canvas.drag({discBox.topLeft(), discBox.center(), discBox.bottomRight()});
    }
    QVERIFY(!tool.isSearching());
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 0);
    QCOMPARE(*canvas.area.document()->mask(), ToolCanvas::emptyLayer(QSize(120, 90)));

    dragBox(canvas, tool, discBox.topLeft(), discBox.bottomRight());
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
}

QTEST_MAIN(TestToolObject)
#include "test_toolobject.moc"
