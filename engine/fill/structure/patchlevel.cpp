/*
 * Makes one level of the image pyramid and measures how alike two of its patches are. build fills
 * the level from the photo, halve from the next finer level; both then derive guide slopes and
 * texture from the finished pixels and end in finish, which lists the sources and maps the
 * targets. guessFrom can afterwards put first values into the hole from a coarser level. The
 * distances read the pixels as they are at the time, so a sum computed before such a change no
 * longer holds. A false return leaves the level incomplete.
 */
#include "fill/structure/patchlevel.h"

#include "runtime/rowsteps.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int C = PatchLevel::Channels;

// The cost of one pixel pair: colour, guide and texture differences.
inline int pixelCost(const uchar *a, const uchar *b, int guideWeight)
{
    // The bytes become int before the subtraction, so differences may be negative. Index 3 takes
    // no part in the comparison.
    const int dl = a[0] - b[0];
    const int da = a[1] - b[1];
    const int db = a[2] - b[2];
    const int gx = a[4] - b[4];
    const int gy = a[5] - b[5];
    const int tx = a[6] - b[6];
    const int ty = a[7] - b[7];
    return dl * dl + da * da + db * db + guideWeight * (gx * gx + gy * gy) +
           PatchLevel::TextureWeight * (tx * tx + ty * ty);
}

} // namespace

constexpr int PatchLevel::Carried[5];

bool PatchLevel::build(const cv::Mat &bgr, const cv::Mat &holeMap, const cv::Mat &donorMap,
                       const cv::Mat &guide, WorkerTeam *team, const std::atomic_bool &cancel)
{
    pixels.create(bgr.size(), CV_8UC(C));
    hole.create(bgr.size(), CV_8U);
    donor.create(bgr.size(), CV_8U);
    const bool copied = RowSteps::run(team, bgr.rows, bgr.cols, cancel, [&](int top, int bottom) {
        cv::Mat lab;
        // Each step converts just its own rows, so lab starts at row top and is read at y - top.
        cv::cvtColor(bgr.rowRange(top, bottom), lab, cv::COLOR_BGR2Lab);
        for (int y = top; y < bottom; ++y) {
            const uchar *from = lab.ptr<uchar>(y - top);
            const uchar *guideRow = guide.empty() ? nullptr : guide.ptr<uchar>(y);
            const uchar *holeRow = holeMap.ptr<uchar>(y);
            const uchar *donorRow = donorMap.ptr<uchar>(y);
            uchar *to = pixels.ptr<uchar>(y);
            for (int x = 0; x < bgr.cols; ++x, to += C, from += 3) {
                std::copy_n(from, 3, to);
                // Without a guide the channel is 0 throughout, which makes every slope the neutral
                // 128.
                to[Guide] = guideRow ? guideRow[x] : 0;
                // Any set byte becomes 1, because halve adds the donor values up as a count.
                hole.ptr<uchar>(y)[x] = holeRow[x] ? 1 : 0;
                // A pixel set in both maps is hole and not donor, so pixels still to be filled do
                // not serve as sources.
                donor.ptr<uchar>(y)[x] = donorRow[x] && !holeRow[x] ? 1 : 0;
            }
        }
    });
    // These passes also read rows outside their own step, so they may start only when every row
    // has been copied.
    if (!copied || !findGuideSlopes(team, cancel) || !findTexture(team, cancel))
        return false;
    return finish(cancel);
}

