#include "fill/structure/rimsynthesizer.h"

#include "fill/structure/patchlevel.h"

#include <algorithm>
#include <climits>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

RimSynthesizer::RimSynthesizer(const std::atomic_bool &cancel)
    : cancel(cancel)
{
}

cv::Mat RimSynthesizer::fill(PatchLevel &level, unsigned seed) const
{
    const int w = level.width();
    cv::Mat filled = 1 - level.hole;
    cv::Mat copied(level.height(), w, CV_32SC2, cv::Scalar(-1, -1));
    // Rings by chessboard distance to the known pixels, each in reading order.
    cv::Mat rings;
    cv::distanceTransform(level.hole, rings, cv::DIST_C, 3, CV_32F);
    std::vector<std::pair<int, int>> order;
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < w; ++x)
            if (level.isHole(x, y))
                order.emplace_back(int(rings.at<float>(y, x)), y * w + x);
    std::sort(order.begin(), order.end());
    constexpr int C = PatchLevel::Channels;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i % 256 == 0 && cancel.load(std::memory_order_relaxed))
            return cv::Mat();
        const cv::Point p(order[i].second % w, order[i].second / w);
        const cv::Point s = bestSource(level, filled, copied, p, seed + unsigned(i));
        const uchar *from = level.pixels.ptr<uchar>(s.y) + C * s.x;
        uchar *to = level.pixels.ptr<uchar>(p.y) + C * p.x;
        for (int k : PatchLevel::Carried)
            to[k] = from[k];
        copied.at<cv::Vec2i>(p) = cv::Vec2i(s.x, s.y);
        filled.at<uchar>(p) = 1;
    }
    return copied;
}

cv::Point RimSynthesizer::bestSource(const PatchLevel &level, const cv::Mat &filled,
                                     const cv::Mat &copied, cv::Point p, unsigned seed) const
{
    cv::Point best = level.sources.front();
    int cost = INT_MAX;
    const auto tryPatch = [&](int sx, int sy) {
        if (!level.isSource(sx, sy))
            return;
        const int d = level.distanceOver(filled, p.x, p.y, sx, sy, cost);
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
                const cv::Vec2i s = copied.at<cv::Vec2i>(n);
                if (s[0] >= 0)
                    tryPatch(s[0] - i, s[1] - j);
            }
        }
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, int(level.sources.size()) - 1);
    for (int k = 0; k < RandomTries; ++k) {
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
