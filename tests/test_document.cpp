/*
 * Checks how a document keeps its photo, its mask and donor layers, their bounding rectangles, the
 * lines and the undo history consistent with each other. Each document is reached through a
 * ScribbleArea, which also decides whether the edited photo or the original is shown. The tests
 * write pixels straight into the editable layers and then either set the bounds by hand or report
 * the touched rectangle through updateMaskRect or updateDonorRect. scanLayer, which finds tight
 * bounds and clears stray words on the way, is tested on a bare image without a document.
 */
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "mask/layercolours.h"
#include "mask/layerscan.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The document's state: installing a photo, scanning layers and keeping the bounds.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void freshPhotoHasEmptyState();
    void secondPhotoOfSameSizeLeavesNothingBehind();
    void nullImageIsRefused();
    void scanLayer_data();
    void scanLayer();
    void addingGrowsBoundsErasingMakesThemTight();
    void erasingLastPixelEmptiesTheMask();
    void donorEditCutsOutTheMask();
    void viewOriginalShowsPhotoAsOpened();
    void viewOriginalWithoutTemporaryFolderKeepsWorkingImage();

private:
    static QImage *photo(int w, int h, QRgb colour = 0xff336699);
};

// Makes a photo of a single colour on the heap, as setImage() takes a pointer. The one colour lets
// a test recognise the photo from any pixel.
QImage *TestDocument::photo(int w, int h, QRgb colour)
{
    auto *img = new QImage(w, h, QImage::Format_RGB32);
    img->fill(colour);
    return img;
}

void TestDocument::freshPhotoHasEmptyState()
{
    ScribbleArea area;
    area.document()->setImage(photo(40, 30));
    QCOMPARE(area.document()->mask()->size(), QSize(40, 30));
    QCOMPARE(area.document()->donor()->size(), QSize(40, 30));
    QCOMPARE(area.document()->mask()->format(), QImage::Format_ARGB32);
    for (const QImage *layer : {area.document()->mask(), area.document()->donor()}) {
        // QImage leaves the pixels of a new image uninitialised, so the reference must be filled
        // before the comparison.
        QImage empty(40, 30, QImage::Format_ARGB32);
        empty.fill(0);
        QCOMPARE(*layer, empty);
    }
    QVERIFY(area.document()->maskRect().isNull());
    QVERIFY(area.document()->donorRect().isNull());
    QVERIFY(area.document()->lines().isEmpty());
    QCOMPARE(area.document()->undoStack()->count(), 0);
    QVERIFY(area.document()->donorIsDefault());
    QVERIFY(area.showsDonor());
}

void TestDocument::secondPhotoOfSameSizeLeavesNothingBehind()
{
    ScribbleArea area;
    area.document()->setImage(photo(40, 30));
    // The address is kept to show below that a photo of the same size reuses the layer instead of
    // allocating a new one.
    QImage *firstMask = area.document()->editableLayer(Layer::Mask);
    // From here on, each piece of state checked after the second setImage() gets a value that a
    // fresh document does not have. Otherwise the checks would pass even if nothing were reset.
    area.document()->editableLayer(Layer::Mask)->setPixel(3, 4, maskColour);
    area.document()->editableLayer(Layer::Donor)->setPixel(5, 6, donorColour);
    area.document()->setMaskRect(QRect(3, 4, 1, 1));
    area.document()->setDonorRect(QRect(5, 6, 1, 1));
    area.document()->setDonorIsDefault(false);
    area.document()->editableLines().append(QLine(0, 0, 10, 10));
    area.document()->undoStack()->push(new QUndoCommand);

    // The spy starts after the edits above, so it counts only what the second setImage() emits,
    // and that should be nothing although the mask had content.
    QSignalSpy maskSpy(area.document(), &Document::maskChanged);
    area.document()->setImage(photo(40, 30, 0xff000000));
    QCOMPARE(area.document()->mask(), firstMask); // same-size layers are reused
    // Reusing the layers means that they have to be cleared, or the old mask and donor would show
    // on the new photo.
    QCOMPARE(area.document()->mask()->pixel(3, 4), 0u);
    QCOMPARE(area.document()->donor()->pixel(5, 6), 0u);
    QVERIFY(area.document()->maskRect().isNull());
    QVERIFY(area.document()->donorRect().isNull());
    QVERIFY(area.document()->donorIsDefault());
    QVERIFY(area.document()->lines().isEmpty());
    QVERIFY(!area.document()->undoStack()->canUndo());
    QCOMPARE(maskSpy.count(), 0);
}

