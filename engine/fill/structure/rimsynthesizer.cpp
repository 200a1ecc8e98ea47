#include "fill/structure/rimsynthesizer.h"

#include "fill/structure/patchlevel.h"
#include "runtime/workerteam.h"

#include <algorithm>
#include <climits>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

// What the bands share: which pixels are known or filled, and the source each filled one copied.
struct RimSynthesizer::Canvas {
    cv::Mat filled; // CV_8U over the level
    cv::Mat copied; // CV_32SC2 over the level, (-1, -1) where nothing was copied
};

RimSynthesizer::RimSynthesizer(const std::atomic_bool &cancel, Hole hole)
    : cancel(cancel)
    , tries(hole == Hole::Deep ? DeepTries : ThinTries)
{
}

cv::Mat RimSynthesizer::fill(PatchLevel &level, unsigned seed, WorkerTeam *team) const
{
    Canvas canvas{1 - level.hole, cv::Mat(level.height(), level.width(), CV_32SC2,
                                          cv::Scalar(-1, -1))};
    // Bands across the longer side of the hole's box.
    const cv::Rect &box = level.box;
    const bool across = box.width >= box.height;
    const int length = across ? box.width : box.height;
    const int bands = (length + BandLength - 1) / BandLength;
    const auto bandRect = [&](int band) {
        const int start = band * BandLength;
        const int size = std::min(BandLength, length - start);
        return across ? cv::Rect(box.x + start, box.y, size, box.height)
                      : cv::Rect(box.x, box.y + start, box.width, size);
    };
    for (int parity = 0; parity < 2; ++parity) {
        WorkerTeam::forEachSlice(team, (bands - parity + 1) / 2, [&](int first, int end) {
            for (int i = first; i < end; ++i)
                fillBand(level, canvas, bandRect(2 * i + parity), seed);
        });
        if (cancel.load())
            return cv::Mat();
    }
    return canvas.copied;
}

void RimSynthesizer::fillBand(PatchLevel &level, Canvas &canvas, const cv::Rect &band,
                              unsigned seed) const
{
    // Rings by chessboard distance to the pixels known or filled so far, each in reading order.
    // The rings are measured over the band and half a band on either side, which the bands of
    // the other parity hold still.
    const int margin = BandLength / 2;
    const cv::Rect around =
        cv::Rect(band.x - margin, band.y - margin, band.width + 2 * margin,
                 band.height + 2 * margin) &
        cv::Rect(0, 0, level.width(), level.height());
    cv::Mat rings;
    cv::distanceTransform(canvas.filled(around) == 0, rings, cv::DIST_C, 3, CV_32F);
    const int w = level.width();
    std::vector<std::pair<int, int>> order;
    for (int y = band.y; y < band.br().y; ++y)
        for (int x = band.x; x < band.br().x; ++x)
            if (!canvas.filled.at<uchar>(y, x))
                order.emplace_back(int(rings.at<float>(y - around.y, x - around.x)), y * w + x);
    std::sort(order.begin(), order.end());
    constexpr int C = PatchLevel::Channels;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i % 256 == 0 && cancel.load(std::memory_order_relaxed))
            return;
        const cv::Point p(order[i].second % w, order[i].second / w);
        const cv::Point s = bestSource(level, canvas, p, seed);
        const uchar *from = level.pixels.ptr<uchar>(s.y) + C * s.x;
        uchar *to = level.pixels.ptr<uchar>(p.y) + C * p.x;
        for (int k : PatchLevel::Carried)
            to[k] = from[k];
        canvas.copied.at<cv::Vec2i>(p) = cv::Vec2i(s.x, s.y);
        canvas.filled.at<uchar>(p) = 1;
    }
}

cv::Point RimSynthesizer::bestSource(const PatchLevel &level, const Canvas &canvas, cv::Point p,
                                     unsigned seed) const
{
    cv::Point best = level.sources.front();
    int cost = INT_MAX;
    const auto tryPatch = [&](int sx, int sy) {
        if (!level.isSource(sx, sy))
            return;
        const int d = level.distanceOver(canvas.filled, p.x, p.y, sx, sy, cost);
        if (d < cost) {
            cost = d;
            best = cv::Point(sx, sy);
        }
    };
    // The sources of the neighbours filled before, shifted by the step to this pixel.
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const cv::Point n(p.x + i, p.y + j);
            if ((i || j) && n.x >= 0 && n.y >= 0 && n.x < level.width() && n.y < level.height()) {
                const cv::Vec2i s = canvas.copied.at<cv::Vec2i>(n);
                if (s[0] >= 0)
                    tryPatch(s[0] - i, s[1] - j);
            }
        }
    }
    // A generator of the pixel's own, whichever band or thread fills it.
    std::minstd_rand random(seed * 2654435761u ^ unsigned(p.y * level.width() + p.x));
    std::uniform_int_distribution<int> near(-LocalReach, LocalReach);
    for (int k = 0; k < tries.near; ++k)
        tryPatch(p.x + near(random), p.y + near(random));
    std::uniform_int_distribution<int> pick(0, int(level.sources.size()) - 1);
    for (int k = 0; k < tries.anywhere; ++k) {
        const cv::Point s = level.sources[size_t(pick(random))];
        tryPatch(s.x, s.y);
    }
    // A few steps about the best one.
    for (int step = 4; step >= 1; step /= 2)
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                tryPatch(best.x + i * step, best.y + j * step);
    return best;
}
