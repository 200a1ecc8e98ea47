/*
 * Clicks a magic wand on small photos painted in two flat colours, so that the region it should
 * find is known beforehand as rectangles. Each test makes a photo, shows it on a canvas of its
 * own, sets up the wand and clicks at an image pixel. The resulting mask or donor layer is then
 * compared with a layer built from rectangles, with its bounds or single pixels, or with copies
 * taken before and after the click. Undo and Redo are checked by running the document's undo stack
 * back and forth.
 */
#include "document/document.h"
#include "mask/layercolours.h"
#include "test_toolcanvas.h"

#include "tools/magicwandtool.h"

#include <QPainter>
#include <QUndoStack>

// The magic wand: the 4-connected region within the tolerance of the clicked colour, widened by
// two pixels all round, painted or cleared as one undo step.
class TestToolMagicWand : public QObject {
    Q_OBJECT

private slots:
    void selectsRegionWidenedByTwo_data();
    void selectsRegionWidenedByTwo();
    void toleranceBoundary_data();
    void toleranceBoundary();
    void deselectClearsAndUndoRestores();
    void donorModeKeepsOverlay();
    void dragBetweenPressAndReleaseChangesNothing();
    void undoAndRedoOverExistingLayer_data();
    void undoAndRedoOverExistingLayer();

private:
    static QImage expected(const QSize &size, const QVector<QRect> &blocks);
};

// A layer holding the given rectangles, clipped to it, in mask red.
QImage TestToolMagicWand::expected(const QSize &size, const QVector<QRect> &blocks)
{
    // Starts from the same size and pixel format as the empty layers the tests compare with, since
    // images of different formats do not compare equal.
    QImage layer = ToolCanvas::emptyLayer(size);
    // The blocks may overlap, because each pixel is simply set and not blended. One that lies
    // wholly outside the layer gives an empty rectangle and draws nothing.
    for (const QRect &r : blocks) {
        const QRect clipped = r & layer.rect();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                layer.setPixel(x, y, maskColour);
    }
    return layer;
}

// In each row the selected rectangles are the seed's region grown by two pixels on every side and
// cut at the photo's edge. The spiral is clicked at its inner end, (43, 27), so the search has to
// follow all six arms outwards. Its arms lie far enough apart to stay separate when widened: the
// outer top arm then ends at row 8 and the inner one begins at row 10.
void TestToolMagicWand::selectsRegionWidenedByTwo_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QVector<QRect>>("regions"); // painted in the seed's colour
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QVector<QRect>>("selected");

    const QRect block(10, 10, 20, 10);
    // The same image pixels are expected at both zooms: the widening counts image pixels, not
    // screen pixels.
    for (const float zoom : {1.0f, 3.0f}) {
        const QByteArray z = " at zoom " + QByteArray::number(double(zoom));
        // The block covers x 10 to 29 and y 10 to 19. Widened it covers x 8 to 31 and y 8 to 21,
        // which is 24 by 14 pixels.
        QTest::newRow("one colour, tolerance 0" + z)
            << zoom << QVector<QRect>{block} << QPoint(15, 12) << 0
            << QVector<QRect>{block.adjusted(-2, -2, 2, 2)};
        QTest::newRow("tolerance 255 takes everything" + z)
            << zoom << QVector<QRect>{block} << QPoint(15, 12) << 255
            << QVector<QRect>{QRect(0, 0, 60, 40)};
        // Two squares meeting only at a corner: the second one is reached by the widening alone.
        QTest::newRow("touching at a corner" + z)
            << zoom << QVector<QRect>{QRect(10, 10, 10, 10), QRect(20, 20, 10, 10)}
            << QPoint(12, 12) << 0 << QVector<QRect>{QRect(8, 8, 14, 14)};
        // The widening is cut off at the photo's edge: 5 by 3 pixels grow to 7 by 5 here, as there
        // is room only to the right and below.
        QTest::newRow("top-left corner" + z)
            << zoom << QVector<QRect>{QRect(0, 0, 5, 3)} << QPoint(0, 0) << 0
            << QVector<QRect>{QRect(0, 0, 7, 5)};
        // The region spans x 50 to 59 and y 35 to 39, up to the last column and row of the photo,
        // so it grows only to the left and upwards, to 12 by 7.
        QTest::newRow("bottom-right corner" + z)
            << zoom << QVector<QRect>{QRect(50, 35, 10, 5)} << QPoint(59, 39) << 0
            << QVector<QRect>{QRect(48, 33, 12, 7)};
    }
    // A region that winds back on itself is found whole, whatever the order of the spans.
    QTest::newRow("spiral") << 1.0f << QVector<QRect>{QRect(5, 5, 50, 2),   QRect(53, 5, 2, 30),
                                                      QRect(10, 33, 45, 2), QRect(10, 12, 2, 23),
                                                      QRect(10, 12, 35, 2), QRect(43, 12, 2, 16)}
                            << QPoint(43, 27) << 0
                            << QVector<QRect>{QRect(3, 3, 54, 6),  QRect(51, 3, 6, 34),
                                              QRect(8, 31, 49, 6), QRect(8, 10, 6, 27),
                                              QRect(8, 10, 39, 6), QRect(41, 10, 6, 20)};
}

