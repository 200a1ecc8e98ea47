/*
 * Loads pictures into one of two 32-bit layouts and saves them so that a failed save leaves the
 * old file as it was. Loading checks the declared size first, then decodes, turns the picture
 * upright and converts it. Saving runs in a fixed order: the extension picks the format, the
 * picture is encoded in memory, the EXIF block is added to those bytes, and only then is the disk
 * touched. No state is kept between calls, and failures are told by the return value plus an
 * optional text.
 */
#include "files/imagefileio.h"

#include "files/exifblock.h"

#include <QBuffer>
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

} // namespace

QImage ImageFileIO::read(const QString &fileName, QString *error, bool *wasIndexed)
{
    // Set before anything can fail, so the caller's flag is defined on every return path.
    if (wasIndexed)
        *wasIndexed = false;
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. The limit itself
    // still passes: 16384 x 16384 is exactly 2^28.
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
    // Has to be looked at before the conversion below, which loses the palette format.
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
    // Only the part after the last dot counts, in lower case: "a.b.JPG" gives "jpg".
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

QByteArray ImageFileIO::encode(const QImage &image, const QByteArray &format, int quality,
                               QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        setError(error, writer.errorString());
        // A fresh empty array, because the buffer may already hold part of a file when the writer
        // fails.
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
                        const ExifBlock &exif, QString *error)
{
    const QByteArray format = formatFor(fileName);
    if (format.isEmpty()) {
        setError(error, QStringLiteral("no image format has the extension of %1").arg(fileName));
        return false;
    }
    const QByteArray bytes = encode(image, format, quality, error);
    // An empty result ends here with the error encode() has set, so an existing file is not
    // replaced by nothing.
    return !bytes.isEmpty() && commit(fileName, exif.insertInto(bytes, image), error);
}
