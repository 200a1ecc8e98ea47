#include "layerscan.h"

namespace {

constexpr quint32 MaskWord = 0xFFFF0000u;
constexpr quint32 DonorWord = 0xFF00FF00u;

// Whether the pixel x of row y counts as set; a 32-bit word that does not is cleared. Only a
// word that is not 0 already is written: the layer is left alone (and not detached from its
// copies) where nothing changes.
inline bool keepPixel(QImage &layer, const uchar *&row, bool wide, int x, int y)
{
    if (!wide)
        return row[x] != 0;
    const quint32 word = reinterpret_cast<const quint32 *>(row)[x];
    if (word == MaskWord || word == DonorWord)
        return true;
    if (word != 0) {
        reinterpret_cast<quint32 *>(layer.scanLine(y))[x] = 0;
        row = layer.constScanLine(y);
    }
    return false;
}

} // namespace

QRect scanLayer(QImage &layer, const QRect &r)
{
    const bool wide = layer.depth() == 32;
    int left = r.right() + 1;
    int top = r.bottom() + 1;
    int right = r.left() - 1;
    int bottom = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *row = layer.constScanLine(y);
        // The first and the last set pixel of the row; most words are 0 and only tested.
        int first = -1;
        int last = -1;
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((wide && reinterpret_cast<const quint32 *>(row)[x] == 0) ||
                !keepPixel(layer, row, wide, x, y))
                continue;
            if (first < 0)
                first = x;
            last = x;
        }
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
