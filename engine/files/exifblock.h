#ifndef EXIFBLOCK_H
#define EXIFBLOCK_H

#include <QByteArray>
#include <QString>

#include <exiv2/exif.hpp>

class QImage;

// The EXIF block of the photo that was opened, carried into every file saved from it. Exiv2 only
// ever sees bytes held in memory, so file names never pass through its narrow-string path API and
// a failure while the file is written cannot leave it cut short. Any failure inside Exiv2 counts
// as "no EXIF"; nothing is thrown from here.
class ExifBlock {
public:
    ExifBlock() = default;
    explicit ExifBlock(const Exiv2::ExifData &data);

    // The block of an image file held in memory; empty when it has none or it cannot be parsed.
    static ExifBlock fromBytes(const QByteArray &bytes);
    static ExifBlock fromFile(const QString &fileName);

    bool isEmpty() const { return exifData.empty(); }
    void clear() { exifData.clear(); }
    const Exiv2::ExifData &data() const { return exifData; }

    // Returns the encoded file (JPEG or PNG) with this block inserted, describing `image`, the
    // picture that was encoded: the embedded thumbnail, if any, is remade from it and the
    // orientation says top-left, as the photo is saved upright. Returns `encoded` unchanged when
    // the block is empty or the format cannot hold EXIF (BMP).
    QByteArray insertInto(const QByteArray &encoded, const QImage &image) const;

private:
    Exiv2::ExifData describing(const QImage &image) const;

    Exiv2::ExifData exifData;
};

#endif
