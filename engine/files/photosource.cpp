/*
 * A photo is decoded from a single in-memory copy of its file, and the header of that copy decides
 * whether the bytes are kept for saving. Encoding then takes the path this kind of source permits:
 * JPEG blocks taken over, 16-bit pixels merged with the edited ones, or a plain encode of the
 * edited picture. Both special paths need the region of changed pixels and give way to the plain
 * encode when they cannot be used.
 */
#include "files/photosource.h"

#include "files/imagebands.h"
#include "files/imagefileio.h"
#include "files/jpegrecoder.h"
#include "files/regularfile.h"
#include "mask/pixelregion.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <new>

namespace {

// Larger files are decoded from the disk rather than held whole.
constexpr qint64 largestKeptFile = qint64(512) << 20;

bool isJpegFormat(const QByteArray &format)
{
    return format == "jpeg" || format == "jpg";
}

bool isDeepFormat(QImage::Format format)
{
    return format == QImage::Format_RGBA64 || format == QImage::Format_RGBX64 ||
           format == QImage::Format_RGBA64_Premultiplied || format == QImage::Format_Grayscale16;
}

// The formats whose writers keep 16 bits per channel.
bool holdsDeepPixels(const QByteArray &format)
{
    return format == "png" || format == "tif" || format == "tiff";
}

// Empty for anything but a regular file of a size that may be held.
QByteArray readWhole(const QString &fileName)
{
    QFile file(fileName);
    if (RegularFile::open(file) != RegularFile::Opened::Yes || file.size() > largestKeptFile)
        return QByteArray();
    // Without the memory to hold it, the photo is decoded from the file alone.
    try {
        return file.readAll();
    } catch (const std::bad_alloc &) {
        return QByteArray();
    }
}

} // namespace

QImage PhotoSource::open(const QString &fileName, PhotoSource &source, QString *error,
                         bool *wasIndexed)
{
    QByteArray whole = readWhole(fileName);
    // A file of no bytes ends up here as well as one that could not be held. On success the source
    // is reset, so that bytes of the photo opened before are not merged into this one.
    if (whole.isEmpty()) {
        QImage image = ImageFileIO::read(fileName, error, wasIndexed);
        if (!image.isNull())
            source = PhotoSource();
        return image;
    }
    // The buffer reads whole in place, so the bytes may be moved away only once the decoding is
    // done.
    QBuffer buffer(&whole);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before decoding: the header tells them.
    const QByteArray format = reader.format();
    const bool upright = reader.transformation() == QImageIOHandler::TransformationNone;
    const bool deep = isDeepFormat(reader.imageFormat());
    QImage image = ImageFileIO::read(reader, error, wasIndexed);
    if (image.isNull())
        return image;
    PhotoSource opened;
    if (format == "jpeg") {
        opened.jpegQuality = JpegRecoder::estimateQuality(whole);
        // The coefficients lie in the file's own orientation. Once the picture has been turned,
        // its pixels no longer match those blocks, so only the quality is kept.
        opened.kind = upright ? Kind::UprightJpeg : Kind::Plain;
    } else if (deep) {
        opened.kind = Kind::Deep;
    }
    if (opened.kind != Kind::Plain)
        opened.bytes = std::move(whole);
    source = std::move(opened);
    return image;
}

QByteArray PhotoSource::encode(const QImage &image, const PixelRegion *changed,
                               const QByteArray &format, int quality, QString *error) const
{
    if (isJpegFormat(format) && quality == OriginalQuality) {
        if (kind == Kind::UprightJpeg && changed) {
            // No error is handed over, since an empty result does not fail the save: the picture
            // is then encoded whole at jpegQuality.
            const QByteArray recoded = JpegRecoder::recode(bytes, image, *changed);
            if (!recoded.isEmpty())
                return recoded;
        }
        quality = jpegQuality;
    }
    // deepEncode reads the edited rows as 32-bit words, hence the depth test. The clamp keeps the
    // marker value from going further: a PNG asked for with OriginalQuality skips the JPEG branch,
    // and its -2 becomes -1.
    if (kind == Kind::Deep && changed && image.depth() == 32 && holdsDeepPixels(format))
        return deepEncode(image, *changed, format, qMax(quality, -1), error);
    return ImageFileIO::encode(image, format, qMax(quality, -1), error);
}

// The file's pixels at 16 bits where nothing changed, the edited ones widened elsewhere.
QByteArray PhotoSource::deepEncode(const QImage &image, const PixelRegion &changed,
                                   const QByteArray &format, int quality, QString *error) const
{
    QByteArray file = bytes;
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The original must be turned as the opened photo was, or the coordinates of the changed
    // pixels would point elsewhere.
    reader.setAutoTransform(true);
    const QImage original = reader.read();
    QImage deep = ImageBands::converted(
        original, original.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    if (deep.size() != image.size() ||
        (!changed.bounds().isEmpty() && QSize(changed.width(), changed.height()) != image.size()))
        return ImageFileIO::encode(image, format, quality, error);
    // With an empty region the loop visits no row, which is why the size test above lets one pass.
    const QRect area = changed.bounds();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *edited = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *wide = reinterpret_cast<QRgba64 *>(deep.scanLine(y));
        // nextSet jumps over unchanged pixels, which keep their 16 bits. An edited channel is
        // widened by repeating its byte, so 0x80 becomes 0x8080.
        for (int x = changed.nextSet(changed.row(y), area.left()); x <= area.right();
             x = changed.nextSet(changed.row(y), x + 1))
            wide[x] = QRgba64::fromArgb32(edited[x]);
    }
    return ImageFileIO::encode(deep, format, quality, error);
}
