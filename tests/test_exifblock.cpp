/*
 * Builds EXIF blocks with exiv2, embeds them in small JPEGs and reads them back as PhotoMetadata,
 * which stands for the photo that was opened. insertInto then merges that block into the encoded
 * bytes of a second picture, the saved one, and the tests parse the result again to compare fields
 * and thumbnail. The two pictures differ in size, and often in colour, so that a thumbnail left
 * over from the opened photo shows up. Further tests feed hand-written damaged blocks through the
 * same path and run it while threads are refused.
 */
#include "files/databufbytes.h"
#include "exiffixture.h"
#include "threadstarvation.h"
#include "files/photometadata.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include <set>
#include <string>

// The EXIF block carried from an opened photo into the files saved from it.
class TestExifBlock : public QObject, private ExifFixture {
    Q_OBJECT

private slots:
    void jpegKeepsFieldsAndGetsThumbnailOfSavedPicture();
    void blockWithoutThumbnailGetsNone();
    void oversizedThumbnailIsReplacedBySmallOne();
    void uncompressedThumbnailIsReplacedByJpeg();
    void formats_data();
    void formats();
    void nonAsciiFileNameKeepsBlock();
    void garbageBlocks_data();
    void garbageBlocks();
    void thumbnailWithoutThreads();

private:
    // The blocks of a small JPEG that holds this EXIF block.
    static PhotoMetadata opened(const Exiv2::ExifData &block)
    {
        // The 8 x 8 grey picture is a mere carrier for the block; insertInto gets the saved
        // picture separately.
        return PhotoMetadata::fromBytes(withBlock(encode(filled(8, 8, 0xff808080), "JPEG"), block));
    }
};

void TestExifBlock::jpegKeepsFieldsAndGetsThumbnailOfSavedPicture()
{
    // The old thumbnail is green and landscape, the saved picture blue and portrait, so a
    // thumbnail carried over unchanged fails on both colour and shape.
    const Exiv2::ExifData original = cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG"));
    const QByteArray opened = withBlock(encode(filled(90, 60, 0xff00ff00), "JPEG"), original);
    const PhotoMetadata block = PhotoMetadata::fromBytes(opened);
    QVERIFY(!block.isEmpty());

    // The photo as shown and saved: upright (portrait) and blue after the edit.
    const QImage saved = filled(600, 900, 0xff0000ff);
    const QByteArray written = block.insertInto(encode(saved, "JPEG"), "jpeg", saved);
    QCOMPARE(QImage::fromData(written).size(), saved.size());

    const Exiv2::ExifData result = blockOf(written);
    // Offsets and the thumbnail's data move; every other field stays as the camera wrote it.
    const std::set<std::string> moved = {"Exif.Image.ExifTag",
                                         "Exif.Image.GPSTag",
                                         "Exif.Thumbnail.JPEGInterchangeFormat",
                                         "Exif.Thumbnail.JPEGInterchangeFormatLength",
                                         "Exif.Image.Orientation",
                                         "Exif.Thumbnail.Orientation"};
    // The check runs from the original to the result: a dropped field reads as "(none)" and fails,
    // while fields added to the result go unnoticed here.
    for (const Exiv2::Exifdatum &datum : original) {
        if (moved.count(datum.key()) == 0)
            QCOMPARE(field(result, datum.key().c_str()), datum.toString());
    }
    // Fixed values as well, because the loop above would pass without comparing anything if the
    // original block were empty.
    QCOMPARE(field(result, "Exif.Image.Make"), std::string("Quorvane Optics"));
    QCOMPARE(field(result, "Exif.GPSInfo.GPSLatitude"), std::string("48/1 51/1 2400/100"));
    // Orientation 1 means the pixels are already upright. A camera's rotation kept here would make
    // viewers turn the saved picture a second time.
    QCOMPARE(field(result, "Exif.Image.Orientation"), std::string("1"));
    QCOMPARE(field(result, "Exif.Thumbnail.Orientation"), std::string("1"));

    // The thumbnail shows the saved picture, upright, in the old thumbnail's size class.
    const QImage thumbnail = thumbnailOf(result);
    QVERIFY(!thumbnail.isNull());
    // The longer side sets the scale: 900 becomes 160, and 600 * 160 / 900 = 106.67, so a width of
    // 106 to 108 passes. Fitting into the old 160 x 120 box as it lies would give a height of 120.
    QCOMPARE(thumbnail.height(), 160);
    QVERIFY(qAbs(thumbnail.width() - 107) <= 1);
    // JPEG is lossy, hence limits instead of an exact colour; the old green thumbnail would miss
    // both.
    const QColor centre = thumbnail.pixelColor(thumbnail.rect().center());
    QVERIFY2(centre.blue() > 200 && centre.green() < 50, qPrintable(centre.name()));
}

