#include "files/imagefileio.h"

#include "files/imageformats.h"
#include "files/photosource.h"
#include "files/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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
    QImage image;
    if (!reader.read(&image)) {
        setError(error, reader.errorString());
        return QImage();
    }
    // Turning the picture upright makes a copy, which may find no memory.
    if (image.isNull()) {
        setError(error, QStringLiteral("not enough memory"));
        return QImage();
    }
    if (wasIndexed && image.format() == QImage::Format_Indexed8)
        *wasIndexed = true;
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    const QImage converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);
    if (converted.isNull())
        setError(error, QStringLiteral("not enough memory"));
    return converted;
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
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt's PNG writer takes the quality for its compression level: 93 and more store the
    // pixels uncompressed.
    writer.setQuality(isLossy(format) ? quality : -1);
    if (!writer.write(pixelsOf(image))) {
        setError(error, writer.errorString());
        return QByteArray();
    }
    return bytes;
}

bool ImageFileIO::commit(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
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
