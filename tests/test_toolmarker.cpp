#include "document/document.h"
#include "mask/layercolours.h"
#include "test_toolcanvas.h"

#include "tools/markertool.h"

#include <QUndoStack>

// The marker: dabs, strokes, the Shift constraint, erasing, one undo step per stroke, the donor
// overlay while painting and the outline cursor.
class TestToolMarker : public QObject {
    Q_OBJECT

private slots:
    void dabIsOneRoundStep_data();
    void dabIsOneRoundStep();
    void overlayHiddenOnlyWhilePaintingMask_data();
    void overlayHiddenOnlyWhilePaintingMask();
    void shiftHoldsStrokeToAxis_data();
    void shiftHoldsStrokeToAxis();
    void strokeOutsideRunsAlongBorder();
    void deselectClearsToTransparent();
    void sizeChangedInMidStrokeUndoesWhole();
    void cursorShowsBrushOnScreen_data();
    void cursorShowsBrushOnScreen();
    void largeBrushOutlinedOnCanvas();

private:
    static void addZooms();
};

void TestToolMarker::addZooms()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("zoom 1") << 1.0f;
    QTest::newRow("zoom 2") << 2.0f;
}

void TestToolMarker::dabIsOneRoundStep_data()
{
    addZooms();
}

void TestToolMarker::dabIsOneRoundStep()
{
    QFETCH(float, zoom);
    ToolCanvas canvas(ToolCanvas::plainPhoto(80, 60), zoom);
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(10);
    canvas.area.setTool(&marker);

    canvas.click(QPoint(30, 20));
    const QImage &mask = *canvas.area.document()->mask();
    // A disc ten pixels across: the rows and columns through its middle hold ten pixels each.
    QCOMPARE(ToolCanvas::setBounds(mask), QRect(25, 15, 10, 10));
    QCOMPARE(ToolCanvas::countSet(mask, QRect(25, 20, 10, 1)), 10);
    QCOMPARE(ToolCanvas::countSet(mask, QRect(30, 15, 1, 10)), 10);
    QCOMPARE(mask.pixel(25, 15), 0u); // the corners of the square stay clear
    QCOMPARE(mask.pixel(29, 20), maskColour);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    QVERIFY(canvas.area.document()->maskRect().contains(QRect(25, 15, 10, 10)));

    const QImage painted = mask;
    canvas.area.document()->undoStack()->undo();
    QCOMPARE(mask, ToolCanvas::emptyLayer(mask.size()));
    QVERIFY(canvas.area.document()->maskRect().isNull());
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(mask, painted);
}

void TestToolMarker::overlayHiddenOnlyWhilePaintingMask_data()
{
    QTest::addColumn<int>("layerMode");
    QTest::addColumn<bool>("shownWhilePainting");
    QTest::newRow("mask") << 0 << false;
    QTest::newRow("donor") << 1 << true;
}

void TestToolMarker::overlayHiddenOnlyWhilePaintingMask()
{
    QFETCH(int, layerMode);
    QFETCH(bool, shownWhilePainting);
    ToolCanvas canvas(ToolCanvas::plainPhoto(80, 60), 1.0f);
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&marker);
    canvas.area.setLayerMode(Layer(layerMode));

    canvas.press(QPoint(30, 30));
    QCOMPARE(canvas.area.showsDonor(), shownWhilePainting);
    canvas.move(QPoint(50, 30));
    QCOMPARE(canvas.area.showsDonor(), shownWhilePainting);
    canvas.release(QPoint(50, 30));
    QVERIFY(canvas.area.showsDonor());

    const QImage *layer =
        layerMode == 0 ? canvas.area.document()->mask() : canvas.area.document()->donor();
    const QRgb colour = layerMode == 0 ? maskColour : donorColour;
    QCOMPARE(layer->pixel(40, 30), colour);
}

