#ifndef JPEGRECODER_H
#define JPEGRECODER_H

#include <QByteArray>
#include <QString>

class PixelRegion;
class QImage;

// Saves an edited JPEG without decoding and encoding it again: the DCT coefficients of the file
// as it was opened are taken over unchanged, with its quantisation tables, chroma sampling,
// restart interval and progression, and only the 8 x 8 blocks whose pixels (for a subsampled
// chroma block, its 16 x 8 or 16 x 16 pixels) hold a changed pixel are made anew from the edited
// picture, quantised with the file's own tables. Everything else of the photo comes back exactly
// as it was, and a small edit changes the file's size by little.
//
// The result holds the image data and a JFIF header only; metadata is written into it
// afterwards, as into any other encoded file.
class JpegRecoder {
public:
    // Returns original (the bytes of a JPEG file, 8-bit YCbCr or greyscale) with the blocks that
    // hold a pixel of changed made anew from image, which is the original decoded (no turning) and
    // edited: of the same size, as is changed. Returns an empty array, with a reason in error,
    // when the file cannot be taken over (another size, CMYK, 12 bits, damaged data).
    static QByteArray recode(const QByteArray &original, const QImage &image,
                             const PixelRegion &changed, QString *error = nullptr);

    // The quality (1 to 100) on the usual scale whose luminance table is nearest to the file's,
    // or -1 when the bytes hold no JPEG.
    static int estimateQuality(const QByteArray &jpeg);
};

#endif
