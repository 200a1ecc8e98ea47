#ifndef ICCCHUNKS_H
#define ICCCHUNKS_H

#include <QByteArray>
#include <QSize>

// Colour profiles written into PNG and WebP files by the program itself, as their formats lay
// them out: Exiv2 writes a PNG's profile without the name that PNG readers require, and (0.27)
// a WebP's under a wrong chunk name when the file has no extended header yet. Exiv2 keeps a
// profile that is already in the file when it writes the other blocks.
class IccChunks {
public:
    // The PNG with an iCCP chunk holding the profile after its header; unchanged when it is not
    // a PNG.
    static QByteArray intoPng(const QByteArray &png, const QByteArray &profile);
    // The WebP of a picture of `size` with an ICCP chunk holding the profile, announced in an
    // extended header (made when the file is a simple one); unchanged when it is not a WebP.
    static QByteArray intoWebp(const QByteArray &webp, const QByteArray &profile, QSize size);
    // Takes the profile out of a JPEG (its APP2 segments) or a WebP file (its ICCP chunk) and
    // returns it (empty when there is none, or the file is of another format): Exiv2 reads none
    // of the blocks of such a file when its profile is damaged.
    static QByteArray takeOut(QByteArray &file);

private:
    static QByteArray takeFromJpeg(QByteArray &jpeg);
    static QByteArray takeFromWebp(QByteArray &webp);
};

#endif
