#include "fill/structure/patchvoter.h"

#include "fill/structure/nearestfield.h"
#include "fill/structure/patchlevel.h"
#include "runtime/rowsteps.h"
#include "runtime/workerteam.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// The votes of one pixel: the voted pixel's channels and the vote's weight.
struct Votes {
    static constexpr int Most = PatchLevel::Side * PatchLevel::Side;
    const uchar *pixel[Most];
    float weight[Most];
    int count = 0;

    void add(const uchar *p, float w)
    {
        pixel[count] = p;
        weight[count] = w;
        ++count;
    }
};

constexpr int Colours[3] = {0, 1, 2};
// The colour distance (Euclidean, in levels of the first three channels) beyond which a vote
// counts as another structure; a few mean-shift steps settle on one. Narrow: the votes of nearby
// shades of one texture would still blend into a softer grain than any source shows. Broad: only
// the votes of another structure are left out.
constexpr float NarrowWidth = 3;
constexpr float BroadWidth = 20;
constexpr int ModeSteps = 3;

// Weighs the votes down by their colour's distance to the mode that the mean shift finds from the
// heaviest vote (an Epanechnikov kernel of the given width).
void keepMode(const Votes &votes, const int *colour, float width, float *kept)
{
    const int heaviest =
        int(std::max_element(votes.weight, votes.weight + votes.count) - votes.weight);
    float centre[3];
    for (int k = 0; k < 3; ++k)
        centre[k] = votes.pixel[heaviest][colour[k]];
    for (int step = 0; step < ModeSteps; ++step) {
        float sum[3] = {};
        float total = 0;
        for (int i = 0; i < votes.count; ++i) {
            float d2 = 0;
            for (int k = 0; k < 3; ++k) {
                const float d = votes.pixel[i][colour[k]] - centre[k];
                d2 += d * d;
            }
            kept[i] = votes.weight[i] * std::max(0.0f, 1 - d2 / (width * width));
            for (int k = 0; k < 3; ++k)
                sum[k] += kept[i] * votes.pixel[i][colour[k]];
            total += kept[i];
        }
        // The heaviest vote lies within its own kernel: total is never zero.
        for (int k = 0; k < 3; ++k)
            centre[k] = sum[k] / total;
    }
}

// The votes' weighted mean of the given channels, about their mode of the given width unless
// that is zero.
template <size_t N>
void blend(const Votes &votes, const int (&channels)[N], float modeWidth, float (&mean)[N])
{
    float kept[Votes::Most];
    if (modeWidth > 0)
        keepMode(votes, channels, modeWidth, kept);
    else
        std::copy_n(votes.weight, votes.count, kept);
    float sum[N] = {};
    float total = 0;
    for (int i = 0; i < votes.count; ++i) {
        for (size_t k = 0; k < N; ++k)
            sum[k] += kept[i] * votes.pixel[i][channels[k]];
        total += kept[i];
    }
    for (size_t k = 0; k < N; ++k)
        mean[k] = sum[k] / total;
}

template <size_t N> void write(const float (&mean)[N], const int (&channels)[N], uchar *to)
{
    for (size_t k = 0; k < N; ++k)
        to[channels[k]] = cv::saturate_cast<uchar>(mean[k]);
}

// For every target of the level, the weight its distance sums over: known pixels count
// KnownWeight times a hole pixel, pixels outside the level not at all.
cv::Mat patchWeights(const PatchLevel &level)
{
    constexpr int r = PatchLevel::Radius;
    const cv::Rect &box = level.box;
    const cv::Rect around = cv::Rect(box.x - r, box.y - r, box.width + 2 * r, box.height + 2 * r) &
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

PatchVoter::PatchVoter(const PatchLevel &level, const NearestField &field, double depthBase,
                       Blend blend)
    : level(level)
    , field(field)
    , weights(level.box.size(), CV_32F, cv::Scalar(0))
    , modeWidth(blend == Blend::Mode ? NarrowWidth : blend == Blend::BroadMode ? BroadWidth : 0)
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
    // Where nearly every patch matches exactly, a spread of one level over a whole patch.
    const float least = 1.0f / (PatchLevel::Side * PatchLevel::Side);
    const float spread = 2 * std::max(least, sorted.empty() ? 1 : *quartile);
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
            visit(s.x + ox, s.y + oy, weights.at<float>(cy, cx) * depthFactor[deeper] + 1e-12f,
                  ox, oy);
        }
    }
}