void TestToolMagicWand::selectsRegionWidenedByTwo()
{
    QFETCH(float, zoom);
    QFETCH(QVector<QRect>, regions);
    QFETCH(QPoint, seed);
    QFETCH(int, tolerance);
    QFETCH(QVector<QRect>, selected);

    // Next to the seed's colour, the background differs by one in a single channel.
    QImage photo = ToolCanvas::plainPhoto(60, 40, qRgb(100, 101, 100));
    {
        // The inner block ends the painter before the photo is handed to the canvas, which copies
        // it.
        QPainter painter(&photo);
        for (const QRect &r : regions)
            painter.fillRect(r, QColor(100, 100, 100));
    }
    ToolCanvas canvas(photo, zoom);
    MagicWandTool wand(&canvas.area);
    wand.setTolerance(tolerance);
    canvas.area.setTool(&wand);
    // The cross comes with choosing the tool; no mouse event has reached the canvas yet.
    QCOMPARE(canvas.area.cursor().shape(), Qt::CrossCursor);

    canvas.click(seed);
    const QImage want = expected(photo.size(), selected);
    QCOMPARE(*canvas.area.document()->mask(), want);
    // The recorded rectangle must fit the changed pixels tightly, the widening included.
    QCOMPARE(canvas.area.document()->maskRect(), ToolCanvas::setBounds(want));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(*canvas.area.document()->mask(), ToolCanvas::emptyLayer(photo.size()));
    QVERIFY(canvas.area.document()->maskRect().isNull());
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(*canvas.area.document()->mask(), want);
}

void TestToolMagicWand::toleranceBoundary_data()
{
    QTest::addColumn<float>("tolerance");
    QTest::addColumn<QRgb>("neighbour");
    QTest::addColumn<bool>("accepted");

    // The seed is (100, 150, 200); every channel counts, alpha does not.
    QTest::newRow("red at the limit") << 10.0f << qRgb(110, 150, 200) << true;
    // Red 111 is 11 away from the seed's 100, one more than the tolerance. The limit itself, 10,
    // is still accepted, upwards as in the row before and downwards as for green 140 in the next.
    QTest::newRow("red over it") << 10.0f << qRgb(111, 150, 200) << false;
    QTest::newRow("green below") << 10.0f << qRgb(100, 140, 200) << true;
    QTest::newRow("blue eleven below") << 10.0f << qRgb(100, 150, 189) << false;
    // Blue is 11 away, which is more than 10.9. Rounding the tolerance up to 11 would let it in.
    QTest::newRow("fraction rounds nothing up") << 10.9f << qRgb(100, 150, 211) << false;
    QTest::newRow("alpha ignored") << 0.0f << qRgba(100, 150, 200, 0) << true;
    // Red and green are both 20 away, just at the limit, but blue is 21 away, and one channel over
    // the limit is enough to refuse the pixel.
    QTest::newRow("largest channel decides") << 20.0f << qRgb(80, 170, 221) << false;
}

