// Saving a photo opened from a file: what the edit did not change is taken over from the file as
// it was opened (a JPEG's coefficients, a 16-bit picture's pixels), and only where that is sound.
#include "exiffixture.h"
#include "files/imagefileio.h"
#include "files/jpegrecoder.h"
#include "files/photometadata.h"
#include "files/photosource.h"
#include "jpegfixture.h"
#include "mask/pixelregion.h"

#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const QRgb fillColour = qRgb(250, 20, 20);
// Spans columns 40 to 59 and rows 24 to 35. It must fit every picture used here, the narrowest
// being 80 wide after its turn, and stay clear of the top-left 16x16 pixels, so that a first block
// is untouched by the edit even in a component sampled at half size.
const QRect edit(40, 24, 20, 12);

// Works on its own copy, so the caller's opened image keeps its old pixels. The region receives
// exactly the pixels that are painted; a pixel changed but not reported there would break the
// premise of the tests that pass the region on.
QImage paintEdit(QImage image, PixelRegion &changed)
{
    for (int y = edit.top(); y <= edit.bottom(); ++y) {
        changed.addRun(y, edit.left(), edit.right());
        for (int x = edit.left(); x <= edit.right(); ++x)
            image.setPixel(x, y, fillColour);
    }
    return image;
}

// An existing file is truncated first, which lets a test put another photo in its place. A failed
// open and a short write both give false.
bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every component's first block, far from the edit, is the same in both files.
bool sameFirstBlocks(const QByteArray &a, const QByteArray &b)
{
    const JpegFixture::Coefficients first = JpegFixture::coefficientsOf(a);
    const JpegFixture::Coefficients second = JpegFixture::coefficientsOf(b);
    if (first.components.size() != second.components.size())
        return false;
    // A block holds 8x8 = 64 coefficients. One differing value in one component is enough for
    // false. Sampling is not compared here, so callers check it separately.
    for (size_t c = 0; c < first.components.size(); ++c) {
        if (std::memcmp(first.components[c].block(0, 0), second.components[c].block(0, 0),
                        64 * sizeof(short)) != 0)
            return false;
    }
    return true;
}

// A 16-bit picture whose every channel uses the low byte, so that no 8-bit copy matches it.
QImage deepPicture(bool alpha)
{
    // The size keeps the products below within 16 bits: at the last column red is 96 * 677 + 3 =
    // 64995, and at the last row green is 60 * 1051 + 5 = 63065. A 98th column would give 65672
    // and wrap round. The format without alpha requires 0xffff in the fourth channel.
    QImage image(97, 61, alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = QRgba64::fromRgba64(quint16(x * 677 + 3), quint16(y * 1051 + 5),
                                          quint16((x + y) * 331 + 7),
                                          alpha ? quint16(30000 + x * 300) : 0xffff);
    }
    return image;
}

} // namespace

// The tests share one path: write a photo into a fresh folder, open it, paint the edit, save with
// the source and the changed region, then judge the saved file. The last test runs the
// command-line program instead.
class TestPhotoSource : public QObject {
    Q_OBJECT

private slots:
    void jpegTakesOverWhatIsSound_data();
    void jpegTakesOverWhatIsSound();
    void fileChangedOnDiskIsNotUsed();
    void deepPixelsKeptOutsideTheEdit_data();
    void deepPixelsKeptOutsideTheEdit();
    void commandLineKeepsBlocksUnlessQualityGiven_data();
    void commandLineKeepsBlocksUnlessQualityGiven();

private:
    // Replaced by each freshPath() call, which deletes the previous folder with its files. It is
    // null until the first call, so a test calls freshPath() before it uses the folder directly.
    std::unique_ptr<QTemporaryDir> folder;
    QString freshPath(const QString &name)
    {
        folder = std::make_unique<QTemporaryDir>();
        return folder->filePath(name);
    }
};

void TestPhotoSource::jpegTakesOverWhatIsSound_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("changesKnown");
    QTest::addColumn<bool>("takenOver");
    QTest::addColumn<int>("savedQuality");
    const int original = PhotoSource::OriginalQuality;
    QTest::newRow("upright, original quality") << 1 << original << true << true << 93;
    QTest::newRow("upright, quality chosen") << 1 << 50 << true << false << 50;
    // Not taken over, yet still 93: asking for the original quality must give the opened file's
    // own quality even when the picture is coded anew.
    QTest::newRow("changes unknown") << 1 << original << false << false << 93;
    QTest::newRow("turned upright") << 6 << original << true << false << 93;
    // Of the same size once upright: only the orientation tells.
    QTest::newRow("upside down") << 3 << original << true << false << 93;
}