bool PatchVoter::vote(PatchLevel &level, WorkerTeam *team, const std::atomic_bool &cancel) const
{
    const cv::Rect &box = level.box;
    constexpr int C = PatchLevel::Channels;
    // Votes come from source patches, which lie on donor pixels only: the hole can be rewritten
    // in place.
    return RowSteps::run(team, box.height, box.width, cancel, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                if (!level.isHole(bx + box.x, by + box.y))
                    continue;
                Votes votes;
                gather(bx, by, [&](int sx, int sy, float w, int, int) {
                    votes.add(level.pixels.ptr<uchar>(sy) + C * sx, w);
                });
                float mean[std::size(PatchLevel::Carried)];
                blend(votes, PatchLevel::Carried, modeWidth, mean);
                write(mean, PatchLevel::Carried,
                      level.pixels.ptr<uchar>(by + box.y) + C * (bx + box.x));
            }
        }
    });
}

bool PatchVoter::voteColours(cv::Mat &bgr, const cv::Rect &keep, WorkerTeam *team,
                             const std::atomic_bool &cancel) const
{
    const cv::Rect &box = level.box;
    return RowSteps::run(team, box.height, box.width, cancel, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                const cv::Point p(bx + box.x, by + box.y);
                if (!level.isHole(p.x, p.y) || !keep.contains(p))
                    continue;
                float mean[3];
                voteAt(bgr, bx, by, mean);
                write(mean, Colours, bgr.ptr<uchar>(p.y) + 3 * p.x);
            }
        }
    });
}

void PatchVoter::rimSteps(const cv::Mat &bgr, float tolerance, cv::Mat &steps, cv::Mat &trust,
                          WorkerTeam *team) const
{
    const cv::Rect &box = level.box;
    steps = cv::Mat::zeros(box.size(), CV_32FC3);
    trust = cv::Mat::zeros(box.size(), CV_32F);
    WorkerTeam::forEachSlice(team, box.height, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                const cv::Point p(bx + box.x, by + box.y);
                if (!level.isTarget(bx, by) || !level.donor.ptr<uchar>(p.y)[p.x])
                    continue;
                float mean[3];
                voteAt(bgr, bx, by, mean);
                const uchar *own = bgr.ptr<uchar>(p.y) + 3 * p.x;
                cv::Vec3f &step = steps.at<cv::Vec3f>(by, bx);
                float largest = 0;
                for (int k = 0; k < 3; ++k) {
                    step[k] = own[k] - mean[k];
                    largest = std::max(largest, std::abs(step[k]));
                }
                trust.at<float>(by, bx) = std::max(0.0f, 1 - largest / tolerance);
            }
        }
    });
}

void PatchVoter::sourceSteps(const cv::Mat &bgr, cv::Mat &across, cv::Mat &down,
                             WorkerTeam *team) const
{
    const cv::Rect &box = level.box;
    const cv::Scalar none = cv::Scalar::all(std::numeric_limits<float>::quiet_NaN());
    across = cv::Mat(box.size(), CV_32FC3, none);
    down = cv::Mat(box.size(), CV_32FC3, none);
    const size_t row = bgr.step1();
    WorkerTeam::forEachSlice(team, box.height, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                const int x = bx + box.x;
                const int y = by + box.y;
                const bool hole = level.isHole(x, y);
                const bool right = x + 1 < level.width() && (hole || level.isHole(x + 1, y));
                const bool below = y + 1 < level.height() && (hole || level.isHole(x, y + 1));
                if (!right && !below)
                    continue;
                const uchar *own = bgr.ptr<uchar>(y) + 3 * x;
                // Across, then down: the nearest source step so far and how far it is off.
                float nearest[2][3] = {};
                float off[2] = {std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::max()};
                gather(bx, by, [&](int sx, int sy, float, int ox, int oy) {
                    const uchar *from = bgr.ptr<uchar>(sy) + 3 * sx;
                    const int offsets[2] = {ox, oy};
                    const size_t next[2] = {3, row};
                    for (int d = 0; d < 2; ++d) {
                        // The neighbour must lie in the same source patch.
                        if (offsets[d] >= PatchLevel::Radius || !(d == 0 ? right : below))
                            continue;
                        float step[3];
                        float apart = 0;
                        for (int k = 0; k < 3; ++k) {
                            step[k] = float(from[next[d] + k]) - float(from[k]);
                            apart += std::abs(step[k] - (float(own[next[d] + k]) - float(own[k])));
                        }
                        if (apart < off[d]) {
                            off[d] = apart;
                            std::copy_n(step, 3, nearest[d]);
                        }
                    }
                });
                cv::Mat *steps[2] = {&across, &down};
                for (int d = 0; d < 2; ++d)
                    if (off[d] < std::numeric_limits<float>::max())
                        steps[d]->at<cv::Vec3f>(by, bx) =
                            cv::Vec3f(nearest[d][0], nearest[d][1], nearest[d][2]);
            }
        }
    });
}

void PatchVoter::voteAt(const cv::Mat &bgr, int bx, int by, float (&mean)[3]) const
{
    Votes votes;
    gather(bx, by,
           [&](int sx, int sy, float w, int, int) { votes.add(bgr.ptr<uchar>(sy) + 3 * sx, w); });
    blend(votes, Colours, modeWidth, mean);
}
