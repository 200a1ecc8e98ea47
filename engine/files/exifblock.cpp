#include "files/exifblock.h"

#include "files/databufbytes.h"
#include "files/imagebands.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <exiv2/exiv2.hpp>

#include <cstring>

namespace {

const Exiv2::byte *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const Exiv2::byte *>(bytes.constData());
}

// The size of the new thumbnail: the picture fitted into the old thumbnail's box (turned along
// with the photo, which the old one may show sideways), never larger than the picture. The whole
// block of a JPEG shares one 64 KiB segment, so the box is kept small.
QSize thumbnailSize(QByteArray old, const QImage &image)
{
    const int largestSide = 512;
    QBuffer buffer(&old);
    QSize box = QImageReader(&buffer).size(); // the header only, nothing is decoded
    if (box.isEmpty())
        box = QSize(160, 120);
    if (box.width() > largestSide || box.height() > largestSide)
        box.scale(largestSide, largestSide, Qt::KeepAspectRatio);
    if ((box.width() > box.height()) != (image.width() > image.height()))
        box.transpose();
    return image.size().scaled(box, Qt::KeepAspectRatio).boundedTo(image.size()).expandedTo({1, 1});
}

// An empty result when the picture cannot be shrunk or encoded.
QByteArray jpegThumbnail(const QImage &image, QSize size)
{
    const QImage shrunk = ImageBands::shrunk(image, size);
    QImage thumbnail(size, QImage::Format_RGB32);
    if (shrunk.isNull() || thumbnail.isNull())
        return {};
    thumbnail.fill(Qt::white); // transparent parts of a PNG show white, not black
    QPainter painter(&thumbnail);
    painter.drawImage(0, 0, shrunk);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!thumbnail.save(&buffer, "JPEG", 75))
        return {};
    return bytes;
}

void setIfPresent(Exiv2::ExifData &data, const char *key, uint32_t value)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it != data.end())
        it->setValue(std::to_string(value));
}

} // namespace

ExifBlock::ExifBlock(const Exiv2::ExifData &data)
    : exifData(data)
{
    static const char *const notCarried[] = {"Exif.Image.NewSubfileType",
                                             "Exif.Image.SubfileType",
                                             "Exif.Image.ImageWidth",
                                             "Exif.Image.ImageLength",
                                             "Exif.Image.BitsPerSample",
                                             "Exif.Image.Compression",
                                             "Exif.Image.PhotometricInterpretation",
                                             "Exif.Image.FillOrder",
                                             "Exif.Image.StripOffsets",
                                             "Exif.Image.SamplesPerPixel",
                                             "Exif.Image.RowsPerStrip",
                                             "Exif.Image.StripByteCounts",
                                             "Exif.Image.PlanarConfiguration",
                                             "Exif.Image.Predictor",
                                             "Exif.Image.ColorMap",
                                             "Exif.Image.TileWidth",
                                             "Exif.Image.TileLength",
                                             "Exif.Image.TileOffsets",
                                             "Exif.Image.TileByteCounts",
                                             "Exif.Image.ExtraSamples",
                                             "Exif.Image.SampleFormat",
                                             "Exif.Image.SubIFDs",
                                             "Exif.Image.JPEGTables",
                                             "Exif.Image.XMLPacket",
                                             "Exif.Image.IPTCNAA",
                                             "Exif.Image.ImageResources",
                                             "Exif.Image.InterColorProfile"};
    for (const char *key : notCarried) {
        const auto it = exifData.findKey(Exiv2::ExifKey(key));
        if (it != exifData.end())
            exifData.erase(it);
    }
}

// The block as it is written: the photo is saved upright, and its thumbnail must not show what
// the user has removed from it.
Exiv2::ExifData ExifBlock::describing(const QImage &image) const
{
    Exiv2::ExifData data = exifData;
    setIfPresent(data, "Exif.Image.Orientation", 1);
    setIfPresent(data, "Exif.Thumbnail.Orientation", 1);

    Exiv2::ExifThumb thumb(data);
    const QByteArray old = dataBufBytes(thumb.copy());
    const QSize size = old.isEmpty() ? QSize() : thumbnailSize(old, image);
    const QByteArray fresh = old.isEmpty() ? QByteArray() : jpegThumbnail(image, size);
    if (fresh.isEmpty()) {
        // Thumbnail tags without a readable thumbnail describe nothing that is written.
        thumb.erase();
        return data;
    }
    const bool oldWasJpeg = std::strcmp(thumb.mimeType(), "image/jpeg") == 0;
    if (oldWasJpeg) {
        thumb.setJpegThumbnail(bytesOf(fresh), fresh.size());
        setIfPresent(data, "Exif.Thumbnail.ImageWidth", uint32_t(size.width()));
        setIfPresent(data, "Exif.Thumbnail.ImageLength", uint32_t(size.height()));
    } else {
        // An uncompressed thumbnail is described by strip tags that no longer apply.
        thumb.erase();
        thumb.setJpegThumbnail(bytesOf(fresh), fresh.size(), {72, 1}, {72, 1}, 2);
    }
    return data;
}