bool PatchLevel::halve(const PatchLevel &finer, WorkerTeam *team, const std::atomic_bool &cancel)
{
    // Rounded up, so a width of 101 gives 51 and the last column covers a single finer column.
    const int w = (finer.width() + 1) / 2;
    const int h = (finer.height() + 1) / 2;
    pixels.create(h, w, CV_8UC(C));
    hole.create(h, w, CV_8U);
    donor.create(h, w, CV_8U);
    guideWeight = finer.guideWeight;
    const bool halved = RowSteps::run(team, h, w, cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum[3] = {0, 0, 0};
                int guide = 0, known = 0, holes = 0, donors = 0, all = 0;
                for (int fy = 2 * y; fy < std::min(2 * y + 2, finer.height()); ++fy) {
                    for (int fx = 2 * x; fx < std::min(2 * x + 2, finer.width()); ++fx) {
                        const uchar *p = finer.pixels.ptr<uchar>(fy) + C * fx;
                        ++all;
                        // The guide is averaged over hole pixels too, while colour comes from
                        // known pixels alone, so that unfilled values do not bleed into it.
                        guide += p[Guide];
                        if (finer.isHole(fx, fy)) {
                            ++holes;
                            continue;
                        }
                        donors += finer.donor.ptr<uchar>(fy)[fx];
                        for (int k = 0; k < 3; ++k)
                            sum[k] += p[k];
                        ++known;
                    }
                }
                uchar *to = pixels.ptr<uchar>(y) + C * x;
                // Rounds to nearest: known values 10, 10 and 12 give (32 + 1) / 3 = 11. With no
                // known pixel the colour is 0, which also avoids dividing by zero.
                for (int k = 0; k < 3; ++k)
                    to[k] = known ? uchar((sum[k] + known / 2) / known) : 0;
                to[Guide] = uchar((guide + all / 2) / all);
                // One hole pixel makes the coarse pixel hole, but it takes a whole block of donor
                // pixels to make a donor. A block at an odd edge has fewer than four, hence the
                // comparison with all.
                hole.ptr<uchar>(y)[x] = holes ? 1 : 0;
                donor.ptr<uchar>(y)[x] = donors == all ? 1 : 0;
            }
        }
    });
    if (!halved || !findGuideSlopes(team, cancel) || !findTexture(team, cancel))
        return false;
    return finish(cancel);
}

bool PatchLevel::guessFrom(const PatchLevel &coarser, WorkerTeam *team,
                           const std::atomic_bool &cancel)
{
    return RowSteps::run(team, height(), width(), cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            // The coarser pixel (x, y) covers this level's 2x and 2x + 1: its centre is at 2x + 0.5.
            const float cy = (float(y) - 0.5f) / 2;
            // floor matters at the edge: row 0 gives cy -0.25, so y0 is -1 and fy 0.75, where a
            // plain cast would give row 0 and a negative fraction. Row 5 gives cy 2.25, so rows 2
            // and 3 weigh 0.75 and 0.25.
            const int y0 = int(std::floor(cy));
            const float fy = cy - float(y0);
            for (int x = 0; x < width(); ++x) {
                if (!isHole(x, y))
                    continue;
                const float cx = (float(x) - 0.5f) / 2;
                const int x0 = int(std::floor(cx));
                const float fx = cx - float(x0);
                float sum[C] = {};
                for (int j = 0; j < 2; ++j) {
                    // Outside the coarser level the edge row is repeated, so the four weights
                    // still add up to 1.
                    const int v = std::clamp(y0 + j, 0, coarser.height() - 1);
                    for (int i = 0; i < 2; ++i) {
                        const int u = std::clamp(x0 + i, 0, coarser.width() - 1);
                        const float weight = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                        const uchar *p = coarser.pixels.ptr<uchar>(v) + C * u;
                        for (int k : Carried)
                            sum[k] += weight * p[k];
                    }
                }
                uchar *to = pixels.ptr<uchar>(y) + C * x;
                // Rounds and limits to 0 ... 255. Channels not in Carried keep the values this
                // level already has.
                for (int k : Carried)
                    to[k] = cv::saturate_cast<uchar>(sum[k]);
            }
        }
    });
}

