#ifndef EXIFFIXTURE_H
#define EXIFFIXTURE_H

#include <QByteArray>
#include <QImage>

#include <exiv2/exif.hpp>
#include <exiv2/iptc.hpp>

#include <string>

// Real files for the metadata tests: pictures encoded by Qt and EXIF blocks made and read back
// with Exiv2 directly, independently of the program's own code.
class ExifFixture {
public:
    static QImage filled(int w, int h, QRgb colour);
    static QByteArray encode(const QImage &image, const char *format);
    // What a camera writes: maker, model, dates, a position, a sideways sensor (orientation 6)
    // and, unless thumbnail is empty, that JPEG as the embedded thumbnail.
    static Exiv2::ExifData cameraBlock(const QByteArray &thumbnail);
    static QByteArray withBlock(const QByteArray &file, const Exiv2::ExifData &block);
    static Exiv2::ExifData blockOf(const QByteArray &file);
    static Exiv2::ExifData blockOfFile(const QString &fileName);
    // A field as text, "(none)" when it is missing.
    static std::string field(const Exiv2::ExifData &block, const char *key);
    // The embedded thumbnail decoded; null when there is none or it declares more than 1024
    // pixels a side.
    static QImage thumbnailOf(const Exiv2::ExifData &block);
    // A JPEG as a camera stores it: 120 x 80 pixels, red on the left and blue on the right, which
    // shows 80 x 120 with red on top; with cameraBlock and a green thumbnail.
    static QByteArray cameraPhoto();
    // A small JPEG with an APP1 segment holding this TIFF structure as its EXIF block.
    static QByteArray jpegWithApp1(const QByteArray &tiff);
    static bool writeFile(const QString &fileName, const QByteArray &bytes);

    // The other blocks a photo editor leaves in a file: a colour profile (Display P3), an XMP
    // packet (keywords, rating, edit history) and IPTC data sets (caption, copyright).
    static QByteArray iccProfile();
    static std::string xmpPacket();
    static Exiv2::IptcData iptcBlock();
    // A 64 x 48 photo in a format Qt writes, with a profile, a small EXIF block (maker, model,
    // date, upright), the XMP packet and the IPTC data, each where it is not empty and as far
    // as the format holds it. A JPEG gets its profile in APP2 segments of its own, so that any
    // bytes can be given; the other formats get it from Qt's writer, and a profile that Qt
    // cannot parse, of iccProfile's size, then takes that one's place in the file (WebP and
    // TIFF, which keep it uncompressed).
    static QByteArray photoWithBlocks(const char *format, const QByteArray &icc,
                                      const std::string &xmp, const Exiv2::IptcData &iptc);
    // Everything but the pixels, as Exiv2 reads it back: the EXIF fields as text, the XMP
    // packet exactly as stored, the IPTC data sets as encoded and the profile's bytes.
    struct Blocks {
        std::string make;
        std::string model;
        std::string dateTaken;
        std::string xmp;
        QByteArray iptc;
        QByteArray icc;
    };
    static Blocks blocksOf(const QByteArray &file);
};

#endif
