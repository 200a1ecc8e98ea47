// Reading and writing image files.
#include "addressspacecap.h"
#include "files/imagebands.h"
#include "files/imagefileio.h"
#include "files/imageformats.h"
#include "threadstarvation.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <exiv2/exiv2.hpp>

namespace {

// Bitwise CRC-32 with the reflected polynomial that PNG uses for its chunks. The register starts
// as all ones and is inverted at the end; a PNG reader would reject the result if either step were
// missing.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // char may be signed. Without the cast a byte of 0x80 or more would be sign-extended and
        // flip the upper 24 bits too.
        crc ^= quint8(byte);
        // The mask 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied for set bits without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest byte first, as PNG stores its numbers. The array must
// already reach to at + 3. For example, 20000 is 0x4E20 and becomes 00 00 4E 20.
void putBigEndian(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

// Pixels of every colour and alpha, in a pattern that no band repeats.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The fixed seed gives the same picture in each run, so a failure can be repeated.
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

// A file that cannot be opened reads as empty, like an empty file. Callers therefore compare with
// content that is not empty, which a missing file cannot match.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TestImageFileIO : public QObject {
    Q_OBJECT

private slots:
    void readConverts_data();
    void readConverts();
    void readFailures();
    void refusesHugeDeclaredSize();
    void writeRoundTrip_data();
    void writeRoundTrip();
    void failedWriteKeepsExistingFile();
    void pngIsLosslessWhateverTheQuality();
    void fileDialogFiltersFollowQtsPlugins();
    void heifPhotoGivesItsProfile();
    void bandsConvertAsQtDoes_data();
    void bandsConvertAsQtDoes();
    void shrinkingAveragesCoveredPixels();
    void readWithoutThreads();
    void encodingWithoutMemoryFails();

private:
    // Every test has a folder of its own.
    std::unique_ptr<QTemporaryDir> folder;
    // Replaces the folder of the previous test or data row, and QTemporaryDir deletes that one
    // with its files. The reference is good only until the next call, so a test calls this once
    // and keeps the result.
    QTemporaryDir &freshDir()
    {
        folder.reset(new QTemporaryDir);
        return *folder;
    }
};

// "stored" is the format that the picture has when Qt saves it, "read" the one that
// ImageFileIO::read must deliver: ARGB32 for the rows with alpha, RGB32 for the others.
void TestImageFileIO::readConverts_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("palette with alpha")
        << int(QImage::Format_Indexed8) << int(QImage::Format_ARGB32);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << int(QImage::Format_RGB32);
    QTest::newRow("with alpha") << int(QImage::Format_ARGB32) << int(QImage::Format_ARGB32);
    QTest::newRow("premultiplied alpha")
        << int(QImage::Format_ARGB32_Premultiplied) << int(QImage::Format_ARGB32);
    QTest::newRow("mono") << int(QImage::Format_Mono) << int(QImage::Format_RGB32);
}