// Which way and how steeply the guide luminance rises across and down: its differences over 17
// pixels, amplified, about 128. A gentle ramp over a large photo changes by a level or two over
// that span, enough to tell the sides of its line apart.
bool PatchLevel::findGuideSlopes(WorkerTeam *team, const std::atomic_bool &cancel)
{
    constexpr int Span = 8;
    // A rise of 2 over the span is stored as 160. From a difference of 8 on either way the byte
    // saturates, at 255 or 0.
    constexpr int Gain = 16;
    const int w = width();
    const int h = height();
    const auto guideAt = [this](int x, int y) { return pixels.ptr<uchar>(y)[C * x + Guide]; };
    // Steps read rows that others are writing to, but they read the Guide byte alone and write the
    // two after it, so their order does not matter.
    return RowSteps::run(team, h, w, cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            // At the border the span is cut to as few as 9 pixels and the difference is not scaled
            // up to make good for it.
            const int up = std::max(y - Span, 0);
            const int down = std::min(y + Span, h - 1);
            uchar *to = pixels.ptr<uchar>(y);
            for (int x = 0; x < w; ++x, to += C) {
                const int across =
                    guideAt(std::min(x + Span, w - 1), y) - guideAt(std::max(x - Span, 0), y);
                to[Guide + 1] = cv::saturate_cast<uchar>(128 + Gain * across);
                to[Guide + 2] =
                    cv::saturate_cast<uchar>(128 + Gain * (guideAt(x, down) - guideAt(x, up)));
            }
        }
    });
}

// The mean absolute luminance steps across and down over a 5 x 5 window, from known pairs only.
bool PatchLevel::findTexture(WorkerTeam *team, const std::atomic_bool &cancel)
{
    const int w = width();
    const int h = height();
    // Two pairs of maps: the sum and the count of the steps across, then the same for the steps
    // down.
    cv::Mat steps[4];
    for (cv::Mat &m : steps)
        m = cv::Mat::zeros(h, w, CV_32F);
    const bool stepped = RowSteps::run(team, h, w, cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < w; ++x) {
                if (isHole(x, y))
                    continue;
                const int l = pixels.ptr<uchar>(y)[C * x];
                // A pair counts when both its pixels are known; otherwise the edge of the hole
                // would pass for texture.
                if (x + 1 < w && !isHole(x + 1, y)) {
                    steps[0].ptr<float>(y)[x] =
                        float(std::abs(pixels.ptr<uchar>(y)[C * (x + 1)] - l));
                    steps[1].ptr<float>(y)[x] = 1;
                }
                if (y + 1 < h && !isHole(x, y + 1)) {
                    steps[2].ptr<float>(y)[x] = float(std::abs(pixels.ptr<uchar>(y + 1)[C * x] - l));
                    steps[3].ptr<float>(y)[x] = 1;
                }
            }
        }
    });
    for (cv::Mat &m : steps) {
        // Each filter runs over the whole level in one go, so cancel is looked at before each of
        // them.
        if (!stepped || cancel.load(std::memory_order_relaxed))
            return false;
        // Not normalized, so each map holds plain sums over the window. Sum and count are filtered
        // alike, border included, and their quotient is the mean: 60 over 20 pairs gives 3.
        cv::boxFilter(m, m, -1, cv::Size(5, 5), cv::Point(-1, -1), false);
    }
    return RowSteps::run(team, h, w, cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            uchar *to = pixels.ptr<uchar>(y);
            for (int x = 0; x < w; ++x, to += C) {
                for (int k = 0; k < 2; ++k) {
                    const float pairs = steps[2 * k + 1].ptr<float>(y)[x];
                    // Deep in the hole the window holds no known pair, and the texture is 0 there.
                    const float mean = pairs > 0 ? steps[2 * k].ptr<float>(y)[x] / pairs : 0.0f;
                    to[Texture + k] = cv::saturate_cast<uchar>(mean);
                }
            }
        }
    });
}

