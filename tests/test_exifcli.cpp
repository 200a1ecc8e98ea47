#include "exiffixture.h"

#include <QColorSpace>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QtTest>

// The command-line filler carries the photo's metadata blocks into its result.
class TestExifCli : public QObject, private ExifFixture {
    Q_OBJECT

private slots:
    void resultKeepsBlockOfPhoto_data();
    void resultKeepsBlockOfPhoto();
    void resultKeepsEveryBlockItsFormatHolds_data();
    void resultKeepsEveryBlockItsFormatHolds();

private:
    // Fills a 20 x 20 hole in the photo of that size; messages receives what the filler wrote
    // on standard error.
    static bool fill(const QString &photo, const QString &output, QSize size, QString &messages);
};

bool TestExifCli::fill(const QString &photo, const QString &output, QSize size,
                       QString &messages)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(0);
    QPainter(&mask).fillRect(30, 20, 20, 20, QColor(0xff, 0, 0));
    const QString maskPath = QDir::temp().filePath("mask.png");
    if (!mask.save(maskPath))
        return false;
    QProcess fill;
    fill.start(VANTIFY_FILL_PATH, {photo, "--mask", maskPath, "-o", output, "--quiet"});
    const bool done = fill.waitForFinished() && fill.exitCode() == 0;
    messages = QString::fromUtf8(fill.readAllStandardError());
    return done;
}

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
    QString messages;
    QVERIFY2(fill(dir.filePath("camera.jpg"), dir.filePath(output), QSize(80, 120), messages),
             qPrintable(messages));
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
    QCOMPARE(thumbnail.size(), QSize(80, 120));
    QCOMPARE(thumbnail.pixelColor(40, 5).red() > 200 && thumbnail.pixelColor(40, 5).green() < 60,
             true);
    QCOMPARE(thumbnail.pixelColor(40, 115).blue() > 200, true);
}

void TestExifCli::resultKeepsEveryBlockItsFormatHolds_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("icc");
    QTest::addColumn<QByteArray>("xmp");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("notKept");

    const QByteArray icc = iccProfile();
    const QByteArray xmp = QByteArray::fromStdString(xmpPacket());
    const QStringList all = {"EXIF", "XMP", "IPTC", "ICC profile"};
    const QStringList withoutIptc = {"EXIF", "XMP", "ICC profile"};
    // Every format that is written from every one that is read; WebP has no place for IPTC.
    const QList<QByteArray> sources = {"jpeg", "png", "tiff", "webp"};
    for (const QByteArray &source : sources) {
        const bool fromWebp = source == "webp";
        const QStringList had = fromWebp ? withoutIptc : all;
        const auto row = [&](const char *output) -> QTestData & {
            return QTest::addRow("%s to %s", source.constData(), output)
                   << source << icc << xmp << QString(output);
        };
        row("jpg") << had << QString();
        row("png") << had << QString();
        row("tif") << had << QString();
        row("webp") << withoutIptc << QString(fromWebp ? "" : "IPTC");
        row("bmp") << QStringList() << had.join(", ");
    }

    // Damaged and oversized blocks cost themselves, never the save or the other blocks.
    const QByteArray truncatedIcc = icc.left(icc.size() / 2);
    QByteArray largeIcc = icc + QByteArray((1 << 20) - icc.size(), 'p');
    for (int i = 0; i < 4; ++i)
        largeIcc[i] = char(largeIcc.size() >> (24 - 8 * i)); // the header's size field
    const QByteArray largeXmp = xmp.left(xmp.indexOf("<?xpacket end")) +
                                QByteArray(1 << 20, ' ') + "\n<?xpacket end=\"w\"?>";
    const QByteArray garbage = "\x01\x02 neither XML nor a profile \xff\xfe";
    QTest::newRow("garbage XMP") << QByteArray("jpeg") << icc << garbage << "jpg"
                                 << QStringList{"EXIF", "IPTC", "ICC profile"} << "XMP";
    QTest::newRow("truncated XMP") << QByteArray("jpeg") << icc << xmp.left(xmp.size() / 2)
                                   << "png" << QStringList{"EXIF", "IPTC", "ICC profile"} << "XMP";
    QTest::newRow("XMP of 1 MB into JPEG") << QByteArray("png") << icc << largeXmp << "jpg"
                                           << QStringList{"EXIF", "IPTC", "ICC profile"} << "XMP";
    QTest::newRow("XMP of 1 MB into PNG") << QByteArray("png") << icc << largeXmp << "png" << all
                                          << "";
    QTest::newRow("garbage profile") << QByteArray("jpeg") << garbage << xmp << "jpg"
                                     << QStringList{"EXIF", "XMP", "IPTC"} << "ICC profile";
    const QByteArray garbageOfProfileSize(icc.size(), 'g');
    QTest::newRow("garbage profile in WebP")
        << QByteArray("webp") << garbageOfProfileSize << xmp << "jpg"
        << QStringList{"EXIF", "XMP"} << "ICC profile";
    QTest::newRow("garbage profile in TIFF")
        << QByteArray("tiff") << garbageOfProfileSize << xmp << "png"
        << QStringList{"EXIF", "XMP", "IPTC"} << "ICC profile";
    QTest::newRow("truncated profile") << QByteArray("jpeg") << truncatedIcc << xmp << "png"
                                       << QStringList{"EXIF", "XMP", "IPTC"} << "ICC profile";
    QTest::newRow("profile of 1 MB into JPEG") << QByteArray("jpeg") << largeIcc << xmp << "jpg"
                                               << all << "";
    QTest::newRow("profile of 1 MB into WebP") << QByteArray("jpeg") << largeIcc << xmp << "webp"
                                               << withoutIptc << "IPTC";
}

