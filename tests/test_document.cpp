#include "canvas/scribblearea.h"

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

QImage *TestDocument::photo(int w, int h, QRgb colour)
{
    auto *img = new QImage(w, h, QImage::Format_RGB32);
    img->fill(colour);
    return img;
}

void TestDocument::freshPhotoHasEmptyState()
{
    ScribbleArea area;
    area.setImage(photo(40, 30));
    QCOMPARE(area.mask->size(), QSize(40, 30));
    QCOMPARE(area.donor->size(), QSize(40, 30));
    QCOMPARE(area.guidance->size(), QSize(40, 30));
    QCOMPARE(area.mask->format(), QImage::Format_ARGB32);
    for (const QImage *layer : {area.mask.get(), area.donor.get()}) {
        QImage empty(40, 30, QImage::Format_ARGB32);
        empty.fill(0);
        QCOMPARE(*layer, empty);
    }
    QVERIFY(area.maskRect.isNull());
    QVERIFY(area.donorRect.isNull());
    QVERIFY(area.lines.isEmpty());
    QCOMPARE(area.undoStack->count(), 0);
    QVERIFY(area.donorIsDefault);
    QVERIFY(area.showDonor);
}

void TestDocument::secondPhotoOfSameSizeLeavesNothingBehind()
{
    ScribbleArea area;
    area.setImage(photo(40, 30));
    QImage *firstMask = area.mask.get();
    area.mask->setPixel(3, 4, ScribbleArea::maskColour);
    area.donor->setPixel(5, 6, ScribbleArea::donorColour);
    area.setMaskRect(QRect(3, 4, 1, 1));
    area.setDonorRect(QRect(5, 6, 1, 1));
    area.donorIsDefault = false;
    area.lines.append(QLine(0, 0, 10, 10));
    area.undoStack->push(new QUndoCommand);

    QSignalSpy maskSpy(&area, &ScribbleArea::maskChanged);
    area.setImage(photo(40, 30, 0xff000000));
    QCOMPARE(area.mask.get(), firstMask); // same-size layers are reused
    QCOMPARE(area.mask->pixel(3, 4), 0u);
    QCOMPARE(area.donor->pixel(5, 6), 0u);
    QVERIFY(area.maskRect.isNull());
    QVERIFY(area.donorRect.isNull());
    QVERIFY(area.donorIsDefault);
    QVERIFY(area.lines.isEmpty());
    QVERIFY(!area.undoStack->canUndo());
    QCOMPARE(maskSpy.count(), 0);
}

// Nothing to install leaves the document, its history included, as it was.
void TestDocument::nullImageIsRefused()
{
    ScribbleArea area;
    area.setImage(photo(20, 10));
    area.mask->setPixel(1, 1, ScribbleArea::maskColour);
    area.setMaskRect(QRect(1, 1, 1, 1));
    area.lines.append(QLine(0, 0, 5, 5));
    area.undoStack->push(new QUndoCommand);

    QVERIFY(!area.setImage(nullptr));
    QVERIFY(!area.setImage(new QImage));
    QCOMPARE(area.image->size(), QSize(20, 10));
    QCOMPARE(area.mask->pixel(1, 1), ScribbleArea::maskColour);
    QCOMPARE(area.maskRect, QRect(1, 1, 1, 1));
    QCOMPARE(area.lines.size(), 1);
    QCOMPARE(area.undoStack->count(), 1);
}

void TestDocument::scanLayer_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<QVector<QRgb>>("words");
    QTest::addColumn<QRect>("scanned");
    QTest::addColumn<QRect>("bounds");

    QTest::newRow("only the last row and column")
        << QVector<QPoint>{{9, 7}} << QVector<QRgb>{ScribbleArea::maskColour}
        << QRect(QPoint(2, 2), QPoint(9, 7)) << QRect(9, 7, 1, 1);
    QTest::newRow("half-transparent red does not count")
        << QVector<QPoint>{{4, 4}} << QVector<QRgb>{0x80ff0000} << QRect(0, 0, 10, 10) << QRect();
    QTest::newRow("green in the mask counts")
        << QVector<QPoint>{{4, 4}, {6, 2}} << QVector<QRgb>{ScribbleArea::donorColour, 0xff00ff01}
        << QRect(0, 0, 10, 10) << QRect(4, 4, 1, 1);
    QTest::newRow("pixels outside the rectangle are not seen")
        << QVector<QPoint>{{0, 0}, {5, 5}}
        << QVector<QRgb>{ScribbleArea::maskColour, ScribbleArea::maskColour}
        << QRect(QPoint(1, 1), QPoint(9, 9)) << QRect(5, 5, 1, 1);

    // Rows longer than the sixteen words taken at once: a stray word inside a run of red and one
    // after it are cleared, and the run around them still counts to its ends.
    QVector<QPoint> points;
    QVector<QRgb> words;
    for (int x = 3; x <= 34; ++x) {
        points.append(QPoint(x, 5));
        words.append(x == 20 ? 0x80ff0000 : ScribbleArea::maskColour);
    }
    points += {{36, 5}, {38, 6}, {2, 8}};
    words += {0x01000000, ScribbleArea::donorColour, 0x00ff0000};
    QTest::newRow("long runs") << points << words << QRect(0, 0, 40, 10)
                               << QRect(QPoint(3, 5), QPoint(38, 6));
}