void TestToolMarker::shiftHoldsStrokeToAxis_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("held");

    // From (40, 40) the pointer strays 10 pixels off the axis along which it moved further.
    for (const float zoom : {1.0f, 2.0f}) {
        const QByteArray z = " at zoom " + QByteArray::number(double(zoom));
        QTest::newRow("right" + z) << zoom << QPoint(80, 50) << QPoint(80, 40);
        QTest::newRow("left" + z) << zoom << QPoint(10, 30) << QPoint(10, 40);
        QTest::newRow("down" + z) << zoom << QPoint(30, 70) << QPoint(40, 70);
        QTest::newRow("up" + z) << zoom << QPoint(50, 5) << QPoint(40, 5);
    }
}

void TestToolMarker::shiftHoldsStrokeToAxis()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, held);
    ToolCanvas canvas(ToolCanvas::plainPhoto(90, 80), zoom);
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(4);
    canvas.area.setTool(&marker);

    // The move is held to the axis; the release, where the pointer is, is held to the line
    // through the held point, so the stroke turns the corner instead of running diagonally.
    const QPoint start(40, 40);
    canvas.press(start, Qt::ShiftModifier);
    canvas.move(pointer, Qt::ShiftModifier);
    canvas.release(pointer, Qt::ShiftModifier);

    const QImage &mask = *canvas.area.document()->mask();
    const QRect corner = QRect(start, held).normalized().united(QRect(held, pointer).normalized());
    QCOMPARE(ToolCanvas::setBounds(mask), corner.adjusted(-2, -2, 1, 1));
    QCOMPARE(mask.pixel(held), maskColour);
    QCOMPARE(mask.pixel((start + pointer) / 2), 0u); // nothing on the diagonal
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    QVERIFY(canvas.area.document()->maskRect().contains(corner));
}

void TestToolMarker::strokeOutsideRunsAlongBorder()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(60, 40), 1.0f);
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(4);
    canvas.area.setTool(&marker);

    // From inside the photo out past its left edge and down past its bottom edge.
    canvas.press(QPoint(30, 20));
    QTest::mouseEvent(QTest::MouseMove, &canvas.area, Qt::NoButton, Qt::NoModifier,
                      canvas.at(QPoint(0, 20)) - QPoint(20, 0));
    QTest::mouseEvent(QTest::MouseMove, &canvas.area, Qt::NoButton, Qt::NoModifier,
                      canvas.at(QPoint(0, 39)) + QPoint(-20, 20));
    QTest::mouseRelease(&canvas.area, Qt::LeftButton, Qt::NoModifier,
                        canvas.at(QPoint(0, 39)) + QPoint(-20, 20));

    const QImage &mask = *canvas.area.document()->mask();
    QCOMPARE(ToolCanvas::setBounds(mask), QRect(QPoint(0, 18), QPoint(31, 39)));
    QCOMPARE(ToolCanvas::countSet(mask, QRect(0, 20, 1, 20)), 20); // all along the left edge
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
}

void TestToolMarker::deselectClearsToTransparent()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(60, 40), 2.0f);
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(40);
    canvas.area.setTool(&marker);
    canvas.drag({QPoint(10, 20), QPoint(50, 20)});
    const QImage painted = *canvas.area.document()->mask();

    marker.setMarkerSize(6);
    canvas.area.setSelectionMode(SelectionMode::Deselect);
    canvas.drag({QPoint(30, 0), QPoint(30, 39)});
    const QImage &mask = *canvas.area.document()->mask();
    for (int y = 0; y < 40; ++y)
        for (int x = 27; x < 33; ++x)
            QCOMPARE(mask.pixel(x, y), 0u); // fully clear words, not transparent red
    QCOMPARE(mask.pixel(26, 20), maskColour);
    QCOMPARE(mask.pixel(33, 20), maskColour);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 2);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(mask, painted);
}