// The sources, the targets' box and map, and the depth into the hole; false when cancel stopped
// it. A large crop has millions of sources: the list is made in steps that look at the flag.
bool PatchLevel::finish(const std::atomic_bool &cancel)
{
    const cv::Mat square = cv::Mat::ones(Side, Side, CV_8U);
    // A pixel stays valid when its whole Side x Side patch is donor. The zero border rules out
    // patches that leave the level, which lets patchDistance read around a source unchecked.
    cv::erode(donor, valid, square, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    sources.clear();
    sources.reserve(size_t(cv::countNonZero(valid)));
    const int rowsPerStep = std::max(1, RowSteps::StepPixels / std::max(1, width()));
    // Sources are listed row by row. NearestField draws them by index, so another order would
    // change the fill.
    for (int y = 0; y < height(); ++y) {
        if (y % rowsPerStep == 0 && cancel.load(std::memory_order_relaxed))
            return false;
        for (int x = 0; x < width(); ++x)
            if (valid.ptr<uchar>(y)[x])
                sources.emplace_back(x, y);
    }
    const cv::Rect bounds = cv::boundingRect(hole);
    // A patch centred up to Radius outside the hole still overlaps it, so the box takes in those
    // centres, within the level.
    box = cv::Rect(bounds.x - Radius, bounds.y - Radius, bounds.width + 2 * Radius,
                   bounds.height + 2 * Radius) &
          cv::Rect(0, 0, width(), height());
    const cv::Mat holeBox = hole(box);
    // Marks each centre whose patch touches the hole. Nothing beyond the box is hole, so a zero
    // border loses nothing.
    cv::dilate(holeBox, target, square, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::Mat distances;
    // Measured to the nearest known pixel in the box. The photo's edge does not count as known, so
    // a hole that runs into it keeps getting deeper that way.
    cv::distanceTransform(holeBox, distances, cv::DIST_L2, 3, CV_32F);
    distances.convertTo(depth, CV_16S);
    return true;
}

// One loop for both distances; the test of counted is decided when the loop is compiled.
template <bool OnlyCounted>
int PatchLevel::patchDistance(const cv::Mat *counted, int px, int py, int sx, int sy,
                              int bound) const
{
    int sum = 0;
    // The window is clipped to the level around the target only; (sx, sy) must be a valid source.
    // At px 0 the offsets start at 0. Fewer pairs are then summed, the same ones for each source,
    // so distances compare between sources of one target but not between targets.
    const int x0 = std::max(-Radius, -px);
    const int x1 = std::min(Radius, width() - 1 - px);
    const int y0 = std::max(-Radius, -py);
    const int y1 = std::min(Radius, height() - 1 - py);
    for (int dy = y0; dy <= y1; ++dy) {
        const uchar *t = pixels.ptr<uchar>(py + dy) + C * px;
        const uchar *s = pixels.ptr<uchar>(sy + dy) + C * sx;
        const uchar *h = hole.ptr<uchar>(py + dy) + px;
        const uchar *c = OnlyCounted ? counted->ptr<uchar>(py + dy) + px : nullptr;
        for (int dx = x0; dx <= x1; ++dx) {
            if (OnlyCounted && !c[dx])
                continue;
            const int cost = pixelCost(t + C * dx, s + C * dx, guideWeight);
            // The target's hole flag picks the weight: a pixel of the photo counts KnownWeight
            // times, a made-up one once.
            sum += h[dx] ? cost : KnownWeight * cost;
        }
        // Costs are not negative, so the sum cannot fall below bound again. With bound 500 and
        // running sums of 200, 390 and 520, it stops after three rows and returns 520, which says
        // no more than that the bound was reached.
        if (sum >= bound)
            break;
    }
    return sum;
}

int PatchLevel::distance(int px, int py, int sx, int sy, int bound) const
{
    return patchDistance<false>(nullptr, px, py, sx, sy, bound);
}

// counted is read at level positions, so it must be a byte map of the level's size, not of its
// box. Where it counts no pixel of the patch, the distance is 0 for any source.
int PatchLevel::distanceOver(const cv::Mat &counted, int px, int py, int sx, int sy,
                             int bound) const
{
    return patchDistance<true>(&counted, px, py, sx, sy, bound);
}