// Open, fill a hole, save: every block the output's format holds comes back byte for byte
// (EXIF field by field: its thumbnail and orientation are remade), the profile where Qt's own
// reader finds it too, and the filler names every block it could not keep.
void TestExifCli::resultKeepsEveryBlockItsFormatHolds()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, icc);
    QFETCH(QByteArray, xmp);
    QFETCH(QString, output);
    QFETCH(QStringList, kept);
    QFETCH(QString, notKept);
    for (const QByteArray &format : {source, output.toLatin1()}) {
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("Qt has no writer for this format here (its image plugins are not installed)");
    }
    const QDir dir = QDir::temp();
    const QString photoPath = dir.filePath("photo." + source);
    const QString outputPath = dir.filePath("filled." + output);
    QVERIFY(writeFile(photoPath, photoWithBlocks(source, icc, xmp.toStdString(), iptcBlock())));
    // The blocks as Exiv2 reads them from the same photo without its profile, which may be
    // damaged beyond Exiv2's reading.
    Blocks before = blocksOf(photoWithBlocks(source, QByteArray(), xmp.toStdString(), iptcBlock()));
    before.icc = icc;

    QString messages;
    QVERIFY2(fill(photoPath, outputPath, QSize(64, 48), messages), qPrintable(messages));
    // Qt's own warnings about a damaged profile may come first.
    const QStringList reported = messages.split('\n').filter("not kept");
    QCOMPARE(reported, notKept.isEmpty()
                           ? QStringList()
                           : QStringList(QString("%1: not kept: %2").arg(outputPath, notKept)));
    QFile outputFile(outputPath);
    QVERIFY(outputFile.open(QIODevice::ReadOnly));
    const QByteArray written = outputFile.readAll();
    QCOMPARE(QImage::fromData(written).size(), QSize(64, 48));
    const Blocks after = blocksOf(written);

    const bool exif = kept.contains("EXIF");
    QCOMPARE(after.make, exif ? before.make : std::string("(none)"));
    QCOMPARE(after.model, exif ? before.model : std::string("(none)"));
    QCOMPARE(after.dateTaken, exif ? before.dateTaken : std::string("(none)"));
    QCOMPARE(after.xmp, kept.contains("XMP") ? before.xmp : std::string());
    QCOMPARE(after.iptc, kept.contains("IPTC") ? before.iptc : QByteArray());
    QCOMPARE(after.icc, kept.contains("ICC profile") ? before.icc : QByteArray());
    if (kept.contains("ICC profile") && icc == iccProfile())
        QCOMPARE(QImage::fromData(written).colorSpace().iccProfile(), icc);
}

QTEST_MAIN(TestExifCli)
#include "test_exifcli.moc"