void TestToolMagicWand::toleranceBoundary()
{
    QFETCH(float, tolerance);
    QFETCH(QRgb, neighbour);
    QFETCH(bool, accepted);

    // Left half the seed's colour, right half the neighbour's, so acceptance shows as a whole
    // half selected.
    QImage photo(40, 20, QImage::Format_ARGB32);
    photo.fill(qRgb(100, 150, 200));
    // The format keeps colour and alpha apart, so the fully transparent neighbour still holds the
    // seed's red, green and blue.
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            photo.setPixel(x, y, neighbour);
    ToolCanvas canvas(photo, 1.0f);
    MagicWandTool wand(&canvas.area);
    // Written straight to the field as a float, so that a tolerance with a fraction can be tried.
    wand.tolerance = tolerance;
    canvas.area.setTool(&wand);

    // The seed's half ends at column 19 and the widening reaches column 21 in every row. Column 22
    // is therefore the first that depends on the neighbour's colour, and column 39 shows that an
    // accepted half is taken up to its far edge.
    canvas.click(QPoint(5, 10));
    QCOMPARE(canvas.area.document()->mask()->pixel(39, 10) != 0, accepted);
    QCOMPARE(canvas.area.document()->mask()->pixel(21, 10), maskColour); // the widening
    QCOMPARE(canvas.area.document()->mask()->pixel(22, 10) != 0, accepted);
}

void TestToolMagicWand::deselectClearsAndUndoRestores()
{
    QImage photo = ToolCanvas::plainPhoto(50, 30, qRgb(10, 10, 10));
    QPainter(&photo).fillRect(20, 10, 10, 10, QColor(200, 200, 200));
    ToolCanvas canvas(photo, 2.0f);
    MagicWandTool wand(&canvas.area);
    // The square and its background are 190 apart in every channel, so 30 keeps them separate.
    wand.setTolerance(30);
    canvas.area.setTool(&wand);
    canvas.area.setSelectionMode(SelectionMode::Deselect);

    // Filled directly and not by a tool, so it adds no undo step, and the rectangle of the mask
    // has to be set by hand.
    canvas.area.document()->editableLayer(Layer::Mask)->fill(maskColour);
    canvas.area.document()->setMaskRect(canvas.area.document()->mask()->rect());
    const QImage full = *canvas.area.document()->mask();
    // The square at (20, 10), 10 pixels wide and high, is cleared together with its border of two:
    // x 18 to 31 and y 8 to 21. What stays is a frame, written below as four strips that overlap
    // in the corners.
    canvas.click(QPoint(25, 15));
    QCOMPARE(*canvas.area.document()->mask(),
             expected(photo.size(), {QRect(0, 0, 50, 8), QRect(0, 22, 50, 8), QRect(0, 0, 18, 30),
                                     QRect(32, 0, 18, 30)}));
    QCOMPARE(ToolCanvas::countSet(*canvas.area.document()->mask(), QRect(18, 8, 14, 14)), 0);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(*canvas.area.document()->mask(), full);
}

void TestToolMagicWand::donorModeKeepsOverlay()
{
    QImage photo = ToolCanvas::plainPhoto(50, 30, qRgb(10, 10, 10));
    QPainter(&photo).fillRect(20, 10, 10, 10, QColor(200, 200, 200));
    ToolCanvas canvas(photo, 1.0f);
    MagicWandTool wand(&canvas.area);
    // No tolerance is set here, so the expected bounds also rely on the wand's default being less
    // than the 190 between the two greys.
    canvas.area.setTool(&wand);
    canvas.area.setLayerMode(Layer::Donor);

    canvas.press(QPoint(22, 12));
    // Checked while the button is still down, as well as after the release.
    QVERIFY(canvas.area.showsDonor());
    canvas.release(QPoint(22, 12));
    QVERIFY(canvas.area.showsDonor());
    QCOMPARE(ToolCanvas::setBounds(*canvas.area.document()->donor()), QRect(18, 8, 14, 14));
    QCOMPARE(canvas.area.document()->donor()->pixel(18, 8), donorColour);
    QCOMPARE(*canvas.area.document()->mask(), ToolCanvas::emptyLayer(photo.size()));
}