// Nothing to install leaves the document, its history included, as it was.
void TestDocument::nullImageIsRefused()
{
    ScribbleArea area;
    area.document()->setImage(photo(20, 10));
    area.document()->editableLayer(Layer::Mask)->setPixel(1, 1, maskColour);
    area.document()->setMaskRect(QRect(1, 1, 1, 1));
    area.document()->editableLines().append(QLine(0, 0, 5, 5));
    area.document()->undoStack()->push(new QUndoCommand);

    // Both a null pointer and an image without pixels are refused with false. The checks below run
    // after both attempts, so neither may have touched the photo, the mask, the lines or the
    // history.
    QVERIFY(!area.document()->setImage(nullptr));
    QVERIFY(!area.document()->setImage(new QImage));
    QCOMPARE(area.document()->image()->size(), QSize(20, 10));
    QCOMPARE(area.document()->mask()->pixel(1, 1), maskColour);
    QCOMPARE(area.document()->maskRect(), QRect(1, 1, 1, 1));
    QCOMPARE(area.document()->lines().size(), 1);
    QCOMPARE(area.document()->undoStack()->count(), 1);
}

// In each row words[i] is written at points[i], so the two lists must be equally long. The bounds
// column holds the rectangle that scanLayer is expected to return.
void TestDocument::scanLayer_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<QVector<QRgb>>("words");
    QTest::addColumn<QRect>("scanned");
    QTest::addColumn<QRect>("bounds");

    // A QRect made from two points includes both corners, so (9, 7) is the last pixel scanned. A
    // loop that stopped one short would miss it.
    QTest::newRow("only the last row and column")
        << QVector<QPoint>{{9, 7}} << QVector<QRgb>{maskColour} << QRect(QPoint(2, 2), QPoint(9, 7))
        << QRect(9, 7, 1, 1);
    // The colour must match exactly, alpha included. 0x80ff0000 is cleared and nothing is left to
    // bound.
    QTest::newRow("half-transparent red does not count")
        << QVector<QPoint>{{4, 4}} << QVector<QRgb>{0x80ff0000} << QRect(0, 0, 10, 10) << QRect();
    // 0xff00ff01 is one step of blue away from the donor colour, so it is cleared and only (4, 4)
    // counts.
    QTest::newRow("green in the mask counts")
        << QVector<QPoint>{{4, 4}, {6, 2}} << QVector<QRgb>{donorColour, 0xff00ff01}
        << QRect(0, 0, 10, 10) << QRect(4, 4, 1, 1);
    QTest::newRow("pixels outside the rectangle are not seen")
        << QVector<QPoint>{{0, 0}, {5, 5}} << QVector<QRgb>{maskColour, maskColour}
        << QRect(QPoint(1, 1), QPoint(9, 9)) << QRect(5, 5, 1, 1);

    // Rows longer than the sixteen words taken at once: a stray word inside a run of red and one
    // after it are cleared, and the run around them still counts to its ends.
    QVector<QPoint> points;
    QVector<QRgb> words;
    // This run covers 32 pixels, x = 3 to 34, with the stray word at x = 20.
    for (int x = 3; x <= 34; ++x) {
        points.append(QPoint(x, 5));
        words.append(x == 20 ? 0x80ff0000 : maskColour);
    }
    // The pixel at (38, 6) stretches the bounds to the right and down. The strays at (36, 5) and
    // (2, 8) are cleared, and the second would otherwise pull the left edge to 2 and the bottom to
    // 8.
    points += {{36, 5}, {38, 6}, {2, 8}};
    words += {0x01000000, donorColour, 0x00ff0000};
    QTest::newRow("long runs") << points << words << QRect(0, 0, 40, 10)
                               << QRect(QPoint(3, 5), QPoint(38, 6));
}

void TestDocument::scanLayer()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(QVector<QRgb>, words);
    QFETCH(QRect, scanned);
    QFETCH(QRect, bounds);

    // The layer must hold the points of every row, which reach x = 38 and y = 8.
    QImage layer(40, 10, QImage::Format_ARGB32);
    layer.fill(0);
    for (int i = 0; i < points.size(); ++i)
        layer.setPixel(points[i], words[i]);
    // The global qualifier is needed because the test method of the same name hides the function.
    QCOMPARE(::scanLayer(layer, scanned), bounds);
    for (int i = 0; i < points.size(); ++i) {
        // Three outcomes are possible: inside the rectangle an exact mask or donor colour stays
        // and other words become 0, while outside it nothing is touched.
        const bool kept =
            scanned.contains(points[i]) && (words[i] == maskColour || words[i] == donorColour);
        if (scanned.contains(points[i]))
            QCOMPARE(layer.pixel(points[i]), kept ? words[i] : 0u);
        else
            QCOMPARE(layer.pixel(points[i]), words[i]);
    }
}

