/*
 * Collects the masked runs of a layer row by row into a region, which is then grown, and
 * separately writes a region back into a layer; reading only fills the region, so growth never
 * feeds on pixels it has just painted.
 */
#include "mask/maskgrowth.h"

#include "mask/layercolours.h"
#include "mask/wordruns.h"

#include <algorithm>
#include <cstring>

namespace {

// The runs of masked pixels in row y of bounds, added to region.
void addMaskedRuns(const QImage &layer, int y, const QRect &bounds, PixelRegion &region)
{
    const int end = bounds.right() + 1;
    if (layer.depth() == 32) {
        const auto *words = reinterpret_cast<const quint32 *>(layer.constScanLine(y));
        // With words 0, 0, other, mask, mask from column 0, x goes to 2, then 3, then the run 3..4
        // is added; the single step past the other word keeps the loop from stalling.
        for (int x = bounds.left(); x < end;) {
            const int start = wordRunEnd(words, x, end, 0u);
            const int runEnd = wordRunEnd(words, start, end, maskColour);
            if (runEnd > start)
                region.addRun(y, start, runEnd - 1);
            // Any other word is no mask pixel.
            x = runEnd > x ? runEnd : x + 1;
        }
        return;
    }
    const uchar *bytes = layer.constScanLine(y);
    for (int x = bounds.left(); x < end;) {
        const uchar *set = std::find_if(bytes + x, bytes + end, [](uchar b) { return b != 0; });
        const uchar *clear = std::find(set, bytes + end, uchar(0));
        // Zeros up to the end leave both pointers there, and no run is added.
        if (set < clear)
            region.addRun(y, int(set - bytes), int(clear - bytes) - 1);
        x = int(clear - bytes);
    }
}

} // namespace

PixelRegion grownMask(const QImage &layer, const QRect &bounds, int pixels)
{
    PixelRegion masked(layer.width(), layer.height());
    // Where the two do not meet, the result is empty and no row is read.
    const QRect inside = bounds & layer.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        addMaskedRuns(layer, y, inside, masked);
    // A count of 40 grows by 32, a negative one by 0.
    return masked.grown(std::clamp(pixels, 0, maxMaskGrowth));
}

void paintMask(QImage &layer, const PixelRegion &region)
{
    const bool words = layer.depth() == 32;
    // Run ends are inclusive, hence the + 1 in both lengths; x1 = 3, x2 = 5 sets three pixels.
    region.forEachRun([&layer, words](int y, int x1, int x2) {
        if (words)
            fillWords(reinterpret_cast<quint32 *>(layer.scanLine(y)) + x1, x2 - x1 + 1, maskColour);
        else
            std::memset(layer.scanLine(y) + x1, 255, size_t(x2 - x1 + 1));
    });
}
