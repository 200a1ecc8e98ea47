#include "files/imagefileio.h"

#include "files/imagebands.h"
#include "files/imageformats.h"
#include "files/photosource.h"
#include "files/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <new>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Texts under which Exiv2 keeps metadata blocks in a PNG file, and Qt's PNG reader hands them to
// the image.
bool holdsMetadataBlock(const QString &textKey)
{
    return textKey.startsWith(QLatin1String("Raw profile type ")) ||
           textKey == QLatin1String("XML:com.adobe.xmp");
}

// The image's pixels, palette, resolution and texts, without the metadata blocks that Qt's
// readers attach to it (the colour space, the blocks of a PNG as texts): those go into the file
// from PhotoMetadata alone, so that no writer adds a copy of its own, stale or cut short.
// Shares the pixels, which are only read, so it must not outlive `image`.
QImage pixelsOf(const QImage &image)
{
    QImage view(const_cast<uchar *>(image.constBits()), image.width(), image.height(),
                image.bytesPerLine(), image.format());
    view.setColorTable(image.colorTable());
    view.setDotsPerMeterX(image.dotsPerMeterX());
    view.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString &key : image.textKeys()) {
        if (!holdsMetadataBlock(key))
            view.setText(key, image.text(key));
    }
    return view;
}

// A buffer whose array may find no memory for more bytes: the write then fails, as on a full
// disk, instead of throwing through the encoders' C code.
class GrowingBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;

    bool ranOut = false;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        try {
            return QBuffer::writeData(data, length);
        } catch (const std::bad_alloc &) {
            ranOut = true;
            return -1;
        }
    }
};

} // namespace

QImage ImageFileIO::read(const QString &fileName, QString *error, bool *wasIndexed)
{
    if (wasIndexed)
        *wasIndexed = false;
    QFile file(fileName);
    if (!RegularFile::open(file, error))
        return QImage();
    QImageReader reader(&file);
    return read(reader, error, wasIndexed);
}

QImage ImageFileIO::read(QImageReader &reader, QString *error, bool *wasIndexed)
{
    if (wasIndexed)
        *wasIndexed = false;
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels) {
        setError(error, QStringLiteral("image too large (%1 x %2 pixels)")
                            .arg(size.width())
                            .arg(size.height()));
        return QImage();
    }
    const QImage::Format declaredFormat = reader.imageFormat();
    QImage image;
    bool decoded = false;
    try {
        decoded = reader.read(&image);
    } catch (const std::bad_alloc &) {
        setError(error, outOfMemoryReason());
        return QImage();
    }
    if (!decoded) {
        // A decoder that finds no memory for the picture only says that it failed: when a
        // picture of the declared size cannot be had now either, memory is what it lacked.
        const bool noMemory = size.isValid() && declaredFormat != QImage::Format_Invalid &&
                              QImage(size, declaredFormat).isNull();
        setError(error, noMemory ? outOfMemoryReason() : reader.errorString());
        return QImage();
    }
    // Turning the picture upright makes a copy, which may find no memory.
    if (image.isNull()) {
        setError(error, outOfMemoryReason());
        return QImage();
    }
    if (wasIndexed && image.format() == QImage::Format_Indexed8)
        *wasIndexed = true;
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    const QImage converted = ImageBands::converted(
        image, image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (converted.isNull())
        setError(error, outOfMemoryReason());
    return converted;
}

QString ImageFileIO::outOfMemoryReason()
{
    return QStringLiteral("not enough memory");
}

QByteArray ImageFileIO::formatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return ImageFormats::saveExtensions().contains(suffix) ? suffix.toLatin1() : QByteArray();
}

bool ImageFileIO::isLossy(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "webp";
}

QByteArray ImageFileIO::encode(const QImage &image, const QByteArray &format, int quality,
                               QString *error)
{
    QByteArray bytes;
    GrowingBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt's PNG writer takes the quality for its compression level: 93 and more store the
    // pixels uncompressed.
    writer.setQuality(isLossy(format) ? quality : -1);
    bool written = false;
    try {
        written = writer.write(pixelsOf(image));
    } catch (const std::bad_alloc &) {
        buffer.ranOut = true;
    }
    if (!written || buffer.ranOut) {
        setError(error, buffer.ranOut ? outOfMemoryReason() : writer.errorString());
        return QByteArray();
    }
    return bytes;
}

bool ImageFileIO::commit(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    // A short write stops before commit(), and QSaveFile then drops its temporary file and leaves
    // the existing one alone.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool ImageFileIO::write(const QImage &image, const QString &fileName, int quality,
                        const PhotoMetadata &metadata, QString *error,
                        PhotoMetadata::Blocks *notKept)
{
    return write(image, fileName, quality, metadata, PhotoSource(), nullptr, error, notKept);
}

bool ImageFileIO::write(const QImage &image, const QString &fileName, int quality,
                        const PhotoMetadata &metadata, const PhotoSource &source,
                        const PixelRegion *changed, QString *error, PhotoMetadata::Blocks *notKept)
{
    const QByteArray format = formatFor(fileName);
    if (format.isEmpty()) {
        setError(error, QStringLiteral("no image format has the extension of %1").arg(fileName));
        return false;
    }
    const QByteArray bytes = source.encode(image, changed, format, quality, error);
    return !bytes.isEmpty() &&
           commit(fileName, metadata.insertInto(bytes, format, image, notKept), error);
}
