#include "layerscan.h"

namespace {

constexpr quint32 MaskWord = 0xFFFF0000u;
constexpr quint32 DonorWord = 0xFF00FF00u;

// Whether the pixel x of a row counts as set; a 32-bit word that does not is cleared.
inline bool keepPixel(uchar *row, bool wide, int x)
{
    if (!wide)
        return row[x] != 0;
    quint32 &word = reinterpret_cast<quint32 *>(row)[x];
    if (word == MaskWord || word == DonorWord)
        return true;
    word = 0;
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
        uchar *row = layer.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!keepPixel(row, wide, x))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = y;
        }
    }
    if (right < left)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
