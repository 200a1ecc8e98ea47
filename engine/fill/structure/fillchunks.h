#ifndef FILLCHUNKS_H
#define FILLCHUNKS_H

#include <QRect>
#include <QSize>
#include <opencv2/core.hpp>
#include <vector>

// A piece of the structure fill: the hole pixels inside core are filled from the photo inside
// crop.
struct FillChunk {
    cv::Rect crop;
    cv::Rect core;
};

// Splits the fill into chunks along the mask, so that the work and its memory follow the mask and
// not its bounds. A region of the mask is one chunk, cropped to its default donor box (its bounds
// grown by a third), unless it is long and thin for its depth, like a wire across the photo: then
// it is cut into square tiles of sixteen times its depth (at least 512 pixels), each cropped to
// the tile grown by a third, within the region's donor box. When the donor area reaches beyond
// the regions' donor boxes (a donor painted by hand), every crop takes in the donor's bounds.
class FillChunks {
public:
    // The chunks of the hole pending (one byte a pixel of the photo, set when not zero) for the
    // mask regions' boxes, in a fixed order.
    static std::vector<FillChunk> plan(const cv::Mat &pending, const std::vector<QRect> &regions,
                                       const QRect &donorRect);

    // One chunk for whatever the plan's chunks left of the hole: its bounds, cropped to their
    // donor box and the donor's bounds.
    static FillChunk leftOver(const cv::Mat &pending, const QRect &donorRect);

    // The end of the wave that starts at chunk first: the chunks after it, in turn, as long as
    // none reads or writes the pixels of another one of the wave (a chunk reads its crop and
    // writes its core) and their crops together hold at most budget pixels (or the first one
    // alone holds more). Filled side by side, they give what they give one after the other.
    static size_t wave(const std::vector<FillChunk> &chunks, size_t first, double budget);

    // The greatest distance from a pixel of the hole inside box to a pixel outside it, measured
    // on a reduced copy of at most about a megapixel.
    static int holeDepth(const cv::Mat &pending, const cv::Rect &box);

private:
    static void addTiles(const cv::Rect &region, const cv::Rect &donorBox, int tile,
                         const cv::Rect &extra, std::vector<FillChunk> &chunks);
};

#endif // FILLCHUNKS_H