void TestExifBlock::blockWithoutThumbnailGetsNone()
{
    const PhotoMetadata block = opened(cameraBlock(QByteArray()));
    const QImage saved = filled(64, 48, 0xff808080);
    const Exiv2::ExifData result = blockOf(block.insertInto(encode(saved, "JPEG"), "jpeg", saved));
    // Shows that the block itself arrived; without this a lost block would pass the thumbnail
    // check below as well.
    QCOMPARE(field(result, "Exif.Image.Model"), std::string("QX-7"));
    QVERIFY(dataBufBytes(Exiv2::ExifThumbC(result).copy()).isEmpty());
}

// A thumbnail whose header declares 65500 x 65500 pixels is measured, never decoded, and the new
// one still fits into the segment that holds the block.
void TestExifBlock::oversizedThumbnailIsReplacedBySmallOne()
{
    QByteArray bomb = encode(filled(16, 16, 0xffff0000), "JPEG");
    // FF C0 starts the baseline frame header. Two marker bytes, two length bytes and one precision
    // byte precede the height and width, so the four bytes at sof + 5 are the dimensions, and FF
    // DC is 255 * 256 + 220 = 65500.
    const int sof = bomb.indexOf("\xff\xc0");
    QVERIFY(sof > 0);
    bomb.replace(sof + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
    const PhotoMetadata block = opened(cameraBlock(bomb));
    const QImage saved = filled(3000, 2000, 0xff0000ff);
    const QByteArray written = block.insertInto(encode(saved, "JPEG"), "jpeg", saved);
    const QImage thumbnail = thumbnailOf(blockOf(written));
    // The declared size does not become the new box: the longer side stops at 512, and 2000 * 512
    // / 3000 = 341.33 gives 341.
    QCOMPARE(thumbnail.size(), QSize(512, 341));
}

// Old cameras stored the thumbnail as uncompressed strips; their tags must go with them.
void TestExifBlock::uncompressedThumbnailIsReplacedByJpeg()
{
    Exiv2::ExifData old = cameraBlock(QByteArray());
    // One strip holds the whole thumbnail: 80 * 60 pixels of 3 bytes are 14400 bytes, which has to
    // agree with the dimensions, RowsPerStrip and StripByteCounts set below.
    const QByteArray strip(80 * 60 * 3, char(0x40));
    old["Exif.Thumbnail.ImageWidth"] = uint32_t(80);
    old["Exif.Thumbnail.ImageLength"] = uint32_t(60);
    old["Exif.Thumbnail.Compression"] = uint16_t(1);
    old["Exif.Thumbnail.BitsPerSample"] = "8 8 8";
    old["Exif.Thumbnail.PhotometricInterpretation"] = uint16_t(2);
    old["Exif.Thumbnail.SamplesPerPixel"] = uint16_t(3);
    old["Exif.Thumbnail.RowsPerStrip"] = uint32_t(60);
    old["Exif.Thumbnail.StripByteCounts"] = uint32_t(strip.size());
    // The 0 only creates the tag, which must exist before findKey looks it up; the pixels are
    // attached to it as its data area.
    old["Exif.Thumbnail.StripOffsets"] = uint32_t(0);
    old.findKey(Exiv2::ExifKey("Exif.Thumbnail.StripOffsets"))
        ->setDataArea(reinterpret_cast<const Exiv2::byte *>(strip.constData()), strip.size());
    // Checks the setup: unless exiv2 recognises the strips as a thumbnail, the rest would test a
    // block without one.
    QCOMPARE(Exiv2::ExifThumbC(old).mimeType(), "image/tiff");

    const QImage saved = filled(300, 200, 0xff0000ff);
    const PhotoMetadata block = PhotoMetadata::fromBytes(withBlock(encode(saved, "JPEG"), old));
    const Exiv2::ExifData result = blockOf(block.insertInto(encode(saved, "JPEG"), "jpeg", saved));
    // field gives "(none)" for a tag that is absent. Strip tags left beside a JPEG thumbnail would
    // describe data that is gone.
    QCOMPARE(field(result, "Exif.Thumbnail.StripOffsets"), std::string("(none)"));
    QCOMPARE(field(result, "Exif.Thumbnail.Compression"), std::string("6"));
    // The old thumbnail's box when Qt reads TIFF (its image plugins), else the usual one.
    const bool measured = QImageReader::supportedImageFormats().contains("tiff");
    // 300 x 200 scaled to a longer side of 80 has the height 53.33, to 160 the height 106.67; both
    // are cut to whole pixels, 53 and 106.
    QCOMPARE(thumbnailOf(result).size(), measured ? QSize(80, 53) : QSize(160, 106));
}

void TestExifBlock::formats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("keepsBlock");
    QTest::newRow("JPEG") << QByteArray("jpeg") << true;
    QTest::newRow("PNG") << QByteArray("png") << true;
    // For a format that does not take the block, insertInto has to hand back the encoded bytes
    // unchanged, which formats compares byte for byte.
    QTest::newRow("BMP") << QByteArray("bmp") << false;
}

