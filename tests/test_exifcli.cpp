/*
 * Runs the command-line filler as a separate process on a camera photo and a mask, then checks the
 * exit code, the size and the metadata of the file it wrote. The data rows differ only in the
 * extension of the output, which decides whether a block is expected in it.
 */
#include "exiffixture.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QtTest>

// The command-line filler carries the photo's EXIF block into its result.
class TestExifCli : public QObject, private ExifFixture {
    Q_OBJECT

private slots:
    void resultKeepsBlockOfPhoto_data();
    void resultKeepsBlockOfPhoto();
};

void TestExifCli::resultKeepsBlockOfPhoto_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("keepsBlock");
    QTest::newRow("JPEG") << "filled.jpg" << true;
    QTest::newRow("PNG") << "filled.png" << true;
    QTest::newRow("BMP") << "filled.bmp" << false;
}

void TestExifCli::resultKeepsBlockOfPhoto()
{
    QFETCH(QString, output);
    QFETCH(bool, keepsBlock);
    const QDir dir = QDir::temp();
    QVERIFY(writeFile(dir.filePath("camera.jpg"), cameraPhoto()));
    // The mask is drawn on the photo as shown: upright, 80 x 120.
    QImage mask(80, 120, QImage::Format_ARGB32);
    mask.fill(0);
    // The unnamed painter is destroyed at the end of this statement, so the drawing is finished
    // before the mask is saved.
    QPainter(&mask).fillRect(30, 20, 20, 20, QColor(0xff, 0, 0));
    QVERIFY(mask.save(dir.filePath("mask.png")));

    QProcess fill;
    fill.start(VANTIFY_FILL_PATH, {dir.filePath("camera.jpg"), "--mask", dir.filePath("mask.png"),
                                   "-o", dir.filePath(output), "--quiet"});
    QVERIFY(fill.waitForFinished());
    QCOMPARE(fill.exitCode(), 0);
    QCOMPARE(QImage(dir.filePath(output)).size(), QSize(80, 120));

    const Exiv2::ExifData result = blockOfFile(dir.filePath(output));
    if (!keepsBlock) {
        QVERIFY(result.empty());
        return;
    }
    QCOMPARE(field(result, "Exif.Image.Make"), std::string("Quorvane Optics"));
    QCOMPARE(field(result, "Exif.Photo.DateTimeOriginal"), std::string("2021:06:15 10:20:30"));
    QCOMPARE(field(result, "Exif.GPSInfo.GPSLongitude"), std::string("2/1 21/1 300/100"));
    QCOMPARE(field(result, "Exif.Image.Orientation"), std::string("1"));
    // The old thumbnail was green and landscape; the new one shows the result, red over blue.
    const QImage thumbnail = thumbnailOf(result);
    // The result is only 80 x 120, and its thumbnail is expected at that size, not enlarged.
    QCOMPARE(thumbnail.size(), QSize(80, 120));
    QCOMPARE(thumbnail.pixelColor(40, 5).red() > 200 && thumbnail.pixelColor(40, 5).green() < 60,
             true);
    // Rows 5 and 115 lie near the top and bottom edges, clear of the filled rows 20 to 39, so both
    // show the photo's own colours.
    QCOMPARE(thumbnail.pixelColor(40, 115).blue() > 200, true);
}

QTEST_MAIN(TestExifCli)
#include "test_exifcli.moc"
