/*
 * Makes encoded pictures and EXIF blocks in memory and reads blocks and thumbnails back from such
 * bytes. Exiv2 opens the encoded bytes as an image in memory, takes a block and gives back the
 * rewritten file; cameraPhoto() chains these steps. jpegWithApp1() splices its segment in by hand
 * instead, so its content need not be a valid block.
 */
#include "exiffixture.h"

#include "files/databufbytes.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <exiv2/exiv2.hpp>

QImage ExifFixture::filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray ExifFixture::encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // qFatal() ends the process, so no caller goes on with a half-encoded picture.
    if (!image.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

Exiv2::ExifData ExifFixture::cameraBlock(const QByteArray &thumbnail)
{
    Exiv2::ExifData block;
    block["Exif.Image.Make"] = "Quorvane Optics";
    block["Exif.Image.Model"] = "QX-7";
    // The uint16_t selects the unsigned short type that EXIF gives this tag.
    block["Exif.Image.Orientation"] = uint16_t(6);
    block["Exif.Image.DateTime"] = "2021:06:15 10:20:30";
    block["Exif.Photo.DateTimeOriginal"] = "2021:06:15 10:20:30";
    block["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    block["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
    block["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Degrees, minutes and seconds as fractions: 2400/100 is 24.00 seconds, so the latitude is 48°
    // 51' 24".
    block["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 2400/100";
    block["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    block["Exif.GPSInfo.GPSLongitude"] = "2/1 21/1 300/100";
    if (!thumbnail.isEmpty()) {
        // The resolution is 72/1 both ways, and unit 2 means inches.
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
    // The file's own metadata is not read first, so the block replaces its EXIF data rather than
    // being merged into it.
    image->setExifData(block);
    image->writeMetadata();
    Exiv2::BasicIo &io = image->io();
    // The io has to be open for read(), and opening sets the position to the start, so that the
    // whole rewritten file is returned.
    io.open();
    return dataBufBytes(io.read(io.size()));
}

Exiv2::ExifData ExifFixture::blockOf(const QByteArray &file)
{
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                           file.size());
    image->readMetadata();
    // Returned as a copy, because the image that owns the block goes away here. Bytes that Exiv2
    // does not recognise as an image make it throw.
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
    // The raw value, not Exiv2's interpreted wording: orientation reads "6".
    return it == block.end() ? std::string("(none)") : it->toString();
}

QImage ExifFixture::thumbnailOf(const Exiv2::ExifData &block)
{
    QByteArray bytes = dataBufBytes(Exiv2::ExifThumbC(block).copy());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "JPEG");
    // size() comes from the header, so an oversized thumbnail is turned away before it is decoded.
    // Empty bytes give an invalid size, pass this test and end as a null image from read().
    if (reader.size().width() > 1024 || reader.size().height() > 1024)
        return QImage();
    return reader.read();
}

QByteArray ExifFixture::cameraPhoto()
{
    QImage sensor = filled(120, 80, 0xff0000ff);
    // The temporary painter ends with this statement, before the picture is encoded.
    QPainter(&sensor).fillRect(0, 0, 60, 80, QColor(0xff, 0, 0));
    return withBlock(encode(sensor, "JPEG"),
                     cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG")));
}

QByteArray ExifFixture::jpegWithApp1(const QByteArray &tiff)
{
    QByteArray jpeg = encode(filled(32, 24, 0xff445566), "JPEG");
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The length field counts its own two bytes but not the marker: 500 bytes of tiff give 500 + 6
    // + 2 = 508, stored as 01 FC. Sixteen bits limit tiff to 65527 bytes.
    const int length = payload.size() + 2;
    const QByteArray segment =
        QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
    // Offset 2 is just behind the start-of-image marker FF D8.
    return jpeg.insert(2, segment);
}

bool ExifFixture::writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
