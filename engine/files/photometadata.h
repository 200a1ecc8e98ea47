#ifndef PHOTOMETADATA_H
#define PHOTOMETADATA_H

#include "files/exifblock.h"

#include <QByteArray>
#include <QFlags>
#include <QString>

#include <exiv2/iptc.hpp>

#include <string>

class QImage;

// The metadata blocks of the photo that was opened, carried into every file saved from it: the
// EXIF block, the XMP packet, the IPTC data set (in a JPEG, Photoshop's resource block holds it)
// and the colour profile. Exiv2 only ever sees bytes held in memory, so file names never pass
// through its narrow-string path API and a failure while the file is written cannot leave it
// cut short. Any failure inside Exiv2 costs the blocks it concerns, never the save; nothing is
// thrown from here.
class PhotoMetadata {
public:
    enum Block { Exif = 0x1, Xmp = 0x2, Iptc = 0x4, IccProfile = 0x8 };
    Q_DECLARE_FLAGS(Blocks, Block)

    // The blocks of an image file held in memory; none when it has none or cannot be parsed.
    static PhotoMetadata fromBytes(const QByteArray &bytes);
    static PhotoMetadata fromFile(const QString &fileName);

    // The blocks that the file had, damaged ones included.
    Blocks blocks() const;
    bool isEmpty() const { return blocks() == 0; }
    const ExifBlock &exif() const { return exifBlock; }

    // The blocks that files of a format (as ImageFileIO::formatFor names it) hold.
    static Blocks heldBy(const QByteArray &format);

    // Returns the encoded file of that format with the blocks inserted, describing `image`, the
    // picture that was encoded (see ExifBlock::describing; an XMP orientation is made upright
    // too, every other block goes in byte for byte). notKept, if given, receives the blocks that
    // did not go in: those the format cannot hold, damaged ones (an XMP packet that does not
    // parse, a colour profile without a valid header) and any that Exiv2 failed to write, such
    // as an XMP packet too large for a JPEG segment.
    QByteArray insertInto(const QByteArray &encoded, const QByteArray &format, const QImage &image,
                          Blocks *notKept = nullptr) const;

private:
    // Reads every block; false when Exiv2 fails.
    bool readFrom(const QByteArray &bytes);
    QByteArray written(const QByteArray &file, Blocks blocks, const Exiv2::ExifData &exifData,
                       const std::string &xmp) const;
    QByteArray writtenOneByOne(const QByteArray &file, Blocks blocks,
                               const Exiv2::ExifData &exifData, const std::string &xmp,
                               Blocks &dropped) const;
    std::string uprightXmp() const;

    ExifBlock exifBlock;
    std::string xmpPacket;
    Exiv2::IptcData iptcData;
    QByteArray iccProfile;
    Blocks damaged;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PhotoMetadata::Blocks)

#endif
