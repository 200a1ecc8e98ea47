#include "files/iccchunks.h"

#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// A PNG chunk: length, type, data and the checksum over type and data.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()));
    return bigEndian32(quint32(data.size())) + body + bigEndian32(quint32(crc));
}

// A RIFF chunk of a WebP file, padded to an even length.
QByteArray webpChunk(const QByteArray &fourCc, const QByteArray &data)
{
    QByteArray chunk = fourCc + littleEndian(quint32(data.size()), 4) + data;
    if (data.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

// WebP's extended header flags.
constexpr char iccFlag = 0x20;
constexpr char alphaFlag = 0x10;

} // namespace

QByteArray IccChunks::intoPng(const QByteArray &png, const QByteArray &profile)
{
    const int headerEnd = 8 + 8 + 13 + 4; // signature, then the IHDR chunk of 13 bytes
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR" || png.size() < headerEnd)
        return png;
    // The name, a zero, the compression method (0, deflate) and the profile deflated; qCompress
    // puts the uncompressed size in front of the zlib stream.
    const QByteArray data = QByteArray("ICC profile\0\0", 13) + qCompress(profile).mid(4);
    QByteArray result = png;
    return result.insert(headerEnd, pngChunk("iCCP", data));
}

QByteArray IccChunks::intoWebp(const QByteArray &webp, const QByteArray &profile, QSize size)
{
    const int firstChunk = 12;
    if (!webp.startsWith("RIFF") || webp.mid(8, 4) != "WEBP" || webp.size() < firstChunk + 8 + 5)
        return webp;
    QByteArray result = webp;
    const QByteArray iccp = webpChunk("ICCP", profile);
    const QByteArray kind = webp.mid(firstChunk, 4);
    if (kind == "VP8X") {
        result[firstChunk + 8] = char(result[firstChunk + 8] | iccFlag);
        result.insert(firstChunk + 8 + 10, iccp);
    } else {
        // A lossless picture says in its own header whether it has alpha; a simple lossy one
        // has none.
        const quint32 bits = qFromLittleEndian<quint32>(webp.constData() + firstChunk + 9);
        const bool alpha = kind == "VP8L" && ((bits >> 28) & 1) != 0;
        const QByteArray header = QByteArray(1, char(iccFlag | (alpha ? alphaFlag : 0))) +
                                  QByteArray(3, '\0') + littleEndian(quint32(size.width() - 1), 3) +
                                  littleEndian(quint32(size.height() - 1), 3);
        result.insert(firstChunk, webpChunk("VP8X", header) + iccp);
    }
    qToLittleEndian(quint32(result.size() - 8), result.data() + 4);
    return result;
}

QByteArray IccChunks::takeOut(QByteArray &file)
{
    if (file.startsWith("\xff\xd8"))
        return takeFromJpeg(file);
    if (file.startsWith("RIFF") && file.mid(8, 4) == "WEBP")
        return takeFromWebp(file);
    return {};
}

QByteArray IccChunks::takeFromJpeg(QByteArray &jpeg)
{
    static const QByteArray signature("ICC_PROFILE\0", 12);
    QByteArray profile;
    int at = 2; // after the start of image
    // The segments before the start of the scan, as far as they are whole.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff && uchar(jpeg[at + 1]) != 0xda &&
           uchar(jpeg[at + 1]) != 0xd9 && uchar(jpeg[at + 1]) != 0xff) {
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        if (length < 2 || at + 2 + length > jpeg.size())
            break;
        const bool iccSegment =
            uchar(jpeg[at + 1]) == 0xe2 && jpeg.mid(at + 4, signature.size()) == signature;
        if (iccSegment) {
            profile += jpeg.mid(at + 4 + signature.size() + 2, length - 2 - signature.size() - 2);
            jpeg.remove(at, 2 + length);
        } else {
            at += 2 + length;
        }
    }
    return profile;
}

QByteArray IccChunks::takeFromWebp(QByteArray &webp)
{
    const int firstChunk = 12;
    for (int at = firstChunk; at + 8 <= webp.size();) {
        const qint64 length = qFromLittleEndian<quint32>(webp.constData() + at + 4);
        const qint64 padded = 8 + length + (length % 2);
        if (at + padded > webp.size())
            break;
        if (webp.mid(at, 4) == "ICCP") {
            const QByteArray profile = webp.mid(at + 8, int(length));
            webp.remove(at, int(padded));
            if (webp.mid(firstChunk, 4) == "VP8X")
                webp[firstChunk + 8] = char(webp[firstChunk + 8] & ~iccFlag);
            qToLittleEndian(quint32(webp.size() - 8), webp.data() + 4);
            return profile;
        }
        at += int(padded);
    }
    return {};
}
