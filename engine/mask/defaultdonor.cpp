#include "mask/defaultdonor.h"

#include "mask/layercolours.h"
#include "mask/layerrow.h"
#include "mask/maskregions.h"
#include "mask/pixelregion.h"
#include "mask/wordruns.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Most of a donor stays as it was from one mask edit to the next: where it may hold pixels, the
// words that hold their value already are only read, since a line of memory only read costs about
// half of one written back, and words are compared a block at a time where only some of them
// change. Where the donor holds none, only its new pixels are written.
constexpr int Block = 16;

// Sets the pixels from..to of a donor row to value, long runs past the caches without a fence.
// Where the donor may hold pixels already (donorThere), the words up to the first that differs
// are skipped. A long run that changes at all mostly changes throughout (a box lost or gained):
// from there it is written whole, which took a sixth of the time of looking for the blocks that
// differ one after the other. In a short run only the blocks that differ are written, since
// writing the rest of it past the caches cost more than reading it.
void fillRun(uchar *row, int depth, int from, int to, uint value, bool donorThere)
{
    if (depth != 32) {
        std::memset(row + from, int(value), size_t(to - from + 1));
        return;
    }
    quint32 *words = reinterpret_cast<quint32 *>(row);
    if (!donorThere) {
        streamWords(words + from, to - from + 1, value);
        return;
    }
    int x = wordRunEnd(words, from, to + 1, value);
    if (to - from + 1 >= LongRun) {
        if (x <= to)
            streamWords(words + x, to - x + 1, value);
        return;
    }
    for (; x <= to; x = wordRunEnd(words, x, to + 1, value)) {
        const int end = std::min(to + 1, x + Block);
        std::fill(words + x, words + end, value);
        x = end;
    }
}

// Sets the donor pixels from..to of row y to value, or to 0 under painted mask pixels. Without
// donor pixels there before, only the words of value are written. Returns whether any pixel got
// value.
bool paintRun(const QImage &mask, uchar *row, int depth, int y, int from, int to, uint value,
              bool donorThere)
{
    if (mask.depth() == 32 && depth == 32) {
        const quint32 *painted = reinterpret_cast<const quint32 *>(mask.constScanLine(y));
        quint32 *words = reinterpret_cast<quint32 *>(row);
        quint32 block[Block];
        quint32 set = 0;
        for (int x = from; x <= to; x += Block) {
            const int n = std::min(Block, to - x + 1);
            quint32 differs = 0;
            for (int i = 0; i < n; ++i) {
                block[i] = painted[x + i] == 0xFFFF0000u ? 0u : value;
                set |= block[i];
                differs |= block[i] ^ (donorThere ? words[x + i] : 0u);
            }
            // A whole block is copied inline: a call of the library's copy for 64 bytes costs
            // more than the copy.
            if (differs && n == Block)
                std::memcpy(words + x, block, sizeof block);
            else if (differs)
                std::copy(block, block + n, words + x);
        }
        return set != 0;
    }
    const LayerRow maskRow(mask, y);
    bool set = false;
    for (int x = from; x <= to; ++x) {
        const bool under = maskRow.isMaskColour(x);
        setLayerPixel(row, depth, x, under ? 0u : value);
        set = set || !under;
    }
    return set;
}

// The columns of r in row y: empty (first > last) when the row misses it.
std::pair<int, int> columnsIn(const QRect &r, int y)
{
    if (r.isEmpty() || y < r.top() || y > r.bottom())
        return {0, -1};
    return {r.left(), r.right()};
}

// Calls piece(a, b, inside) for the parts a..b of from..to outside and inside the columns.
template <class Piece>
void splitRun(int from, int to, const std::pair<int, int> &columns, const Piece &piece)
{
    const int first = std::max(from, columns.first);
    const int last = std::min(to, columns.second);
    if (first > last) {
        piece(from, to, false);
        return;
    }
    if (from < first)
        piece(from, first - 1, false);
    piece(first, last, true);
    if (last < to)
        piece(last + 1, to, false);
}