void TestToolMarker::sizeChangedInMidStrokeUndoesWhole()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(120, 80), 1.0f);
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(40);
    canvas.area.setTool(&marker);

    // The size shortcuts work while a stroke is under way; the undo record must still hold the
    // wide part of the stroke.
    canvas.press(QPoint(30, 40));
    canvas.move(QPoint(60, 40));
    marker.setMarkerSize(2);
    canvas.move(QPoint(90, 40));
    canvas.release(QPoint(90, 40));
    QCOMPARE(canvas.area.document()->mask()->pixel(30, 21), maskColour);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(*canvas.area.document()->mask(), ToolCanvas::emptyLayer(QSize(120, 80)));
}

void TestToolMarker::cursorShowsBrushOnScreen_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("layerMode");
    QTest::addColumn<int>("selectionMode");
    QTest::addColumn<int>("across");
    QTest::addColumn<QColor>("tint");

    QTest::newRow("mask at zoom 1") << 1.0f << 0 << 0 << 30 << QColor(Qt::red);
    QTest::newRow("donor at zoom 2") << 2.0f << 1 << 0 << 60 << QColor(Qt::green);
    QTest::newRow("deselect at zoom 0.5") << 0.5f << 0 << 1 << 15 << QColor(Qt::white);
}

void TestToolMarker::cursorShowsBrushOnScreen()
{
    QFETCH(float, zoom);
    QFETCH(int, layerMode);
    QFETCH(int, selectionMode);
    QFETCH(int, across);
    QFETCH(QColor, tint);
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), zoom);
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&marker);

    // Changing a mode redraws the cursor at once, without a mouse move.
    canvas.area.setLayerMode(Layer(layerMode));
    canvas.area.setSelectionMode(SelectionMode(selectionMode));
    QImage cursor = canvas.area.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(cursor.size(), QSize(across, across));
    QCOMPARE(canvas.area.cursor().hotSpot(), QPoint(across / 2, across / 2));
    // Inside the outline, off the cross: the tint at 40 % opacity.
    const QColor inside = cursor.pixelColor(across * 3 / 10, across * 3 / 10);
    QCOMPARE(inside.alpha(), 102);
    QCOMPARE(inside.rgb(), tint.rgb());
    QCOMPARE(cursor.pixelColor(0, 0).alpha(), 0);

    marker.setMarkerSize(50);
    cursor = canvas.area.cursor().pixmap().toImage();
    QCOMPARE(cursor.width(), int(50 * zoom + 0.5f));
}

// A brush too large for a cursor is outlined on the canvas around the pointer, under a cross.
void TestToolMarker::largeBrushOutlinedOnCanvas()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 4.0f);
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&marker);
    marker.setMarkerSize(20);
    const QImage plain = canvas.area.grab().toImage();
    canvas.move(QPoint(50, 40));
    QCOMPARE(canvas.area.grab().toImage(), plain); // the cursor shows this one

    marker.setMarkerSize(40); // 160 pixels on screen
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);
    QImage outlined = canvas.area.grab().toImage();
    const QPoint centre = canvas.at(QPoint(50, 40));
    // Tinted inside the outline, off the cross; untouched beyond it.
    const QColor inside = outlined.pixelColor(centre + QPoint(-45, -45));
    QVERIFY(inside.red() > inside.green());
    QCOMPARE(outlined.pixel(centre + QPoint(-90, -90)), plain.pixel(centre + QPoint(-90, -90)));

    // It follows the pointer and goes with it.
    canvas.move(QPoint(30, 40));
    outlined = canvas.area.grab().toImage();
    QCOMPARE(outlined.pixel(centre + QPoint(45, 45)), plain.pixel(centre + QPoint(45, 45)));
    QVERIFY(outlined.pixel(centre + QPoint(-125, -45)) != plain.pixel(centre + QPoint(-125, -45)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas.area, &leave);
    QCOMPARE(canvas.area.grab().toImage(), plain);

    canvas.move(QPoint(50, 40));
    marker.setMarkerSize(20);
    QCOMPARE(canvas.area.cursor().pixmap().width(), 80);
    QCOMPARE(canvas.area.grab().toImage(), plain);
}

QTEST_MAIN(TestToolMarker)
#include "test_toolmarker.moc"
