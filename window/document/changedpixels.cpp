/*
 * Finds where two images differ as horizontal runs and keeps them in a bitmap allocated by the
 * first add that has runs; if that allocation fails, the map stays unknown until the next reset.
 */
#include "document/changedpixels.h"

#include <new>

void ChangedPixels::reset(const QSize &size)
{
    area = size;
    bits.reset();
    known = true;
}

ChangedPixels::Runs ChangedPixels::fresh(const QImage &before, const QImage &after,
                                         const QRect &r) const
{
    Runs runs;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        int start = -1;
        // Goes one column past r, where nothing counts, to close a run that reaches the right
        // edge: with r spanning 2 to 5 and changes at 4 and 5, x = 6 stores {y, 4, 5}.
        for (int x = r.left(); x <= r.right() + 1; ++x) {
            const bool counts =
                x <= r.right() && was[x] != is[x] && !(bits && bits->contains(x, y));
            if (counts && start < 0) {
                start = x;
            } else if (!counts && start >= 0) {
                runs.push_back({y, start, x - 1});
                start = -1;
            }
        }
    }
    return runs;
}

void ChangedPixels::add(const Runs &runs)
{
    if (runs.empty() || !known)
        return;
    if (!bits) {
        try {
            bits = std::make_unique<PixelRegion>(area.width(), area.height());
        } catch (const std::bad_alloc &) {
            known = false;
            return;
        }
    }
    for (const Run &run : runs)
        bits->addRun(run.y, run.x1, run.x2);
}

void ChangedPixels::remove(const Runs &runs)
{
    if (!bits)
        return;
    // Runs from fresh() leave out pixels already in the map, so clearing them keeps what earlier
    // steps marked.
    for (const Run &run : runs)
        PixelRegion::clearRun(bits->row(run.y), run.x1, run.x2);
}

const PixelRegion *ChangedPixels::region() const
{
    if (!known)
        return nullptr;
    return bits ? bits.get() : &none;
}