// Writes every pixel of clip once: the donor value inside the boxes, 0 outside them and under
// painted mask pixels, as filling each box and then clearing its mask pixels would.
// paintUnderMask(row, y, from, to, value, donorThere) paints a run of a row of boxes inside the
// mask's bounds and tells whether it set any pixel to value. Returns a rectangle that holds every
// pixel set to value: the runs that set any.
template <class PaintUnderMask>
QRect paintBoxes(const QRect &maskBounds, const std::vector<QRect> &grownBoxes, const QRect &clip,
                 QImage &donor, const QRect &donorBounds, const PaintUnderMask &paintUnderMask)
{
    const QRect inside = clip & donor.rect();
    if (inside.isEmpty())
        return QRect();
    std::vector<QRect> boxes;
    for (const QRect &box : grownBoxes) {
        if (box.intersects(inside))
            boxes.push_back(box & inside);
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    const uint value = layerSetValue(donor, donorColour);
    const int depth = donor.depth();
    std::vector<QRect> active;
    std::vector<std::pair<int, int>> spans;
    QRect set;
    size_t next = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        while (next < boxes.size() && boxes[next].top() <= y)
            active.push_back(boxes[next++]);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y](const QRect &r) { return r.bottom() < y; }),
                     active.end());
        spans.clear();
        for (const QRect &r : active)
            spans.emplace_back(r.left(), r.right());
        std::sort(spans.begin(), spans.end());
        const auto maskColumns = columnsIn(maskBounds, y);
        const auto donorColumns = columnsIn(donorBounds, y);
        uchar *row = donor.scanLine(y);
        auto clear = [&](int from, int to) {
            if (from <= to)
                splitRun(from, to, donorColumns, [&](int a, int b, bool donorThere) {
                    if (donorThere)
                        fillRun(row, depth, a, b, 0, true);
                });
        };
        auto paint = [&](int from, int to) {
            splitRun(from, to, maskColumns, [&](int a, int b, bool underMask) {
                splitRun(a, b, donorColumns, [&](int c, int d, bool donorThere) {
                    bool any = true;
                    if (underMask)
                        any = paintUnderMask(row, y, c, d, value, donorThere);
                    else
                        fillRun(row, depth, c, d, value, donorThere);
                    if (any)
                        set |= QRect(c, y, d - c + 1, 1);
                });
            });
        };
        int x = inside.left();
        for (size_t i = 0; i < spans.size();) {
            const int from = spans[i].first;
            int to = spans[i].second;
            // Overlapping or touching spans are painted as one.
            for (++i; i < spans.size() && spans[i].first <= to + 1; ++i)
                to = std::max(to, spans[i].second);
            clear(x, from - 1);
            paint(from, to);
            x = to + 1;
        }
        clear(x, inside.right());
    }
    fenceStreams();
    return set;
}

} // namespace

QRect grownDonorBox(const QRect &box, const QSize &photo)
{
    const int margin = qMax(box.width() / 3, box.height() / 3);
    return QRect(QPoint(qMax(box.left() - margin, 0), qMax(box.top() - margin, 0)),
                 QPoint(qMin(box.right() + margin, photo.width() - 1),
                        qMin(box.bottom() + margin, photo.height() - 1)));
}

std::vector<QRect> grownDonorBoxes(const std::vector<QRect> &boxes, const QSize &photo,
                                   QRect &united)
{
    std::vector<QRect> grown;
    grown.reserve(boxes.size());
    united = QRect();
    for (const QRect &box : boxes) {
        grown.push_back(grownDonorBox(box, photo));
        united |= grown.back();
    }
    return grown;
}

QRect paintDefaultDonor(const QImage &mask, const QRect &maskBounds,
                        const std::vector<QRect> &grownBoxes, const QRect &clip, QImage &donor,
                        const QRect &donorBounds)
{
    return paintBoxes(
        maskBounds, grownBoxes, clip, donor, donorBounds,
        [&mask, &donor](uchar *row, int y, int from, int to, uint value, bool donorThere) {
            return paintRun(mask, row, donor.depth(), y, from, to, value, donorThere);
        });
}

QRect paintDefaultDonor(const PixelRegion &mask, const std::vector<QRect> &grownBoxes,
                        const QRect &clip, QImage &donor, const QRect &donorBounds)
{
    const int depth = donor.depth();
    return paintBoxes(
        mask.bounds(), grownBoxes, clip, donor, donorBounds,
        [&mask, depth](uchar *row, int y, int from, int to, uint value, bool donorThere) {
            const quint64 *bits = mask.row(y);
            bool any = false;
            for (int x = from; x <= to;) {
                const int set = std::min(to + 1, mask.nextSet(bits, x));
                if (x < set) {
                    fillRun(row, depth, x, set - 1, value, donorThere);
                    any = true;
                }
                if (set > to)
                    break;
                x = std::min(to + 1, mask.nextClear(bits, set));
                if (donorThere)
                    fillRun(row, depth, set, x - 1, 0, true);
            }
            return any;
        });
}

QRect computeDefaultDonor(const QImage &mask, const QRect &maskRect, QImage &donor)
{
    MaskRegions regions;
    regions.find(mask, maskRect.isNull() ? mask.rect() : maskRect);
    QRect united;
    const std::vector<QRect> grown = grownDonorBoxes(regions.boxes(), mask.size(), united);
    paintDefaultDonor(mask, mask.rect(), grown, donor.rect(), donor, donor.rect());
    return united;
}

void removeMaskFromDonor(const QImage &mask, QImage &donor, const QRect &r)
{
    const QRect inside = r & mask.rect();
    const int depth = donor.depth();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const LayerRow maskRow(mask, y);
        uchar *row = donor.scanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (maskRow.isMaskColour(x))
                setLayerPixel(row, depth, x, 0);
        }
    }
}
