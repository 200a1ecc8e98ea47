/*
 * An indexed image is turned into a compact byte stream and back. Writing gathers header, table
 * and runs in one buffer, emptied to the device in blocks while the checksum is carried along, and
 * ends with that checksum. Reading loads the whole stream, verifies checksum and header, then
 * walks the runs twice with a RunReader: once to validate them, once to fill the target. The
 * second walk relies on the first and checks nothing again.
 */
#include "history/layerruns.h"

#include "mask/wordruns.h"

#include <QIODevice>
#include <QImage>
#include <QVector>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {

const char signature[4] = {'V', 'R', 'U', 'N'};
// The signature, the width, the height and the number of words in the table.
const int headerBytes = 16;
// Rows are handed to the device in blocks of about this size.
const int blockBytes = 1 << 20;

void appendNumber(QByteArray &bytes, quint32 value)
{
    char word[4];
    qToLittleEndian(value, word);
    bytes.append(word, 4);
}

// Every byte but the last has its top bit set. A length of 300 becomes 0xAC (its low 7 bits, 44,
// plus the flag) and 0x02; lengths below 128 take one byte.
void appendLength(QByteArray &bytes, quint32 length)
{
    while (length >= 0x80) {
        bytes.append(char(0x80 | (length & 0x7f)));
        length >>= 7;
    }
    bytes.append(char(length));
}

quint32 crcOf(const QByteArray &bytes, int n)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(n)));
}

// Reads the runs that follow the header, one row after the other, checking as it goes.
class RunReader {
public:
    // Here end is the offset of the closing checksum, not the size of bytes. Reading starts right
    // after the header, so skipTable() has to come before the first next().
    RunReader(const QByteArray &bytes, int end)
        : data(reinterpret_cast<const uchar *>(bytes.constData()))
        , at(headerBytes)
        , end(end)
    {
    }
    void skipTable(int words) { at += 4 * words; }
    // The next run, false at a damaged one (past the end, a length over 32 bits).
    bool next(uchar &index, quint32 &length)
    {
        if (at >= end)
            return false;
        index = data[at++];
        length = 0;
        // Five groups of 7 bits cover 32 bits; if the fifth still announces another, the run is
        // refused.
        for (int shift = 0; shift < 35; shift += 7) {
            if (at >= end)
                return false;
            const uchar group = data[at++];
            length |= quint32(group & 0x7f) << shift;
            if (!(group & 0x80))
                return true;
        }
        return false;
    }
    bool atEnd() const { return at == end; }

private:
    const uchar *data;
    int at;
    int end;
};

} // namespace

bool LayerRuns::write(QIODevice *device, const QImage &indexed)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.isNull())
        return false;
    const QVector<QRgb> table = indexed.colorTable();
    QByteArray bytes(signature, 4);
    appendNumber(bytes, quint32(indexed.width()));
    appendNumber(bytes, quint32(indexed.height()));
    appendNumber(bytes, quint32(table.size()));
    for (const QRgb word : table)
        appendNumber(bytes, word);
    quint32 crc = 0;
    // Continues the checksum over the buffered bytes before they are written and cleared, so the
    // result is the same as one pass over the whole content, which is how crcOf() computes it.
    const auto flush = [device, &bytes, &crc] {
        crc = quint32(
            crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
        const bool ok = device->write(bytes) == bytes.size();
        bytes.clear();
        return ok;
    };
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            // The search starts at x + 1 because the pixel at x matches itself, so no run has
            // length 0, which pasteFile() refuses.
            const int end = byteRunEnd(row, x + 1, indexed.width(), row[x]);
            bytes.append(char(row[x]));
            appendLength(bytes, quint32(end - x));
            x = end;
        }
        // Tested only between rows, so the buffer may exceed the block size by up to a row's runs.
        if (bytes.size() >= blockBytes && !flush())
            return false;
    }
    // The rest must go out before the checksum is appended, as the checksum does not cover itself.
    if (!flush())
        return false;
    appendNumber(bytes, crc);
    return device->write(bytes) == bytes.size();
}

bool LayerRuns::holdsRuns(QIODevice *device)
{
    return device->peek(4) == QByteArray(signature, 4);
}

bool LayerRuns::pasteFile(QIODevice *device, QImage &target, const QRect &r)
{
    if (target.depth() != 32)
        return false;
    const QByteArray bytes = device->readAll();
    // At least 20 bytes, so the header fields and the checksum can be read without running past
    // the end.
    if (bytes.size() < headerBytes + 4 || !bytes.startsWith(QByteArray(signature, 4)))
        return false;
    const int end = bytes.size() - 4;
    if (crcOf(bytes, end) != qFromLittleEndian<quint32>(bytes.constData() + end))
        return false;
    const auto number = [&bytes](int at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    const quint32 width = number(4);
    const quint32 height = number(8);
    const quint32 words = number(12);
    // The limit on words is tested before the multiplication, which therefore cannot overflow. A
    // table of 3 words needs end to be at least 16 + 12 = 28.
    if (QSize(int(width), int(height)) != r.size() || words > 256 ||
        headerBytes + 4 * int(words) > end)
        return false;
    QVector<QRgb> table(static_cast<int>(words));
    for (int i = 0; i < table.size(); ++i)
        table[i] = number(headerBytes + 4 * i);

    // Every run is checked before the first word is written.
    RunReader check(bytes, end);
    check.skipTable(table.size());
    uchar index = 0;
    quint32 length = 0;
    for (quint32 y = 0; y < height; ++y) {
        for (quint32 x = 0; x < width; x += length) {
            // A zero length would keep x from advancing, and an index beyond the table would fail
            // in the lookup later. Comparing with width - x also avoids the overflow that x +
            // length could cause.
            if (!check.next(index, length) || index >= words || length == 0 || length > width - x)
                return false;
        }
    }
    // Bytes left between the last run and the checksum also make the file invalid.
    if (!check.atEnd())
        return false;

    const QRect inside = r & target.rect();
    RunReader runs(bytes, end);
    runs.skipTable(table.size());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Rows outside the target get no pointer, but their runs are still read, because the next
        // row's position is known only by passing over them.
        QRgb *row = y >= inside.top() && y <= inside.bottom()
                        ? reinterpret_cast<QRgb *>(target.scanLine(y))
                        : nullptr;
        for (int x = r.left(); x <= r.right(); x += int(length)) {
            runs.next(index, length);
            // Clips the run to the target, with to exclusive. If r starts at column -5, a first
            // run of 8 covers -5 to 2, so from is 0, to is 3 and 3 words are written.
            const int from = std::max(x, inside.left());
            const int to = std::min(x + int(length), inside.right() + 1);
            if (row && from < to)
                fillWords(row + from, to - from, table.at(index));
        }
    }
    return true;
}
