/*
 * Collects the horizontal runs of pixels close to a seed colour that connect to the seed. grow
 * takes the run through the seed, then pops runs off the pending stack and tries the rows directly
 * above and below each. takeSpan widens an accepted pixel to its whole run and queues it, while
 * testPixel marks every pixel it looks at, which makes the search end.
 */
#include "fill/regiongrower.h"

#include <algorithm>
#include <cstdlib>

RegionGrower::RegionGrower(const QImage &photo, QRgb seedColour, int limit)
    : photoBits(photo.constBits())
    , photoStride(size_t(photo.bytesPerLine()))
    , width(photo.width())
    , height(photo.height())
    , seedColour(seedColour)
    , limit(limit)
    , visited(std::make_unique<quint8[]>(size_t(width) * size_t(height)))
{
}

std::vector<RegionGrower::Span> RegionGrower::grow(const QImage &photo, const QPoint &seed,
                                                   QRgb seedColour, int limit)
{
    if (photo.depth() != 32 || !photo.rect().contains(seed) || limit < 0)
        return {};
    RegionGrower grower(photo, seedColour, limit);
    grower.takeSpan(seed.x(), seed.y());
    while (!grower.pending.empty()) {
        // Copied before the pop, because takeSpan pushes onto pending and may move its storage.
        const Span span = grower.pending.back();
        grower.pending.pop_back();
        for (int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= grower.height)
                continue;
            // Most neighbours were tested already; skip those without a call.
            const quint8 *seen = &grower.visited[size_t(y) * size_t(grower.width)];
            // A run taken here marks its pixels, so the rest of it is skipped as x advances.
            for (int x = span.x1; x <= span.x2; ++x) {
                if (!seen[x])
                    grower.takeSpan(x, y);
            }
        }
    }
    return std::move(grower.found);
}

void RegionGrower::takeSpan(int x, int y)
{
    if (!testPixel(x, y))
        return;
    int l = x;
    while (l - 1 >= 0 && testPixel(l - 1, y))
        --l;
    int r = x;
    while (r + 1 < width && testPixel(r + 1, y))
        ++r;
    found.push_back({l, r, y});
    pending.push_back({l, r, y});
}

bool RegionGrower::testPixel(int x, int y)
{
    quint8 &seen = visited[size_t(y) * size_t(width) + size_t(x)];
    if (seen)
        return false;
    // Marked before the verdict, so rejected pixels are not tested again either.
    seen = 1;
    const QRgb c = reinterpret_cast<const QRgb *>(photoBits + size_t(y) * photoStride)[x];
    // The largest channel difference decides: from (100, 100, 100) with limit 10, (108, 95, 110)
    // passes and (100, 100, 111) fails.
    const int d =
        std::max({std::abs(qRed(seedColour) - qRed(c)), std::abs(qGreen(seedColour) - qGreen(c)),
                  std::abs(qBlue(seedColour) - qBlue(c))});
    return d <= limit;
}
