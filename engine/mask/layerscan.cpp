#include "mask/layerscan.h"

#include "mask/pixelregion.h"
#include "mask/wordruns.h"

#include <algorithm>

namespace {

constexpr quint32 MaskWord = 0xFFFF0000u;
constexpr quint32 DonorWord = 0xFF00FF00u;

// The first and the last set pixel of the columns from..to of row y of a 32-bit layer, updated;
// a word that is neither colour nor 0 is cleared. Runs of 0 and of either colour, nearly all of
// a row, are passed over sixteen words at a time. Only a word that is not 0 already is written:
// the layer is left alone (and not detached from its copies) where nothing changes.
void scanWords(QImage &layer, int y, int from, int to, int &first, int &last)
{
    const quint32 *words = reinterpret_cast<const quint32 *>(layer.constScanLine(y));
    const int end = to + 1;
    for (int x = wordRunEnd(words, from, end, 0); x < end; x = wordRunEnd(words, x, end, 0)) {
        const quint32 word = words[x];
        if (word == MaskWord || word == DonorWord) {
            if (first < 0)
                first = x;
            x = wordRunEnd(words, x, end, word);
            last = x - 1;
        } else {
            reinterpret_cast<quint32 *>(layer.scanLine(y))[x] = 0;
            words = reinterpret_cast<const quint32 *>(layer.constScanLine(y));
            ++x;
        }
    }
}

// The same for an 8-bit layer, where every byte that is not 0 is set.
void scanBytes(const QImage &layer, int y, int from, int to, int &first, int &last)
{
    const uchar *bytes = layer.constScanLine(y);
    for (int x = from; x <= to; ++x) {
        if (bytes[x] == 0)
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
}

// The bounds of the set pixels of the rows of r, where scanRow(y, first, last) finds the first
// and the last of row y.
template <class ScanRow> QRect scanRows(const QRect &r, ScanRow scanRow)
{
    int left = r.right() + 1;
    int top = r.bottom() + 1;
    int right = r.left() - 1;
    int bottom = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int first = -1;
        int last = -1;
        scanRow(y, first, last);
        if (first < 0)
            continue;
        left = qMin(left, first);
        right = qMax(right, last);
        top = qMin(top, y);
        bottom = y;
    }
    if (right < left)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Finds the first and the last set pixel of the columns from..to of row y of either kind of
// layer.
void scanPart(QImage &layer, int y, int from, int to, int &first, int &last)
{
    if (layer.depth() == 32)
        scanWords(layer, y, from, to, first, last);
    else
        scanBytes(layer, y, from, to, first, last);
}

} // namespace

QRect scanLayer(QImage &layer, const QRect &r)
{
    return scanRows(r, [&layer, &r](int y, int &first, int &last) {
        scanPart(layer, y, r.left(), r.right(), first, last);
    });
}

QRect scanLayer(QImage &layer, const QRect &r, const PixelRegion &cleared)
{
    return scanRows(r, [&layer, &r, &cleared](int y, int &first, int &last) {
        const quint64 *bits = cleared.row(y);
        // Each run of pixels outside the region, from left to right.
        for (int x = cleared.nextClear(bits, r.left()); x <= r.right();) {
            const int end = std::min(cleared.nextSet(bits, x), r.right() + 1);
            scanPart(layer, y, x, end - 1, first, last);
            x = cleared.nextClear(bits, end);
        }
    });
}
