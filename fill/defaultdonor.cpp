/*
 * Builds the default donor layer from a mask. Each masked region's bounding box is grown by about
 * a third of its larger side, and the donor is set inside the grown boxes but 0 elsewhere and
 * under mask pixels. computeDefaultDonor finds the regions, grows their boxes and repaints the
 * whole layer, while paintDefaultDonor can repaint a clip alone from boxes already grown.
 * removeMaskFromDonor only clears donor pixels that the mask covers. Mask and donor share one
 * coordinate system throughout.
 */
#include "defaultdonor.h"

#include "layerrow.h"
#include "maskregions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void clearRun(uchar *row, int depth, int from, int to)
{
    // Both ends are inclusive, so an empty run arrives as to == from - 1, as when a span starts at
    // the left edge or ends at the right one.
    if (from > to)
        return;
    if (depth == 32)
        std::fill(reinterpret_cast<quint32 *>(row) + from,
                  reinterpret_cast<quint32 *>(row) + to + 1, 0u);
    else
        std::memset(row + from, 0, size_t(to - from + 1));
}

// Sets the donor pixels from..to of row y to value, or to 0 under painted mask pixels.
void paintRun(const QImage &mask, QImage &donor, int y, int from, int to, uint value)
{
    uchar *row = donor.scanLine(y);
    if (mask.depth() == 32 && donor.depth() == 32) {
        const quint32 *painted = reinterpret_cast<const quint32 *>(mask.constScanLine(y));
        quint32 *words = reinterpret_cast<quint32 *>(row);
        for (int x = from; x <= to; ++x)
            words[x] = painted[x] == 0xFFFF0000u ? 0u : value;
        return;
    }
    const LayerRow maskRow(mask, y);
    const int depth = donor.depth();
    for (int x = from; x <= to; ++x)
        setLayerPixel(row, depth, x, maskRow.isMaskColour(x) ? 0u : value);
}

} // namespace

QRect grownDonorBox(const QRect &box, const QSize &photo)
{
    // The larger third goes on all four sides before clipping: a 30 x 12 box at (5, 40) in a 100 x
    // 100 photo gets margin 10 and covers columns 0 to 44, rows 30 to 61.
    const int margin = qMax(box.width() / 3, box.height() / 3);
    return QRect(QPoint(qMax(box.left() - margin, 0), qMax(box.top() - margin, 0)),
                 QPoint(qMin(box.right() + margin, photo.width() - 1),
                        qMin(box.bottom() + margin, photo.height() - 1)));
}

// Writes every pixel of clip once: the donor value inside the boxes, 0 outside them and under
// painted mask pixels, as filling each box and then clearing its mask pixels would.
void paintDefaultDonor(const QImage &mask, const std::vector<QRect> &grownBoxes, const QRect &clip,
                       QImage &donor)
{
    const QRect inside = clip & donor.rect();
    if (inside.isEmpty())
        return;
    // Clipped boxes keep every span within inside, so no run below leaves the row.
    std::vector<QRect> boxes;
    for (const QRect &box : grownBoxes) {
        if (box.intersects(inside))
            boxes.push_back(box & inside);
    }
    // With the tops in order, one forward index is enough to activate boxes as y grows.
    std::sort(boxes.begin(), boxes.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    const uint value = layerSetValue(donor, 0xFF00FF00u);
    const int depth = donor.depth();
    std::vector<QRect> active;
    std::vector<std::pair<int, int>> spans;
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
        uchar *row = donor.scanLine(y);
        int x = inside.left();
        // For columns 0 to 15 and spans 2-5, 6-9 and 12-14, this clears 0-1, paints 2-9, clears
        // 10-11 and paints 12-14; column 15 is cleared after the loop.
        for (size_t i = 0; i < spans.size();) {
            const int from = spans[i].first;
            int to = spans[i].second;
            // Overlapping or touching spans are painted as one.
            for (++i; i < spans.size() && spans[i].first <= to + 1; ++i)
                to = std::max(to, spans[i].second);
            clearRun(row, depth, x, from - 1);
            paintRun(mask, donor, y, from, to, value);
            x = to + 1;
        }
        clearRun(row, depth, x, inside.right());
    }
}

QRect computeDefaultDonor(const QImage &mask, const QRect &maskRect, QImage &donor)
{
    MaskRegions regions;
    regions.find(mask, maskRect.isNull() ? mask.rect() : maskRect);
    std::vector<QRect> grown;
    grown.reserve(regions.boxes().size());
    QRect united;
    for (const QRect &box : regions.boxes()) {
        grown.push_back(grownDonorBox(box, mask.size()));
        united |= grown.back();
    }
    // Runs even without regions: the donor is then cleared throughout and the null rectangle
    // returned.
    paintDefaultDonor(mask, grown, donor.rect(), donor);
    return united;
}

void removeMaskFromDonor(const QImage &mask, QImage &donor, const QRect &r)
{
    // Clipped to the mask alone, so the donor must cover this area too.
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
