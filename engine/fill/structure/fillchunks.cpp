/*
 * Splits the hole into chunks, each pairing a core, the part to fill, with a crop, the wider area
 * around it that includes donor pixels. Planning makes one chunk per region or, where a region is
 * large for its depth, a grid of tiles whose cores don't overlap. The resulting list is then cut
 * into runs of consecutive chunks that don't reach into each other's cores. A separate chunk can
 * be made from whatever is still pending, and no state is kept between calls.
 */
#include "fill/structure/fillchunks.h"

#include "mask/defaultdonor.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

cv::Rect toRect(const QRect &r)
{
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

cv::Rect grownBy(const cv::Rect &r, int margin)
{
    return cv::Rect(r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin);
}

// The smallest rectangle holding both; an empty one adds nothing.
cv::Rect united(const cv::Rect &a, const cv::Rect &b)
{
    return b.empty() ? a : a | b;
}

} // namespace

std::vector<FillChunk> FillChunks::plan(const cv::Mat &pending, const std::vector<QRect> &regions,
                                        const QRect &donorRect)
{
    const QSize photo(pending.cols, pending.rows);
    QRect donorBoxes;
    for (const QRect &region : regions)
        donorBoxes |= grownDonorBox(region, photo);
    donorBoxes = donorBoxes.adjusted(-1, -1, 1, 1);
    // Only a donor area reaching outside the regions' own boxes, as one painted far away can, is
    // added to every crop.
    const cv::Rect extra = donorBoxes.contains(donorRect) ? cv::Rect() : toRect(donorRect);

    std::vector<FillChunk> chunks;
    for (const QRect &found : regions) {
        // The regions' scan leaves out the outermost rows and columns of its crop.
        const QRect box = found.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), photo);
        const cv::Rect region = toRect(box);
        const cv::Rect donorBox = toRect(grownDonorBox(box, photo));
        // The tile follows the hole's depth: a depth of 50 gives tiles of 800, and anything up to
        // 32 stays at 512.
        const int tile = std::max(512, 16 * holeDepth(pending, region));
        if (region.width <= tile && region.height <= tile)
            chunks.push_back({united(donorBox, extra), region});
        else
            addTiles(region, donorBox, tile, extra, chunks);
    }
    return chunks;
}

FillChunk FillChunks::leftOver(const cv::Mat &pending, const QRect &donorRect)
{
    const cv::Rect bounds = cv::boundingRect(pending);
    const QRect box(bounds.x, bounds.y, bounds.width, bounds.height);
    const QSize photo(pending.cols, pending.rows);
    return {toRect(grownDonorBox(box, photo) | donorRect), bounds};
}

void FillChunks::addTiles(const cv::Rect &region, const cv::Rect &donorBox, int tile,
                          const cv::Rect &extra, std::vector<FillChunk> &chunks)
{
    for (int y = region.y; y < region.y + region.height; y += tile) {
        for (int x = region.x; x < region.x + region.width; x += tile) {
            // Clipping shortens the last tile: a region 1200 wide with tiles of 512 gets cores
            // 512, 512 and 176 wide.
            const cv::Rect core = cv::Rect(x, y, tile, tile) & region;
            const cv::Rect crop = grownBy(core, tile / 3) & donorBox;
            chunks.push_back({united(crop, extra), core});
        }
    }
}

// Returns the end (exclusive) of the run starting at first, which must be a valid index. The first
// chunk is taken even when it alone exceeds the budget, so a caller looping over waves always
// advances.
size_t FillChunks::wave(const std::vector<FillChunk> &chunks, size_t first, double budget)
{
    const auto touch = [](const FillChunk &a, const FillChunk &b) {
        // Crops may overlap each other; a crop overlapping another chunk's core ends the run.
        return (a.crop & b.core).area() > 0 || (b.crop & a.core).area() > 0;
    };
    double pixels = chunks[first].crop.area();
    size_t end = first + 1;
    for (; end < chunks.size(); ++end) {
        pixels += chunks[end].crop.area();
        if (pixels > budget)
            break;
        const auto begin = chunks.begin() + std::ptrdiff_t(first);
        const auto stop = chunks.begin() + std::ptrdiff_t(end);
        if (std::any_of(begin, stop, [&](const FillChunk &c) { return touch(c, chunks[end]); }))
            break;
    }
    return end;
}

int FillChunks::holeDepth(const cv::Mat &pending, const cv::Rect &box)
{
    // Boxes above a million pixels are reduced: 3000 x 2000 gives factor 3, hence 1000 x 667.
    const int factor = std::max(1, int(std::ceil(std::sqrt(double(box.area()) / 1e6))));
    // A reduced pixel is outside the hole when any of its pixels is; the border is outside.
    const int w = (box.width + factor - 1) / factor;
    const int h = (box.height + factor - 1) / factor;
    cv::Mat inside(h + 2, w + 2, CV_8U, cv::Scalar(0));
    cv::Mat(inside, cv::Rect(1, 1, w, h)).setTo(1);
    for (int y = 0; y < box.height; ++y) {
        const uchar *row = pending.ptr<uchar>(box.y + y) + box.x;
        uchar *reduced = inside.ptr<uchar>(1 + y / factor) + 1;
        for (int x = 0; x < box.width; ++x)
            if (!row[x])
                reduced[x / factor] = 0;
    }
    cv::Mat distances;
    cv::distanceTransform(inside, distances, cv::DIST_L2, 3, CV_32F);
    double deepest = 0;
    cv::minMaxLoc(distances, nullptr, &deepest);
    return int(deepest * factor);
}