void TestPhotoSource::jpegTakesOverWhatIsSound()
{
    QFETCH(int, orientation);
    QFETCH(int, quality);
    QFETCH(bool, changesKnown);
    QFETCH(bool, takenOver);
    QFETCH(int, savedQuality);
    // 4:4:4, which the image writer never makes: the sampling tells a file taken over.
    JpegFixture::Coding coding;
    coding.quality = 93;
    coding.lumaWidth = coding.lumaHeight = 1;
    QByteArray original = JpegFixture::encode(JpegFixture::texture(120, 80), coding);
    if (orientation != 1) {
        Exiv2::ExifData block = ExifFixture::cameraBlock(QByteArray());
        // The cast makes Exiv2 store an unsigned short, the type Exif defines for this tag; a
        // plain int would be stored as a signed long.
        block["Exif.Image.Orientation"] = uint16_t(orientation);
        original = ExifFixture::withBlock(original, block);
    }
    const QString path = freshPath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path, original));

    PhotoSource source;
    const QImage opened = PhotoSource::open(path, source);
    // Orientation 6 is a quarter turn, so 120x80 opens as 80x120. The region below takes its size
    // from the opened image and is therefore in upright coordinates.
    QCOMPARE(opened.size(), orientation == 6 ? QSize(80, 120) : QSize(120, 80));
    QVERIFY(source.isJpeg());
    PixelRegion changed(opened.width(), opened.height());
    const QImage edited = paintEdit(opened, changed);
    const QString saved = folder->filePath(QStringLiteral("saved.jpg"));
    QString error;
    // The null pointer stands for unknown changes, although the image was edited in that row too.
    QVERIFY2(ImageFileIO::write(edited, saved, quality, PhotoMetadata(), source,
                                changesKnown ? &changed : nullptr, &error),
             qPrintable(error));

    const QByteArray result = readFile(saved);
    QCOMPARE(JpegFixture::coefficientsOf(result).components[0].samplingWidth, takenOver ? 1 : 2);
    // This must also be false for rows coded anew at the same quality of 93. All components count:
    // with luma sampling 2, a chroma block covers 16 pixels across instead of 8.
    QCOMPARE(sameFirstBlocks(result, original), takenOver);
    QCOMPARE(JpegRecoder::estimateQuality(result), savedQuality);
    QCOMPARE(QImage(saved).size(), opened.size());
}

void TestPhotoSource::fileChangedOnDiskIsNotUsed()
{
    JpegFixture::Coding coding;
    coding.lumaWidth = coding.lumaHeight = 1;
    const QByteArray first = JpegFixture::encode(JpegFixture::texture(120, 80), coding);
    const QString path = freshPath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path, first));
    PhotoSource source;
    const QImage opened = PhotoSource::open(path, source);
    QVERIFY(!opened.isNull());

    // Another photo of the same size takes the file's place before the save.
    QImage other = JpegFixture::texture(120, 80).mirrored(true, true);
    const QByteArray second = JpegFixture::encode(other, coding);
    QVERIFY(writeFile(path, second));
    // Guards the test itself: if both photos began with equal blocks, the last check could not
    // tell which one was used.
    QVERIFY(!sameFirstBlocks(first, second));

    PixelRegion changed(opened.width(), opened.height());
    const QImage edited = paintEdit(opened, changed);
    // Saves over the path that now holds the second photo. Finding the first photo's blocks there
    // afterwards shows that they came from what was read at opening, not from the disk at saving.
    QVERIFY(ImageFileIO::write(edited, path, PhotoSource::OriginalQuality, PhotoMetadata(), source,
                               &changed));
    QVERIFY(sameFirstBlocks(readFile(path), first));
}

void TestPhotoSource::deepPixelsKeptOutsideTheEdit_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("PNG") << QByteArray("png") << false;
    QTest::newRow("PNG with alpha") << QByteArray("png") << true;
    QTest::newRow("TIFF") << QByteArray("tiff") << false;
    QTest::newRow("TIFF with alpha") << QByteArray("tiff") << true;
}