void TestDocument::scanLayer()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(QVector<QRgb>, words);
    QFETCH(QRect, scanned);
    QFETCH(QRect, bounds);

    QImage layer(40, 10, QImage::Format_ARGB32);
    layer.fill(0);
    for (int i = 0; i < points.size(); ++i)
        layer.setPixel(points[i], words[i]);
    QCOMPARE(ScribbleArea::scanLayer(&layer, scanned), bounds);
    for (int i = 0; i < points.size(); ++i) {
        const bool kept = scanned.contains(points[i]) && (words[i] == ScribbleArea::maskColour ||
                                                          words[i] == ScribbleArea::donorColour);
        if (scanned.contains(points[i]))
            QCOMPARE(layer.pixel(points[i]), kept ? words[i] : 0u);
        else
            QCOMPARE(layer.pixel(points[i]), words[i]);
    }
}

void TestDocument::addingGrowsBoundsErasingMakesThemTight()
{
    ScribbleArea area;
    area.setImage(photo(50, 50));
    area.mask->setPixel(10, 10, ScribbleArea::maskColour);
    area.updateMaskRect(QRect(5, 5, 10, 10), false);
    QCOMPARE(area.maskRect, QRect(5, 5, 10, 10)); // adding only unites rectangles

    area.updateMaskRect(QRect(30, 30, 2, 2), true);
    QCOMPARE(area.maskRect, QRect(10, 10, 1, 1)); // erasing rescans the union
}

void TestDocument::erasingLastPixelEmptiesTheMask()
{
    ScribbleArea area;
    area.setImage(photo(50, 50));
    area.mask->setPixel(10, 10, ScribbleArea::maskColour);
    area.updateMaskRect(QRect(10, 10, 1, 1), false);
    QSignalSpy spy(&area, &ScribbleArea::maskChanged);

    area.mask->setPixel(10, 10, 0);
    area.updateMaskRect(QRect(8, 8, 5, 5), true);
    QVERIFY(area.maskRect.isNull());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TestDocument::donorEditCutsOutTheMask()
{
    ScribbleArea area;
    area.setImage(photo(20, 20));
    area.mask->setPixel(5, 5, ScribbleArea::maskColour);
    area.mask->setPixel(15, 15, ScribbleArea::maskColour);
    area.donor->fill(ScribbleArea::donorColour);

    area.updateDonorRect(QRect(0, 0, 10, 10), false);
    QVERIFY(!area.donorIsDefault);
    QCOMPARE(area.donorRect, QRect(0, 0, 10, 10));
    QCOMPARE(area.donor->pixel(5, 5), 0u);
    QCOMPARE(area.donor->pixel(15, 15), ScribbleArea::donorColour); // outside the edit
}

void TestDocument::viewOriginalShowsPhotoAsOpened()
{
    ScribbleArea area;
    area.setImage(photo(30, 20, 0xff102030));
    area.image->fill(0xffa0b0c0);
    const QImage edited = *area.image;

    area.setViewOriginal(true);
    QVERIFY(area.viewingOriginal);
    QVERIFY(!area.showDonor);
    QCOMPARE(area.image->pixel(7, 7), 0xff102030u);
    area.setViewOriginal(true); // a second press swaps nothing
    QCOMPARE(area.image->pixel(7, 7), 0xff102030u);

    area.setViewOriginal(false);
    QVERIFY(!area.viewingOriginal);
    QVERIFY(area.showDonor);
    QCOMPARE(*area.image, edited);
}

void TestDocument::viewOriginalWithoutTemporaryFolderKeepsWorkingImage()
{
    const QByteArray tmp = qgetenv("TMPDIR");
    // Nothing can create files in /proc, not even root.
    qputenv("TMPDIR", "/proc");
    ScribbleArea area;
    area.setImage(photo(30, 20, 0xff102030));
    qputenv("TMPDIR", tmp);
    area.image->fill(0xffa0b0c0);

    area.setViewOriginal(true);
    QCOMPARE(area.image->pixel(7, 7), 0xffa0b0c0u);
    area.setViewOriginal(false);
    QCOMPARE(area.image->pixel(7, 7), 0xffa0b0c0u);
}

QTEST_MAIN(TestDocument)
#include "test_document.moc"
