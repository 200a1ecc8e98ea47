#include "fill/structure/patchvoter.h"

#include "fill/structure/nearestfield.h"
#include "fill/structure/patchlevel.h"
#include "runtime/workerteam.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// For every target of the level, the weight its distance sums over: known pixels count
// KnownWeight times a hole pixel, pixels outside the level not at all.
cv::Mat patchWeights(const PatchLevel &level)
{
    constexpr int r = PatchLevel::Radius;
    const cv::Rect &box = level.box;
    const cv::Rect around =
        cv::Rect(box.x - r, box.y - r, box.width + 2 * r, box.height + 2 * r) &
        cv::Rect(0, 0, level.width(), level.height());
    cv::Mat each;
    level.hole(around).convertTo(each, CV_32F, 1 - PatchLevel::KnownWeight,
                                 PatchLevel::KnownWeight);
    cv::Mat sums;
    cv::boxFilter(each, sums, CV_32F, cv::Size(PatchLevel::Side, PatchLevel::Side),
                  cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
    return sums(box - around.tl());
}

} // namespace

PatchVoter::PatchVoter(const PatchLevel &level, const NearestField &field, double depthBase)
    : level(level)
    , field(field)
    , weights(level.box.size(), CV_32F, cv::Scalar(0))
{
    // Distances per unit of weight: a patch on the rim sums its many known pixels six times over,
    // and would otherwise lose the vote to the patches deeper in the hole that the rim must steer.
    const cv::Rect &box = level.box;
    const cv::Mat sums = patchWeights(level);
    cv::Mat costs(box.size(), CV_32F, cv::Scalar(0));
    std::vector<float> sorted;
    for (int by = 0; by < box.height; ++by) {
        for (int bx = 0; bx < box.width; ++bx) {
            if (!level.isTarget(bx, by))
                continue;
            costs.at<float>(by, bx) = float(field.costAt(bx, by)) / sums.at<float>(by, bx);
            sorted.push_back(costs.at<float>(by, bx));
        }
    }
    const auto quartile = sorted.begin() + std::ptrdiff_t(sorted.size() * 3 / 4);
    std::nth_element(sorted.begin(), quartile, sorted.end());
    const float spread = 2 * std::max(1.0f / (PatchLevel::Side * PatchLevel::Side), sorted.empty() ? 1 : *quartile);
    for (int by = 0; by < box.height; ++by)
        for (int bx = 0; bx < box.width; ++bx)
            if (level.isTarget(bx, by))
                weights.at<float>(by, bx) = std::exp(-costs.at<float>(by, bx) / spread);
    for (int k = 0; k < 64; ++k)
        depthFactor[k] = float(std::pow(depthBase, 32 - k));
}

template <class Visit> void PatchVoter::gather(int bx, int by, const Visit &visit) const
{
    const cv::Rect &box = level.box;
    const int depth = level.depth.at<short>(by, bx);
    constexpr int r = PatchLevel::Radius;
    for (int oy = -r; oy <= r; ++oy) {
        const int cy = by - oy;
        if (cy < 0 || cy >= box.height)
            continue;
        for (int ox = -r; ox <= r; ++ox) {
            const int cx = bx - ox;
            if (cx < 0 || cx >= box.width || !level.isTarget(cx, cy))
                continue;
            const cv::Point s = field.sourceAt(cx, cy);
            const int deeper = std::clamp(level.depth.at<short>(cy, cx) - depth + 32, 0, 63);
            // A tiny floor keeps a pixel whose every vote is far off from dividing by zero.
            visit(s.x + ox, s.y + oy, weights.at<float>(cy, cx) * depthFactor[deeper] + 1e-12f);
        }
    }
}

void PatchVoter::vote(PatchLevel &level, WorkerTeam *team) const
{
    const cv::Rect &box = level.box;
    constexpr int C = PatchLevel::Channels;
    // Votes come from source patches, which lie on donor pixels only: the hole can be rewritten
    // in place.
    WorkerTeam::forEachSlice(team, box.height, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                if (!level.isHole(bx + box.x, by + box.y))
                    continue;
                float sum[C] = {};
                float total = 0;
                gather(bx, by, [&](int sx, int sy, float w) {
                    const uchar *p = level.pixels.ptr<uchar>(sy) + C * sx;
                    for (int k : PatchLevel::Carried)
                        sum[k] += w * p[k];
                    total += w;
                });
                uchar *to = level.pixels.ptr<uchar>(by + box.y) + C * (bx + box.x);
                for (int k : PatchLevel::Carried)
                    to[k] = cv::saturate_cast<uchar>(sum[k] / total);
            }
        }
    });
}

void PatchVoter::voteColours(cv::Mat &bgr, const cv::Rect &keep, WorkerTeam *team) const
{
    const cv::Rect &box = level.box;
    WorkerTeam::forEachSlice(team, box.height, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                const cv::Point p(bx + box.x, by + box.y);
                if (!level.isHole(p.x, p.y) || !keep.contains(p))
                    continue;
                float sum[3] = {};
                float total = 0;
                gather(bx, by, [&](int sx, int sy, float w) {
                    const uchar *c = bgr.ptr<uchar>(sy) + 3 * sx;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += w * c[k];
                    total += w;
                });
                uchar *to = bgr.ptr<uchar>(p.y) + 3 * p.x;
                for (int k = 0; k < 3; ++k)
                    to[k] = cv::saturate_cast<uchar>(sum[k] / total);
            }
        }
    });
}
