#include "mask/regiongrower.h"

#include <algorithm>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Whether every colour channel of c differs from the seed's by no more than limit.
inline bool accepted(QRgb c, QRgb seed, int limit)
{
    return std::max({std::abs(qRed(seed) - qRed(c)), std::abs(qGreen(seed) - qGreen(c)),
                     std::abs(qBlue(seed) - qBlue(c))}) <= limit;
}

// Sets the bits of the accepted pixels of a row of the photo in bits, which are clear.
void testRow(const QRgb *pixels, int width, QRgb seed, int limit, quint64 *bits)
{
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time: the byte differences in both directions, saturated, give the
    // distance of each channel; alpha is masked out, and a pixel is accepted when no channel
    // exceeds the limit.
    const __m128i seeds = _mm_set1_epi32(int(seed));
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const __m128i limits = _mm_set1_epi8(char(limit));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + x));
        const __m128i distance =
            _mm_and_si128(_mm_or_si128(_mm_subs_epu8(p, seeds), _mm_subs_epu8(seeds, p)), colour);
        const __m128i within = _mm_cmpeq_epi32(_mm_subs_epu8(distance, limits), zero);
        const int four = _mm_movemask_ps(_mm_castsi128_ps(within));
        bits[x / 64] |= quint64(four) << (x % 64);
    }
#endif
    for (; x < width; ++x)
        bits[x / 64] |= quint64(accepted(pixels[x], seed, limit)) << (x % 64);
}

} // namespace

RegionGrower::RegionGrower(const QImage &photo, QRgb seedColour, int limit)
    : photoBits(photo.constBits())
    , photoStride(size_t(photo.bytesPerLine()))
    , width(photo.width())
    , height(photo.height())
    , seedColour(seedColour)
    , limit(limit)
    , open(width, height)
    , tested(size_t(height))
    , taken(width, height)
{
}

PixelRegion RegionGrower::region(const QImage &photo, const QPoint &seed, QRgb seedColour,
                                 int limit)
{
    if (photo.depth() != 32 || !photo.rect().contains(seed) || limit < 0)
        return PixelRegion();
    RegionGrower grower(photo, seedColour, limit);
    if (grower.openRow(seed.y())[seed.x() / 64] >> (seed.x() % 64) & 1u)
        grower.takeSpan(seed.x(), seed.y());
    while (!grower.pending.empty()) {
        const Span span = grower.pending.back();
        grower.pending.pop_back();
        for (int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= grower.height)
                continue;
            const quint64 *bits = grower.openRow(y);
            for (int x = grower.open.nextSet(bits, span.x1); x <= span.x2;
                 x = grower.open.nextSet(bits, x + 1))
                x = grower.takeSpan(x, y);
        }
    }
    return std::move(grower.taken);
}

std::vector<RegionGrower::Span> RegionGrower::grow(const QImage &photo, const QPoint &seed,
                                                   QRgb seedColour, int limit)
{
    std::vector<Span> spans;
    region(photo, seed, seedColour, limit).forEachRun([&spans](int y, int x1, int x2) {
        spans.push_back({x1, x2, y});
    });
    return spans;
}

quint64 *RegionGrower::openRow(int y)
{
    quint64 *bits = open.row(y);
    if (!tested[size_t(y)]) {
        tested[size_t(y)] = true;
        // Every channel difference is at most 255: no need to look.
        if (limit >= 255)
            open.addRun(y, 0, width - 1);
        else
            testRow(reinterpret_cast<const QRgb *>(photoBits + size_t(y) * photoStride), width,
                    seedColour, limit, bits);
    }
    return bits;
}

int RegionGrower::takeSpan(int x, int y)
{
    quint64 *bits = open.row(y);
    const int left = PixelRegion::previousClear(bits, x) + 1;
    const int right = open.nextClear(bits, x) - 1;
    PixelRegion::clearRun(bits, left, right);
    taken.addRun(y, left, right);
    pending.push_back({left, right, y});
    return right;
}