void TestPhotoSource::deepPixelsKeptOutsideTheEdit()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, alpha);
    const QImage picture = deepPicture(alpha);
    const QString path = freshPath(QStringLiteral("photo.") + QString::fromLatin1(format));
    {
        // The scope destroys the writer, and with it its open file, before the photo is opened.
        // TIFF comes from a separate Qt plugin, so a missing one skips the row instead of failing
        // it.
        QImageWriter writer(path, format);
        if (!writer.write(picture) || QImageReader(path).imageFormat() != picture.format())
            QSKIP("Qt cannot write and read 16-bit files of this format here");
    }
    PhotoSource source;
    const QImage opened = PhotoSource::open(path, source);
    QVERIFY(source.keepsFile());
    // The edited image has only 8 bits per channel, so the 16-bit values checked below cannot come
    // from it.
    QCOMPARE(opened.depth(), 32);
    PixelRegion changed(opened.width(), opened.height());
    const QImage edited = paintEdit(opened, changed);
    const QString saved = folder->filePath(QStringLiteral("saved.") + QString::fromLatin1(format));
    QString error;
    QVERIFY2(ImageFileIO::write(edited, saved, -1, PhotoMetadata(), source, &changed, &error),
             qPrintable(error));

    const QImage result = QImage(saved).convertToFormat(picture.format());
    // Asks the file itself, because the conversion above would hide a file saved with 8 bits.
    QCOMPARE(QImageReader(saved).imageFormat(), picture.format());
    QCOMPARE(result.size(), picture.size());
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // Inside the edit an 8-bit value is widened by 257, so red 250 becomes 64250. Outside,
            // the exact value must return: red at column 1 is 680, while an 8-bit copy could give
            // only 514 or 771.
            const QRgba64 expected = edit.contains(x, y) ? QRgba64::fromArgb32(edited.pixel(x, y))
                                                         : picture.pixelColor(x, y).rgba64();
            QCOMPARE(quint64(result.pixelColor(x, y).rgba64()), quint64(expected));
        }
    }
}

void TestPhotoSource::commandLineKeepsBlocksUnlessQualityGiven_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("no quality") << QStringList() << true;
    QTest::newRow("--quality 60") << QStringList{QStringLiteral("--quality"), QStringLiteral("60")}
                                  << false;
}

void TestPhotoSource::commandLineKeepsBlocksUnlessQualityGiven()
{
    QFETCH(QStringList, options);
    QFETCH(bool, takenOver);
    JpegFixture::Coding coding;
    coding.lumaWidth = coding.lumaHeight = 1;
    const QByteArray original = JpegFixture::encode(JpegFixture::texture(120, 80), coding);
    const QString photo = freshPath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(photo, original));
    // White on the same rectangle as the painted edit and black elsewhere, so the first blocks lie
    // outside the marked area here too.
    QImage mask(120, 80, QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = edit.top(); y <= edit.bottom(); ++y)
        for (int x = edit.left(); x <= edit.right(); ++x)
            mask.setPixel(x, y, qRgb(255, 255, 255));
    const QString maskPath = folder->filePath(QStringLiteral("mask.png"));
    QVERIFY(mask.save(maskPath));
    const QString saved = folder->filePath(QStringLiteral("saved.jpg"));

    QProcess fill;
    fill.start(QStringLiteral(VANTIFY_FILL_PATH),
               QStringList{photo, QStringLiteral("--mask"), maskPath, QStringLiteral("-o"), saved,
                           QStringLiteral("--quiet")} +
                   options);
    // False when the program cannot be started or runs for more than a minute.
    QVERIFY(fill.waitForFinished(60000));
    QCOMPARE(fill.exitCode(), 0);
    const QByteArray result = readFile(saved);
    QCOMPARE(JpegFixture::coefficientsOf(result).components[0].samplingWidth, takenOver ? 1 : 2);
    QCOMPARE(sameFirstBlocks(result, original), takenOver);
    // Without the option the expected quality is the fixture's default, read from coding so that
    // the test follows a change of it.
    QCOMPARE(JpegRecoder::estimateQuality(result), takenOver ? coding.quality : 60);
}

// Starts only a QCoreApplication, so no display is needed. QImage works with that; a test using
// QPixmap or widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestPhotoSource)
#include "test_photosource.moc"