void TestExifBlock::formats()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, keepsBlock);
    const PhotoMetadata block = opened(cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG")));
    const QImage saved = filled(120, 80, 0xff0000ff);
    const QByteArray encoded = encode(saved, format);
    const QByteArray written = block.insertInto(encoded, format, saved);
    QCOMPARE(QImage::fromData(written, format).size(), saved.size());
    const PhotoMetadata reread = PhotoMetadata::fromBytes(written);
    QCOMPARE(!reread.isEmpty(), keepsBlock);
    if (keepsBlock)
        QCOMPARE(field(reread.exif().data(), "Exif.Image.Make"), std::string("Quorvane Optics"));
    else
        QCOMPARE(written, encoded);
}

void TestExifBlock::nonAsciiFileNameKeepsBlock()
{
    // The name mixes Latin letters with characters outside Latin-1, so a path narrowed to that
    // encoding on its way to the reader would not find the file.
    const QString name = QDir::temp().filePath(QStringLiteral("Ferien Ærø ñ 写真.jpg"));
    QVERIFY(writeFile(name, cameraPhoto()));
    QCOMPARE(field(PhotoMetadata::fromFile(name).exif().data(), "Exif.Image.Model"), std::string("QX-7"));
    // A file that cannot be opened yields empty metadata, not an exception.
    QVERIFY(PhotoMetadata::fromFile(name + ".missing").isEmpty());
}

// A little-endian TIFF structure as an EXIF block holds it, written word by word.
class Tiff {
public:
    // Byte order mark and the number 42. The length is given because the last byte is zero and
    // would end a C string early. The next u32 lands at offset 4, where TIFF keeps the offset of
    // the first directory.
    Tiff() { bytes = QByteArray("II\x2a\x00", 4); }
    Tiff &u16(quint16 v)
    {
        bytes.append(char(v & 0xff)).append(char(v >> 8));
        return *this;
    }
    Tiff &u32(quint32 v) { return u16(quint16(v & 0xffff)).u16(quint16(v >> 16)); }
    // A directory entry of 2 + 2 + 4 + 4 = 12 bytes. The last word holds the value itself if it
    // fits into four bytes, else its offset in the block.
    Tiff &entry(quint16 tag, quint16 type, quint32 count, quint32 value)
    {
        return u16(tag).u16(type).u32(count).u32(value);
    }
    QByteArray bytes;
};