void TestDocument::addingGrowsBoundsErasingMakesThemTight()
{
    ScribbleArea area;
    area.document()->setImage(photo(50, 50));
    area.document()->editableLayer(Layer::Mask)->setPixel(10, 10, maskColour);
    // Only (10, 10) is painted, yet the whole reported rectangle becomes the bounds, as adding
    // does not look at the pixels.
    area.document()->updateMaskRect(QRect(5, 5, 10, 10), false);
    QCOMPARE(area.document()->maskRect(), QRect(5, 5, 10, 10)); // adding only unites rectangles

    // The union of (5, 5)-(14, 14) and (30, 30)-(31, 31) is (5, 5)-(31, 31). Scanning it finds the
    // single pixel at (10, 10), although the reported rectangle does not contain it.
    area.document()->updateMaskRect(QRect(30, 30, 2, 2), true);
    QCOMPARE(area.document()->maskRect(), QRect(10, 10, 1, 1)); // erasing rescans the union
}

void TestDocument::erasingLastPixelEmptiesTheMask()
{
    ScribbleArea area;
    area.document()->setImage(photo(50, 50));
    area.document()->editableLayer(Layer::Mask)->setPixel(10, 10, maskColour);
    area.document()->updateMaskRect(QRect(10, 10, 1, 1), false);
    // Created after the pixel was added, so only the signal from the erasing is counted.
    QSignalSpy spy(area.document(), &Document::maskChanged);

    // The pixel has to be cleared before the update, because the update scans the layer as it is
    // then.
    area.document()->editableLayer(Layer::Mask)->setPixel(10, 10, 0);
    area.document()->updateMaskRect(QRect(8, 8, 5, 5), true);
    QVERIFY(area.document()->maskRect().isNull());
    QCOMPARE(spy.count(), 1);
    // The signal's argument is false here, where the erasing has left no mask pixel.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TestDocument::donorEditCutsOutTheMask()
{
    ScribbleArea area;
    area.document()->setImage(photo(20, 20));
    area.document()->editableLayer(Layer::Mask)->setPixel(5, 5, maskColour);
    area.document()->editableLayer(Layer::Mask)->setPixel(15, 15, maskColour);
    // The donor covers both mask pixels, so the test can tell the one inside the edit from the one
    // outside it.
    area.document()->editableLayer(Layer::Donor)->fill(donorColour);

    // Reporting an edit also marks the donor as no longer the default one. The bounds stay the
    // full 10 x 10 although the pixel at (5, 5) is cut out.
    area.document()->updateDonorRect(QRect(0, 0, 10, 10), false);
    QVERIFY(!area.document()->donorIsDefault());
    QCOMPARE(area.document()->donorRect(), QRect(0, 0, 10, 10));
    QCOMPARE(area.document()->donor()->pixel(5, 5), 0u);
    QCOMPARE(area.document()->donor()->pixel(15, 15), donorColour); // outside the edit
}

void TestDocument::viewOriginalShowsPhotoAsOpened()
{
    ScribbleArea area;
    area.document()->setImage(photo(30, 20, 0xff102030));
    area.document()->editableImage()->fill(0xffa0b0c0);
    // QImage shares its data until one side is written to, so this copy keeps the edited pixels
    // for the comparison below.
    const QImage edited = *area.document()->image();

    area.setViewOriginal(true);
    QVERIFY(area.viewsOriginal());
    QVERIFY(!area.showsDonor());
    QCOMPARE(area.shownImage()->pixel(7, 7), 0xff102030u);
    area.setViewOriginal(true); // a second press swaps nothing
    QCOMPARE(area.shownImage()->pixel(7, 7), 0xff102030u);
    // Only the view changes: an Undo or a save meanwhile works on the photo as edited.
    QCOMPARE(*area.document()->image(), edited);

    area.setViewOriginal(false);
    QVERIFY(!area.viewsOriginal());
    QVERIFY(area.showsDonor());
    // This compares pointers: after leaving the original view the area shows the document's own
    // image again, not a copy of it.
    QCOMPARE(area.shownImage(), area.document()->image());
}

void TestDocument::viewOriginalWithoutTemporaryFolderKeepsWorkingImage()
{
    const QByteArray tmp = qgetenv("TMPDIR");
    // Nothing can create files in /proc, not even root.
    qputenv("TMPDIR", "/proc");
    // Area and photo are created while TMPDIR points to /proc, so nothing can be stored in the
    // temporary folder when the photo is installed.
    ScribbleArea area;
    area.document()->setImage(photo(30, 20, 0xff102030));
    // Restored before the first check, because a failing check returns at once and would leave the
    // variable changed for the rest of the process.
    qputenv("TMPDIR", tmp);
    area.document()->editableImage()->fill(0xffa0b0c0);

    area.setViewOriginal(true);
    // With no original to show, the view stays on the edited colour 0xffa0b0c0 instead of
    // 0xff102030, and switching back changes nothing either.
    QCOMPARE(area.shownImage()->pixel(7, 7), 0xffa0b0c0u);
    area.setViewOriginal(false);
    QCOMPARE(area.shownImage()->pixel(7, 7), 0xffa0b0c0u);
}

QTEST_MAIN(TestDocument)
#include "test_document.moc"
