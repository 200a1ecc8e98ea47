#ifndef IMAGEFILEIO_H
#define IMAGEFILEIO_H

#include "files/photometadata.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class PhotoSource;
class PixelRegion;
class QImageReader;

// Reading and writing of image files. Writing is two steps, encoding into memory and committing
// the bytes to the file, so that the encoded bytes can be worked on (metadata) in between and an
// existing file is replaced only by a complete one.
class ImageFileIO {
public:
    // Images declaring more pixels than this are refused before they are decoded.
    static constexpr qint64 MaxPixels = qint64(1) << 28;

    // Reads an image, applying its orientation, as RGB32 or (with an alpha channel) ARGB32.
    // Returns a null image on failure and, if error is given, a short reason. If wasIndexed is
    // given, it tells whether the file held an 8-bit palette image.
    static QImage read(const QString &fileName, QString *error = nullptr,
                       bool *wasIndexed = nullptr);
    // The same from a reader made for a file or for bytes in memory.
    static QImage read(QImageReader &reader, QString *error = nullptr, bool *wasIndexed = nullptr);

    // The reason that read(), encode() and write() give when the memory ran out.
    static QString outOfMemoryReason();

    // The image format that a file name's extension names ("jpg", "png" ...), or an empty array
    // when it names none that photos are saved in here (ImageFormats::saveExtensions).
    static QByteArray formatFor(const QString &fileName);

    // Whether a format (as formatFor names it) loses detail and takes a quality: JPEG and WebP.
    static bool isLossy(const QByteArray &format);

    // Encodes the image's pixels in a format (as formatFor names it), with its palette,
    // resolution and texts but none of the metadata blocks (colour space, EXIF or XMP texts)
    // that Qt's readers attach to an image: those come from PhotoMetadata, which keeps even the
    // profiles that Qt cannot parse. quality is passed to the writer of a lossy format (-1 for
    // its default); the others are written at their default settings (PNG at zlib's default
    // compression). Returns an empty array on failure.
    static QByteArray encode(const QImage &image, const QByteArray &format, int quality,
                             QString *error = nullptr);

    // Writes bytes to the file through a temporary file in the same folder that replaces it only
    // when it is complete.
    static bool commit(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

    // Encodes the image in the format named by the file name's extension, inserts the metadata
    // blocks that the format holds, and commits. notKept, if given, receives the blocks of
    // `metadata` that the file did not take (see PhotoMetadata::insertInto).
    static bool write(const QImage &image, const QString &fileName, int quality,
                      const PhotoMetadata &metadata, QString *error = nullptr,
                      PhotoMetadata::Blocks *notKept = nullptr);
    // The same for a photo opened from source and edited: changed holds every pixel changed since
    // (null when that is not known). Where the format allows, what did not change is taken over
    // from the file as opened (see PhotoSource).
    static bool write(const QImage &image, const QString &fileName, int quality,
                      const PhotoMetadata &metadata, const PhotoSource &source,
                      const PixelRegion *changed, QString *error = nullptr,
                      PhotoMetadata::Blocks *notKept = nullptr);
};

#endif // IMAGEFILEIO_H
