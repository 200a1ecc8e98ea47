#ifndef PHOTOSOURCE_H
#define PHOTOSOURCE_H

#include <QByteArray>
#include <QImage>
#include <QString>

class PixelRegion;

// What saving needs again of the file a photo was opened from, so that what an edit did not
// change stays as it was in that file:
// - a JPEG that needed no turning upright: its bytes, whose DCT coefficients a JPEG saved from
//   it takes over outside the edit (JpegRecoder); any JPEG: its quality, used again when that one
//   has to be encoded anew;
// - a PNG or TIFF of 16 bits per channel: its bytes, whose pixels a PNG or TIFF saved from it
//   takes over outside the edit, at 16 bits.
// The bytes are those the photo was decoded from, held in memory: a file changed on disk since
// is never used.
class PhotoSource {
public:
    // The quality that asks for the opened JPEG's own (see encode()).
    static constexpr int OriginalQuality = -2;

    PhotoSource() = default;

    // Reads the file once and decodes the photo from those bytes as ImageFileIO::read does (a
    // file too large to hold, or not a plain file, is decoded from the disk and keeps nothing).
    // On failure the image is null and source is left as it was.
    static QImage open(const QString &fileName, PhotoSource &source, QString *error = nullptr,
                       bool *wasIndexed = nullptr);

    // The photo came from a JPEG: the original quality can be asked for.
    bool isJpeg() const { return jpegQuality > 0; }
    // Holds the bytes of a file whose coefficients or 16-bit pixels can be taken over.
    bool keepsFile() const { return !bytes.isEmpty(); }

    // Encodes image (the photo as edited, 8 bits per channel) in format; changed holds every
    // pixel changed since the photo was opened, or is null when that is not known (which takes
    // nothing over). For a JPEG, quality OriginalQuality takes the coefficients over where the
    // file allows and otherwise encodes at the file's own quality; any other quality, or
    // another format, encodes as ImageFileIO::encode does (a 16-bit original in a PNG or TIFF
    // at 16 bits). Empty on failure, with a reason in error.
    QByteArray encode(const QImage &image, const PixelRegion *changed, const QByteArray &format,
                      int quality, QString *error = nullptr) const;

private:
    enum class Kind { Plain, UprightJpeg, Deep };

    QByteArray deepEncode(const QImage &image, const PixelRegion &changed, const QByteArray &format,
                          int quality, QString *error) const;

    Kind kind = Kind::Plain;
    QByteArray bytes;
    int jpegQuality = -1;
};

#endif
