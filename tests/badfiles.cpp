/*
 * Builds the bytes of damaged or oversized picture files in memory and leaves writing them to the
 * caller. One small noise picture is encoded as JPEG and as PNG, and cutting or reusing these
 * encodings gives several entries. The PNGs with extreme sizes are put together chunk by chunk
 * with the helpers below. Random parts come from fixed seeds, so a failing entry can be
 * reproduced.
 */
#include "badfiles.h"

#include "exiffixture.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

namespace {

// PNG stores its numbers with the most significant byte first: 16000 (0x3E80) becomes 00 00 3E 80.
QByteArray bigEndian(quint32 value)
{
    const quint32 stored = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&stored), 4);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray typed = type + data;
    // The checksum covers the type and the data but not the length, and the length counts the data
    // alone. An IEND chunk therefore has length 0 and a checksum over its four letters.
    const auto crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc);
}

// An 8-bit RGB PNG that declares w x h pixels but holds only a few rows of them.
QByteArray pngDeclaring(quint32 w, quint32 h)
{
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace 0. The explicit
    // length 5 keeps the zero bytes, at which a C string would end.
    const QByteArray header = bigEndian(w) + bigEndian(h) + QByteArray("\x08\x02\0\0\0", 5);
    // A row is a filter byte and three bytes per pixel: for w = 100000 that is 300001 bytes, so
    // four rows take 1200004 bytes, where the declared picture would need about 30 GB.
    const QByteArray someRows(4 * int(w * 3 + 1), '\0');
    // qCompress() puts a four-byte length before the zlib stream; IDAT holds the stream alone, so
    // mid(4) drops it.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(someRows, 9).mid(4)) + pngChunk("IEND", QByteArray());
}

// An 8-bit RGB PNG of w x h black pixels, compressed row by row.
QByteArray blackPng(quint32 w, quint32 h)
{
    const QByteArray header = bigEndian(w) + bigEndian(h) + QByteArray("\x08\x02\0\0\0", 5);
    // The same zeroed row is fed to zlib h times, so the raw picture (768 MB at 16000 x 16000) is
    // at no time held in memory.
    QByteArray row(int(w * 3 + 1), '\0');
    QByteArray data;
    QByteArray buffer(1 << 16, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    for (quint32 y = 0; y < h; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        // A buffer filled to the end may mean that zlib has more output waiting, so deflate() is
        // called again until room is left over. The last row passes Z_FINISH, which also writes
        // the end of the stream.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, y + 1 == h ? Z_FINISH : Z_NO_FLUSH);
            data.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data) +
           pngChunk("IEND", QByteArray());
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QImage noise(int w, int h)
{
    // Noise hardly compresses, so a cut through the encoded file takes away real pixel data.
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image;
}

} // namespace

QVector<BadFiles::File> BadFiles::all()
{
    const QImage picture = noise(64, 48);
    const QByteArray jpeg = ExifFixture::encode(picture, "JPEG");
    const QByteArray png = ExifFixture::encode(picture, "PNG");
    // The frame header starts with a two-byte marker, a two-byte length and one byte of precision,
    // so height and width begin at offset 5. FF DC is 65500.
    QByteArray hugeJpeg = ExifFixture::encode(ExifFixture::filled(16, 16, 0xff3366aa), "JPEG");
    // Height and width of the baseline frame header.
    hugeJpeg.replace(hugeJpeg.indexOf("\xff\xc0") + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
    // A TIFF header that looks right, then directories of random bytes.
    const QByteArray tiffGarbage = QByteArray("II\x2a\0\x08\0\0\0", 8) + randomBytes(300, 2);

    // Cutting the PNG at 20 bytes leaves the signature (8), the chunk's length and type (8) and
    // the width (4), but no height. The two garbage EXIF entries are 32 x 24 because
    // jpegWithApp1() makes its own picture of that size.
    return {
        {"truncated.jpg", jpeg.left(jpeg.size() * 2 / 3), QSize(64, 48), "JPEG cut short"},
        {"truncated.png", png.left(png.size() / 2), QSize(), "PNG cut short"},
        {"headless.png", png.left(20), QSize(), "PNG cut inside its header"},
        {"garbage-exif.jpg", ExifFixture::jpegWithApp1(randomBytes(500, 1)), QSize(32, 24),
         "EXIF segment of random bytes"},
        {"garbage-tiff.jpg", ExifFixture::jpegWithApp1(tiffGarbage), QSize(32, 24),
         "EXIF segment of random directories"},
        {"text.png", "This is a shopping list, not a picture.\n", QSize(), "text named .png"},
        {"empty.jpg", QByteArray(), QSize(), "zero bytes"},
        {QString::fromUtf8("Ferien am Wörthersee – Åsa & Zoë 写真.png"), png, QSize(64, 48),
         "name with spaces and non-ASCII letters"},
        {"huge.png", pngDeclaring(100000, 100000), QSize(), "PNG declaring 100000 x 100000"},
        {"huge.jpg", hugeJpeg, QSize(), "JPEG declaring 65500 x 65500"},
    };
}

BadFiles::File BadFiles::oversized()
{
    // Kept out of all(), since making it means compressing 768 MB of rows.
    return {"oversized.png", blackPng(16000, 16000), QSize(16000, 16000),
            "PNG of 16000 x 16000 pixels"};
}