void TestToolMagicWand::dragBetweenPressAndReleaseChangesNothing()
{
    QImage photo = ToolCanvas::plainPhoto(50, 30, qRgb(10, 10, 10));
    QPainter(&photo).fillRect(20, 10, 10, 10, QColor(200, 200, 200));
    ToolCanvas canvas(photo, 1.0f);
    MagicWandTool wand(&canvas.area);
    canvas.area.setTool(&wand);

    // Only the pixel under the press selects. Both later points lie on the dark background, so a
    // second selection from either of them would stretch the bounds far beyond the widened square.
    canvas.drag({QPoint(22, 12), QPoint(40, 25), QPoint(5, 5)});
    QCOMPARE(ToolCanvas::setBounds(*canvas.area.document()->mask()), QRect(18, 8, 14, 14));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    // A release without a press of its own records nothing.
    canvas.release(QPoint(5, 5));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
}

void TestToolMagicWand::undoAndRedoOverExistingLayer_data()
{
    QTest::addColumn<int>("layerMode");
    QTest::addColumn<int>("selectionMode");

    // The numbers are cast to Layer and SelectionMode in the test, so the rows depend on the order
    // of those enums.
    QTest::newRow("select on the mask") << 0 << 0;
    QTest::newRow("deselect on the mask") << 0 << 1;
    QTest::newRow("select on the donor layer") << 1 << 0;
    QTest::newRow("deselect on the donor layer") << 1 << 1;
}

// The step's rectangle after the click is made from the one before: Undo and Redo give back
// both exactly, also where the click's rectangle crosses pixels the tool left alone. Larger than
// one tile, so that the files go through the history's writer.
void TestToolMagicWand::undoAndRedoOverExistingLayer()
{
    QFETCH(int, layerMode);
    QFETCH(int, selectionMode);

    QImage photo = ToolCanvas::plainPhoto(300, 200, qRgb(10, 10, 10));
    QPainter(&photo).fillRect(20, 30, 240, 150, QColor(200, 200, 200));
    ToolCanvas canvas(photo, 1.0f);
    MagicWandTool wand(&canvas.area);
    wand.setTolerance(30);
    canvas.area.setTool(&wand);

    // Set before the layer is painted, as layerColour() is asked for the blocks' colour below.
    canvas.area.setLayerMode(Layer(layerMode));
    QImage &layer = layerMode == 0 ? *canvas.area.document()->editableLayer(Layer::Mask)
                                   : *canvas.area.document()->editableLayer(Layer::Donor);
    {
        QPainter painter(&layer);
        // The two blocks cover part of the region to be clicked and also pixels outside it.
        // Together they touch all four edges of the layer, so the whole layer is the right
        // rectangle to record for them.
        painter.fillRect(0, 0, 150, 100, QColor::fromRgba(canvas.area.layerColour()));
        painter.fillRect(200, 150, 100, 50, QColor::fromRgba(canvas.area.layerColour()));
    }
    if (layerMode == 0)
        canvas.area.document()->setMaskRect(layer.rect());
    else
        canvas.area.document()->setDonorRect(layer.rect());
    canvas.area.setSelectionMode(SelectionMode(selectionMode));
    const QImage before = layer;

    // The bright area with its border covers x 18 to 261 and y 28 to 181. The click lies just
    // below the first block, on an unpainted pixel, and the area holds both painted and unpainted
    // pixels, so selecting and deselecting each change something.
    canvas.click(QPoint(100, 100));
    const QImage after = layer;
    // Without a real change the comparisons after Undo and Redo would hold even if neither did
    // anything.
    QVERIFY(after != before);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    canvas.area.document()->undoStack()->undo();
    // The reference taken before the click is read again here, so the document has to go on using
    // the same image object through the click, Undo and Redo.
    QCOMPARE(layer, before);
    canvas.area.document()->undoStack()->redo();
    QCOMPARE(layer, after);
}

QTEST_MAIN(TestToolMagicWand)
#include "test_toolmagicwand.moc"
