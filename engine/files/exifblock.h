#ifndef EXIFBLOCK_H
#define EXIFBLOCK_H

#include <exiv2/exif.hpp>

class QImage;

// The EXIF block of the photo that was opened, as it goes into every file saved from it (see
// PhotoMetadata, which reads and writes it along with the other blocks). Nothing is thrown from
// here.
class ExifBlock {
public:
    ExifBlock() = default;
    // The block without the tags that describe how the old file laid out its pixels or that
    // hold another block (a TIFF file keeps its XMP, IPTC and colour profile among its tags):
    // those are carried on their own, or not at all.
    explicit ExifBlock(const Exiv2::ExifData &data);

    bool isEmpty() const { return exifData.empty(); }
    const Exiv2::ExifData &data() const { return exifData; }

    // The block as it is written along with `image`, the picture that was encoded: the embedded
    // thumbnail, if any, is remade from it and the orientation says top-left, as the photo is
    // saved upright.
    Exiv2::ExifData describing(const QImage &image) const;

private:
    Exiv2::ExifData exifData;
};

#endif