void TestImageFileIO::readConverts()
{
    const QTemporaryDir &dir = freshDir();
    QFETCH(int, stored);
    QFETCH(int, read);
    // Black and white are the colours that grey, palette and mono formats can all hold, so one
    // picture serves every row. Seven pixels leave a mono row's byte partly unused.
    QImage original(7, 5, QImage::Format_ARGB32);
    original.fill(qRgba(255, 255, 255, 128));
    original.setPixel(3, 2, qRgba(0, 0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("image.png"));
    QVERIFY(original.convertToFormat(QImage::Format(stored)).save(path));

    QString error;
    const QImage image = ImageFileIO::read(path, &error);
    QCOMPARE(int(image.format()), read);
    QCOMPARE(image.size(), original.size());
    QCOMPARE(qGray(image.pixel(3, 2)), 0);
    // qGray() ignores alpha, so the half-transparent white still counts as 255. It would be about
    // 128 if premultiplied values came through unconverted.
    QCOMPARE(qGray(image.pixel(0, 0)), 255);
    QVERIFY(error.isEmpty());
}

void TestImageFileIO::readFailures()
{
    const QTemporaryDir &dir = freshDir();
    const QString text = dir.filePath(QStringLiteral("text.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    // Two different failures: a file that exists but holds no image despite its suffix, and a file
    // that does not exist. The error string is declared inside the loop so that the second case
    // cannot pass on the message of the first.
    for (const QString &path : {text, dir.filePath(QStringLiteral("missing.jpg"))}) {
        QString error;
        QVERIFY(ImageFileIO::read(path, &error).isNull());
        QVERIFY(!error.isEmpty());
    }
}

void TestImageFileIO::refusesHugeDeclaredSize()
{
    const QTemporaryDir &dir = freshDir();
    // A real PNG whose header is made to declare 20000 x 20000 pixels, more than 2^28.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG"));
    // The offsets below rely on PNG's fixed start: 8 bytes of signature, 4 of length, the type at
    // 12, width at 16, height at 20, five bytes of settings, and the checksum at 29.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    putBigEndian(png, 16, 20000);
    putBigEndian(png, 20, 20000);
    // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It must be
    // computed after both sizes are patched; otherwise the header would be damaged, and the file
    // could be refused for that instead of its size.
    putBigEndian(png, 29, crc32(png.mid(12, 17)));
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();

    QString error;
    QVERIFY(ImageFileIO::read(path, &error).isNull());
    // Any read failure gives a null image; only the message shows that the declared size was the
    // reason.
    QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
}

// "magic" holds the bytes that the written file must begin with, which proves that the suffix
// chose the encoder, in upper case too.
void TestImageFileIO::writeRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << QStringLiteral("out.png") << QByteArray("\x89PNG");
    QTest::newRow("bmp") << QStringLiteral("out.bmp") << QByteArray("BM");
    QTest::newRow("jpeg, upper case") << QStringLiteral("out.JPG") << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("jpeg") << QStringLiteral("out.jpeg") << QByteArray("\xFF\xD8\xFF");
    // The length is given because the signature ends in a zero byte, at which the constructor
    // would otherwise stop.
    QTest::newRow("tiff") << QStringLiteral("out.tif") << QByteArray("II*\0", 4);
    QTest::newRow("webp") << QStringLiteral("out.webp") << QByteArray("RIFF");
}

void TestImageFileIO::writeRoundTrip()
{
    const QTemporaryDir &dir = freshDir();
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    if (ImageFileIO::formatFor(name).isEmpty())
        QSKIP("Qt has no writer for this format here (its image plugins are not installed)");
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(ImageFileIO::write(image, path, 95, PhotoMetadata(), &error), qPrintable(error));
    QVERIFY(readAll(path).startsWith(magic));
    const QImage back = ImageFileIO::read(path);
    QCOMPARE(back.size(), image.size());
    // JPEG is lossy, so the green value may be off by up to 3 from 200; the same tolerance serves
    // the lossless formats.
    QVERIFY(qAbs(qGreen(back.pixel(5, 5)) - 200) <= 3);
    // Only the file itself is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    // Windows does not remove a file that is still open, so there this also shows that neither
    // writing nor reading kept a handle.
    QVERIFY(QFile::remove(path));
}

void TestImageFileIO::failedWriteKeepsExistingFile()
{
    const QTemporaryDir &dir = freshDir();
    const QImage image(4, 4, QImage::Format_RGB32);
    const QString existing = dir.filePath(QStringLiteral("keep.xyz"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();

    QString error;
    // An empty format means that the suffix has no writer. The write must then fail with a reason
    // and leave the bytes already in the file as they were.
    QVERIFY(ImageFileIO::formatFor(existing).isEmpty());
    QVERIFY(!ImageFileIO::write(image, existing, -1, PhotoMetadata(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(existing), QByteArray("precious"));

    // Cleared so that the message of the first failure cannot satisfy the check of the second.
    error.clear();
    // Here the bytes are ready but the target folder does not exist. The listing below then shows
    // that neither failure left a stray file beside the existing one.
    QVERIFY(!ImageFileIO::commit(dir.filePath(QStringLiteral("no/such/folder/out.png")),
                                 QByteArray("bytes"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.xyz")});
}

// Qt's PNG writer would take the quality for its compression level (93 and more: none at all);
// every quality gives the same file, compressed at zlib's default level, with every pixel.
void TestImageFileIO::pngIsLosslessWhateverTheQuality()
{
    // The factors keep the gradients within a byte: 63 * 4 = 252 and 47 * 5 = 235. The random blue
    // makes a lost or shifted pixel show.
    QImage image(64, 48, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, int(random.bounded(8u))));
    const QByteArray atDefault = ImageFileIO::encode(image, "png", -1);
    // The zlib stream starts after the IDAT chunk's length and type; its second byte's top two
    // bits give the level class, 2 for the default level.
    const int idat = atDefault.indexOf("IDAT");
    QVERIFY(idat > 0);
    // For example, a second byte of 0x9C is binary 10011100, whose top bits 10 give 2. The cast
    // matters where char is signed: the same byte would be -100, and the shift would give -2.
    QCOMPARE(uchar(atDefault[idat + 5]) >> 6, 2);
    for (const int quality : {0, 50, 80, 93, 100})
        QCOMPARE(ImageFileIO::encode(image, "png", quality), atDefault);
    QCOMPARE(QImage::fromData(atDefault).convertToFormat(QImage::Format_RGB32), image);
}

// The dialogs offer what Qt's plugins read and write here, each format under its name, and a
// photo is saved in the formats that Save As offers.
void TestImageFileIO::fileDialogFiltersFollowQtsPlugins()
{
    const QStringList open = ImageFormats::openFilters();
    QVERIFY2(open.first().startsWith("All images (*.jpg *.jpeg "), qPrintable(open.first()));
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        QVERIFY2(open.first().contains("*." + format), format.constData());
    // True when the filter and the format are both present or both absent, so the test holds with
    // and without the optional image plugins.
    const auto offers = [](const QStringList &filters, const QString &filter,
                           const QList<QByteArray> &formats, const char *format) {
        return filters.contains(filter) == formats.contains(format);
    };
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    QVERIFY(open.contains("JPEG images (*.jpg *.jpeg)"));
    QVERIFY(open.contains("PNG images (*.png)"));
    QVERIFY(offers(open, "HEIC/HEIF images (*.heic *.heif)", readable, "heic"));

    const QStringList save = ImageFormats::saveFilters();
    // These three are offered whatever plugins are installed, in this order.
    QCOMPARE(save.mid(0, 3), QStringList({"JPEG images (*.jpg *.jpeg)", "BMP images (*.bmp)",
                                          "PNG images (*.png)"}));
    QVERIFY(offers(save, "TIFF images (*.tif *.tiff)", writable, "tiff"));
    QVERIFY(offers(save, "WebP images (*.webp)", writable, "webp"));
    // The count rules out any further entry: three fixed filters, plus one each for TIFF and WebP
    // where they are offered.
    QCOMPARE(save.size(), 3 + int(save.contains("TIFF images (*.tif *.tiff)")) +
                              int(save.contains("WebP images (*.webp)")));
    QCOMPARE(ImageFormats::saveFilterFor("JPG"), QString("JPEG images (*.jpg *.jpeg)"));
    // HEIF can be opened where a plugin reads it but is never offered for saving, so it has no
    // save filter.
    QCOMPARE(ImageFormats::saveFilterFor("heic"), QString());
    QCOMPARE(ImageFormats::saveExtensions().mid(0, 4), QStringList({"jpg", "jpeg", "bmp", "png"}));
    // Photos are written in these formats alone, though Qt writes others (PPM, ICO ...) too.
    QCOMPARE(ImageFileIO::formatFor("photo.JPG"), QByteArray("jpg"));
    QCOMPARE(ImageFileIO::formatFor("photo.ppm"), QByteArray());
}

// Phones save HEIF files, which Exiv2 reads (when built to) but does not write: their profile
// goes into the JPEG saved from them.
void TestImageFileIO::heifPhotoGivesItsProfile()
{
#ifndef EXV_ENABLE_BMFF
    QSKIP("this Exiv2 was built without HEIF support");
#endif
    if (!QImageWriter::supportedImageFormats().contains("heic"))
        QSKIP("Qt has no HEIF writer here (its image plugins are not installed)");
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(qRgb(40, 120, 200));
    const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    // The last check compares profiles byte for byte, so the photo's colour space is built from
    // the very bytes that are compared later.
    photo.setColorSpace(QColorSpace::fromIccProfile(profile));
    QByteArray heif;
    QBuffer buffer(&heif);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "heic").write(photo));

    const PhotoMetadata metadata = PhotoMetadata::fromBytes(heif);
    QCOMPARE(metadata.blocks(), PhotoMetadata::Blocks(PhotoMetadata::IccProfile));
    const QString path = freshDir().filePath(QStringLiteral("from-heif.jpg"));
    // Starts with a block that the photo does not have, so the empty value expected below proves
    // that write() has set it.
    PhotoMetadata::Blocks notKept = PhotoMetadata::Exif;
    QVERIFY(ImageFileIO::write(photo, path, 90, metadata, nullptr, &notKept));
    QCOMPARE(notKept, PhotoMetadata::Blocks());
    // Read back by Qt directly, so the check does not depend on the program's own reader.
    QCOMPARE(QImage(path).colorSpace().iccProfile(), profile);
}

void TestImageFileIO::bandsConvertAsQtDoes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("width"); // 9000: a row is larger than a band
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << int(QImage::Format_RGB32) << 301;
    QTest::newRow("16-bit grey")
        << int(QImage::Format_Grayscale16) << int(QImage::Format_RGB32) << 301;
    QTest::newRow("palette") << int(QImage::Format_Indexed8) << int(QImage::Format_ARGB32) << 301;
    QTest::newRow("mono") << int(QImage::Format_Mono) << int(QImage::Format_RGB32) << 301;
    QTest::newRow("24-bit") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32) << 301;
    QTest::newRow("64-bit") << int(QImage::Format_RGBA64) << int(QImage::Format_ARGB32) << 301;
    QTest::newRow("premultiplied")
        << int(QImage::Format_ARGB32_Premultiplied) << int(QImage::Format_ARGB32) << 301;
    QTest::newRow("alpha dropped") << int(QImage::Format_ARGB32) << int(QImage::Format_RGB32) << 301;
    QTest::newRow("wide grey") << int(QImage::Format_Grayscale8) << int(QImage::Format_RGB32)
                               << 9000;
    QTest::newRow("wide palette")
        << int(QImage::Format_Indexed8) << int(QImage::Format_ARGB32) << 9000;
}

// Band by band, the same pixels and metadata as Qt's conversion of the whole image.
void TestImageFileIO::bandsConvertAsQtDoes()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, width);
    // 301 pixels fill 37 bytes and 5 bits of a mono row, and 257 rows are an odd number, so the
    // edges of rows and bands are covered as well.
    QImage image = noise(width, 257).convertToFormat(QImage::Format(from));
    // The two resolutions differ so that swapped axes would be noticed.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    image.setOffset(QPoint(4, -2));
    image.setText(QStringLiteral("Comment"), QStringLiteral("bands"));
    const QImage expected = image.convertToFormat(QImage::Format(to));
    const QImage converted = ImageBands::converted(image, QImage::Format(to));
    // Comparing QImages covers size, format and pixels but not resolution, offset or texts, hence
    // the separate checks that follow.
    QCOMPARE(converted, expected);
    QCOMPARE(converted.dotsPerMeterX(), 3780);
    QCOMPARE(converted.dotsPerMeterY(), 2835);
    QCOMPARE(converted.offset(), QPoint(4, -2));
    QCOMPARE(converted.text(QStringLiteral("Comment")), QStringLiteral("bands"));
}

void TestImageFileIO::shrinkingAveragesCoveredPixels()
{
    // Three pixels into two: each new one covers one and a half of the old.
    QImage row(3, 1, QImage::Format_RGB32);
    row.setPixel(0, 0, qRgb(0, 0, 0));
    row.setPixel(1, 0, qRgb(90, 30, 3));
    row.setPixel(2, 0, qRgb(180, 60, 6));
    const QImage two = ImageBands::shrunk(row, QSize(2, 1));
    // The first new pixel covers all of old pixel 0 and half of pixel 1: red is (0 + 90 / 2) / 1.5
    // = 30. The second covers the other half and pixel 2: (45 + 180) / 1.5 = 150.
    QCOMPARE(two.pixel(0, 0), qRgb(30, 10, 1));
    QCOMPARE(two.pixel(1, 0), qRgb(150, 50, 5));

    // Two by two into one, in premultiplied alpha (as pixel() gives it); a larger size is the
    // picture's own.
    QImage square(2, 2, QImage::Format_ARGB32);
    square.fill(qRgba(200, 100, 0, 255));
    square.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const QImage one = ImageBands::shrunk(square, QSize(1, 1));
    QCOMPARE(one.format(), QImage::Format_ARGB32_Premultiplied);
    // Three opaque pixels and one clear one: alpha is 3 * 255 / 4 = 191 rounded, red 3 * 200 / 4 =
    // 150 and green 3 * 100 / 4 = 75.
    QCOMPARE(one.pixel(0, 0), qRgba(150, 75, 0, 191));
    QCOMPARE(ImageBands::shrunk(square, QSize(5, 5)).size(), QSize(2, 2));

    // Rows and columns keep their places.
    QImage halves(900, 600, QImage::Format_RGB32);
    halves.fill(qRgb(255, 0, 0));
    for (int y = 300; y < 600; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(halves.scanLine(y)), 900, qRgb(0, 0, 255));
    // The scale is 10 to 1, so the colours meet at new row 30. Rows 10 and 50 lie well inside each
    // half and must be pure; swapped axes or misplaced rows would show.
    const QImage small = ImageBands::shrunk(halves, QSize(90, 60));
    QCOMPARE(small.pixel(45, 10), qRgb(255, 0, 0));
    QCOMPARE(small.pixel(45, 50), qRgb(0, 0, 255));
}

// Qt converts a large picture on threads of its pool, and waits for ever for a thread that the
// system refused; the picture is read on the calling thread alone.
void TestImageFileIO::readWithoutThreads()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    const QTemporaryDir &dir = freshDir();
    const QImage grey = noise(1000, 800).convertToFormat(QImage::Format_Grayscale8);
    const QString path = dir.filePath(QStringLiteral("grey.png"));
    QVERIFY(grey.save(path));
    QImage image;
    QString error;
    {
        // The scope limits the shortage to the read. It must end before the comparison below,
        // where Qt itself converts the whole picture and may need its threads.
        const ThreadStarvation starvation(qint64(256) << 20);
        // Without this check the test would pass for nothing on a system where the shortage did
        // not take effect.
        QVERIFY(starvation.isActive());
        image = ImageFileIO::read(path, &error);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(image, grey.convertToFormat(QImage::Format_RGB32));
}

// An encoder that finds no memory for its output fails with the reason, and throws nothing.
void TestImageFileIO::encodingWithoutMemoryFails()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    // 72 MB of BMP: beyond the sizes that freed memory of the process could still hold.
    QImage image(6000, 4000, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    QByteArray bytes;
    QString error;
    {
        // The cap is in force only while encoding: it is released at the end of the block, before
        // the checks need memory for their own work.
        const AddressSpaceCap cap = AddressSpaceCap::above(qint64(8) << 20);
        QVERIFY(cap.isActive());
        bytes = ImageFileIO::encode(image, "bmp", -1, &error);
    }
    QVERIFY(bytes.isEmpty());
    QCOMPARE(error, ImageFileIO::outOfMemoryReason());
    // The same call succeeds once the cap is gone, so the failure above came from the lack of
    // memory and not from the picture or the format.
    QVERIFY(!ImageFileIO::encode(image, "bmp", -1).isEmpty());
}

// The guiless main creates a QCoreApplication, which suffices for QImage and its plugins, so the
// tests run without a display.
QTEST_GUILESS_MAIN(TestImageFileIO)
#include "test_imagefileio.moc"
