/*
 * Builds image files in memory with known metadata and reads such metadata back through Exiv2, so
 * that a test can compare what went in with what came out. Qt turns pixels into file bytes; Exiv2
 * opens those bytes as an in-memory image, takes the blocks and rewrites the file, and the result
 * is read back from the image's BasicIo. Segments whose bytes a test chooses freely are spliced
 * into a JPEG by hand, right after its start-of-image marker. No state is kept between calls. A
 * picture that cannot be encoded ends the program.
 */
#include "exiffixture.h"

#include "files/databufbytes.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <exiv2/exiv2.hpp>

QImage ExifFixture::filled(int w, int h, QRgb colour)
{
    // RGB32 has no alpha, so the top byte of colour makes no difference.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray ExifFixture::encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A format that Qt has no writer for ends the program here instead of passing empty bytes on.
    if (!image.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

Exiv2::ExifData ExifFixture::cameraBlock(const QByteArray &thumbnail)
{
    Exiv2::ExifData block;
    block["Exif.Image.Make"] = "Quorvane Optics";
    block["Exif.Image.Model"] = "QX-7";
    // The tag is an unsigned short, and Exiv2 takes the stored type from the C++ type, so a plain
    // int would be written as another type.
    block["Exif.Image.Orientation"] = uint16_t(6);
    block["Exif.Image.DateTime"] = "2021:06:15 10:20:30";
    block["Exif.Photo.DateTimeOriginal"] = "2021:06:15 10:20:30";
    block["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    block["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
    block["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Degrees, minutes and seconds as fractions: 2400/100 is 24, so the position is 48 degrees 51
    // minutes 24 seconds north.
    block["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 2400/100";
    block["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    block["Exif.GPSInfo.GPSLongitude"] = "2/1 21/1 300/100";
    if (!thumbnail.isEmpty()) {
        // ExifThumb refers to block, so the temporary leaves the thumbnail's tags there. The
        // resolution is 72 by 72 with unit 2, dots per inch.
        Exiv2::ExifThumb(block).setJpegThumbnail(
            reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()), thumbnail.size(),
            Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
        block["Exif.Thumbnail.Orientation"] = uint16_t(6);
    }
    return block;
}

QByteArray ExifFixture::withBlock(const QByteArray &file, const Exiv2::ExifData &block)
{
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                           file.size());
    // Nothing was read from the file first, so the image object holds just this block when it
    // writes.
    image->setExifData(block);
    image->writeMetadata();
    Exiv2::BasicIo &io = image->io();
    // Opening again puts the read position back at the start, so that the read returns the whole
    // rewritten file.
    io.open();
    return dataBufBytes(io.read(io.size()));
}

Exiv2::ExifData ExifFixture::blockOf(const QByteArray &file)
{
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                           file.size());
    image->readMetadata();
    // Returned as a copy, since the image that owns the data is destroyed on return.
    return image->exifData();
}

Exiv2::ExifData ExifFixture::blockOfFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return blockOf(file.readAll());
}

std::string ExifFixture::field(const Exiv2::ExifData &block, const char *key)
{
    const auto it = block.findKey(Exiv2::ExifKey(key));
    return it == block.end() ? std::string("(none)") : it->toString();
}

QImage ExifFixture::thumbnailOf(const Exiv2::ExifData &block)
{
    // Without a thumbnail the buffer is empty: the reader then reports an invalid size, which
    // passes the check below, and read() gives a null image.
    QByteArray bytes = dataBufBytes(Exiv2::ExifThumbC(block).copy());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "JPEG");
    // size() comes from the JPEG header, so an oversized thumbnail is turned down before its
    // pixels are decoded.
    if (reader.size().width() > 1024 || reader.size().height() > 1024)
        return QImage();
    return reader.read();
}

QByteArray ExifFixture::cameraPhoto()
{
    QImage sensor = filled(120, 80, 0xff0000ff);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is encoded.
    QPainter(&sensor).fillRect(0, 0, 60, 80, QColor(0xff, 0, 0));
    return withBlock(encode(sensor, "JPEG"),
                     cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG")));
}

QByteArray ExifFixture::jpegWithApp1(const QByteArray &tiff)
{
    QByteArray jpeg = encode(filled(32, 24, 0xff445566), "JPEG");
    // The length 6 is given because the text contains zero bytes, at which the constructor would
    // otherwise stop.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A segment's length counts its own two bytes but not the marker. A 300-byte TIFF makes a
    // payload of 306 and a length of 308, written as 01 34. With 16 bits for the length, tiff may
    // have 65527 bytes at most.
    const int length = payload.size() + 2;
    const QByteArray segment =
        QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
    return jpeg.insert(2, segment);
}

bool ExifFixture::writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ExifFixture::iccProfile()
{
    return QColorSpace(QColorSpace::DisplayP3).iccProfile();
}

std::string ExifFixture::xmpPacket()
{
    // The spaces before the closing line are padding, as XMP writers leave it for edits in place.
    // A test that compares packets byte for byte also notices when it is lost.
    return "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
           "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
           "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" xmp:Rating=\"4\">\n"
           "   <dc:subject><rdf:Bag><rdf:li>harbour</rdf:li><rdf:li>boats</rdf:li></rdf:Bag>"
           "</dc:subject>\n"
           "   <xmpMM:History><rdf:Seq><rdf:li rdf:parseType=\"Resource\">"
           "<xmpMM:action>saved</xmpMM:action></rdf:li></rdf:Seq></xmpMM:History>\n"
           "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n" +
           std::string(200, ' ') + "\n<?xpacket end=\"w\"?>";
}

Exiv2::IptcData ExifFixture::iptcBlock()
{
    Exiv2::IptcData iptc;
    iptc["Iptc.Application2.Caption"] = "Boats in the harbour at dawn";
    iptc["Iptc.Application2.Copyright"] = "(c) Quorvane Optics";
    iptc["Iptc.Application2.Keywords"] = "harbour";
    return iptc;
}

namespace {

// The profile in APP2 segments after the start of image: each one "ICC_PROFILE", its number
// and the count of segments, then its piece of the profile.
QByteArray withJpegProfile(QByteArray jpeg, const QByteArray &icc)
{
    // The largest piece that fits: 65535 less 2 bytes of length, 12 of identifier and 2 of
    // numbering.
    const int chunkSize = 65519;
    // Rounds up: a profile of 70000 bytes takes two segments, of 65519 and 4481 bytes. Number and
    // count are one byte each, so 255 segments are the limit.
    const int count = (icc.size() + chunkSize - 1) / chunkSize;
    QByteArray segments;
    for (int i = 0; i < count; ++i) {
        const QByteArray payload = QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(count) +
                                   icc.mid(i * chunkSize, chunkSize);
        const int length = payload.size() + 2;
        segments += QByteArray("\xff\xe2", 2) + char(length >> 8) + char(length & 0xff) + payload;
    }
    return jpeg.insert(2, segments);
}

} // namespace

QByteArray ExifFixture::photoWithBlocks(const char *format, const QByteArray &icc,
                                        const std::string &xmp, const Exiv2::IptcData &iptc)
{
    // The name is compared exactly: "JPEG" or "jpg" would take the path of the other formats.
    const bool jpeg = qstrcmp(format, "jpeg") == 0;
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    // A profile that Qt cannot parse takes the place of the usual one, byte for byte.
    const bool standIn = !QColorSpace::fromIccProfile(icc).isValid();
    // An empty icc is no valid profile either, so standIn is true for it as well; that is why both
    // uses of standIn go with a test for emptiness.
    if (!jpeg && !icc.isEmpty())
        photo.setColorSpace(QColorSpace::fromIccProfile(standIn ? iccProfile() : icc));
    const QByteArray encoded = encode(photo, format);

    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(encoded.constData()),
                                           encoded.size());
    // Takes in what Qt's writer stored, the profile included, before blocks are added and the file
    // is rewritten.
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Quorvane Optics";
    exif["Exif.Image.Model"] = "QX-7";
    exif["Exif.Photo.DateTimeOriginal"] = "2021:06:15 10:20:30";
    image->setExifData(exif);
    if (!xmp.empty()) {
        image->xmpPacket() = xmp;
        image->xmpData().setPacket(xmp);
        // Makes Exiv2 store the packet's text as given; otherwise it would serialise the parsed
        // properties anew and the bytes could differ.
        image->writeXmpFromPacket(true);
    }
    // The WebP container has no place for IPTC data.
    if (!iptc.empty() && qstrcmp(format, "webp") != 0)
        image->setIptcData(iptc);
    image->writeMetadata();
    Exiv2::BasicIo &io = image->io();
    io.open();
    QByteArray file = dataBufBytes(io.read(io.size()));
    // Spliced in after Exiv2 has finished, so neither library looks at the profile's bytes.
    if (jpeg && !icc.isEmpty())
        return withJpegProfile(file, icc);
    if (!icc.isEmpty() && standIn) {
        // The usual profile is found by its exact bytes, which works where the format stores it
        // uncompressed. The sizes must be equal, so that the lengths and offsets recorded in the
        // file stay right.
        const int at = file.indexOf(iccProfile());
        if (at < 0 || icc.size() != iccProfile().size())
            qFatal("%s keeps no profile that can be replaced", format);
        file.replace(at, icc.size(), icc);
    }
    return file;
}

ExifFixture::Blocks ExifFixture::blocksOf(const QByteArray &file)
{
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                           file.size());
    image->readMetadata();
    Blocks blocks;
    const Exiv2::ExifData &exif = image->exifData();
    blocks.make = field(exif, "Exif.Image.Make");
    blocks.model = field(exif, "Exif.Image.Model");
    blocks.dateTaken = field(exif, "Exif.Photo.DateTimeOriginal");
    // With this set, xmpPacket() returns the text found in the file instead of one generated from
    // the parsed properties.
    image->writeXmpFromPacket(true);
    blocks.xmp = image->xmpData().xmpPacket();
    if (blocks.xmp.empty())
        blocks.xmp = image->xmpPacket();
    // Without data sets the field stays an empty array.
    if (!image->iptcData().empty())
        blocks.iptc = dataBufBytes(Exiv2::IptcParser::encode(image->iptcData()));
    blocks.icc = iccProfileBytes(*image);
    return blocks;
}