void TestExifBlock::garbageBlocks_data()
{
    // Offsets in the rows below: the header ends at 8, where the first directory starts; its count
    // takes 2 bytes and one entry 12, and the link to the next directory 4, so whatever follows
    // starts at 8 + 2 + 12 + 4 = 26.
    const quint16 ascii = 2, shortType = 3, longType = 4;
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("first directory far beyond the block")
        << jpegWithApp1(Tiff().u32(0xffffff00).bytes);
    QTest::newRow("string of 2 GB")
        << jpegWithApp1(Tiff().u32(8).u16(1).entry(0x010f, ascii, 0x7ffffff0, 8).u32(0).bytes);
    // 0x40000000 values of 4 bytes make 2^32 bytes, a size that wraps to 0 in 32-bit arithmetic
    // and could slip past a bounds check.
    QTest::newRow("a billion offsets")
        << jpegWithApp1(Tiff().u32(8).u16(1).entry(0x0111, longType, 0x40000000, 26).u32(0).bytes);
    QTest::newRow("65535 entries announced, none there")
        << jpegWithApp1(Tiff().u32(8).u16(0xffff).bytes);
    // The link after the entry is 8 again, so a reader that follows links without remembering them
    // would not end.
    QTest::newRow("directory that is its own successor")
        << jpegWithApp1(Tiff().u32(8).u16(1).entry(0x010f, ascii, 4, 0x636241).u32(8).bytes);
    QTest::newRow("two directories in a ring")
        << jpegWithApp1(Tiff()
                            .u32(8)
                            .u16(1)
                            .entry(0x010f, ascii, 4, 0x636241)
                            .u32(26)
                            .u16(1)
                            .entry(0x0112, shortType, 1, 1)
                            .u32(8)
                            .bytes);
    // Here the loop runs through the Exif pointer tag 0x8769 instead of the link between
    // directories.
    QTest::newRow("Exif directory pointing back at the first")
        << jpegWithApp1(Tiff().u32(8).u16(1).entry(0x8769, longType, 1, 8).u32(0).bytes);
    // Offset and length are each plausible as signed 32-bit numbers, but their sum, 0xfffffffe, is
    // not.
    QTest::newRow("thumbnail beyond the block")
        << jpegWithApp1(Tiff()
                            .u32(8)
                            .u16(1)
                            .entry(0x010f, ascii, 4, 0x636241)
                            .u32(26)
                            .u16(2)
                            .entry(0x0201, longType, 1, 0x7fffffff)
                            .entry(0x0202, longType, 1, 0x7fffffff)
                            .u32(0)
                            .bytes);
    QTest::newRow("unknown byte order") << jpegWithApp1(QByteArray("XX\x2a\x00\x08\0\0\0", 8));
    // left trims the finished file, not the TIFF bytes, so the file ends before its contents do.
    QTest::newRow("segment cut short") << jpegWithApp1(Tiff().bytes).left(14);
}

// Damaged blocks are dropped or read in part; nothing crashes, hangs or allocates the sizes the
// block claims, what was read can be written into a new file, and no thumbnail tag is written
// without its thumbnail.
void TestExifBlock::garbageBlocks()
{
    QFETCH(QByteArray, file);
    const PhotoMetadata block = PhotoMetadata::fromBytes(file);
    const QImage saved = filled(50, 40, 0xff0000ff);
    const QByteArray written = block.insertInto(encode(saved, "JPEG"), "jpeg", saved);
    QCOMPARE(QImage::fromData(written, "JPEG").size(), saved.size());
    // No row holds a readable thumbnail, so a Thumbnail tag in the result would point at nothing.
    // A block that was dropped altogether passes too.
    for (const Exiv2::Exifdatum &datum : blockOf(written))
        QVERIFY2(datum.groupName() != "Thumbnail", datum.key().c_str());
}

// Qt shrinks a large picture on threads of its pool, and waits for ever for a thread that the
// system refused; the thumbnail is made on the calling thread alone.
void TestExifBlock::thumbnailWithoutThreads()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    const PhotoMetadata block =
        opened(cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG")));
    // Red on the left and blue on the right, so that the thumbnail proves to be a scaled copy of
    // the whole picture and not just of the right size.
    QImage saved = filled(1600, 1200, 0xffff0000);
    for (int y = 0; y < saved.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(saved.scanLine(y)) + 800, 800, 0xff0000ffu);
    // Encoded before the threads are taken away, so that only insertInto runs under starvation.
    const QByteArray encoded = encode(saved, "JPEG");
    QByteArray written;
    {
        const ThreadStarvation starvation(qint64(256) << 20);
        // If threads could still be started, the test would pass without proving anything.
        QVERIFY(starvation.isActive());
        written = block.insertInto(encoded, "jpeg", saved);
    }
    const QImage thumbnail = thumbnailOf(blockOf(written));
    QCOMPARE(thumbnail.size(), QSize(160, 120));
    // 1600 x 1200 shrinks tenfold, so the colours meet at x = 80; columns 40 and 120 lie in the
    // middle of the halves, clear of blur at the edge.
    const QColor left = thumbnail.pixelColor(40, 60);
    const QColor right = thumbnail.pixelColor(120, 60);
    QVERIFY2(left.red() > 200 && left.blue() < 50, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 50, qPrintable(right.name()));
}

QTEST_MAIN(TestExifBlock)
#include "test_exifblock.moc"
