#include "fill/structure/seamblender.h"

#include "fill/structure/patchlevel.h"
#include "runtime/workerteam.h"

#include <cmath>

namespace {

// The sums of the solve run over blocks of this many pixels, added in order.
constexpr int Block = 4096;
// A faint pull towards the fill's own colours sets the level of a stretch of the hole that meets
// no donor pixel, of which the steps alone say nothing; faint enough to leave its seams to the
// steps however wide the stretch.
constexpr float Anchor = 1e-6f;

// The four neighbours: right, left, below, above.
constexpr int Dx[4] = {1, -1, 0, 0};
constexpr int Dy[4] = {0, 0, 1, -1};

} // namespace

SeamBlender::SeamBlender(const PatchLevel &level, const cv::Rect &keep)
    : level(level)
    , index(level.box.size(), CV_32S, cv::Scalar(-1))
{
    const cv::Rect &box = level.box;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (level.isHole(x, y) && keep.contains(cv::Point(x, y))) {
                index.at<int>(y - box.y, x - box.x) = int(pixels.size());
                pixels.emplace_back(x, y);
            }
        }
    }
}

int SeamBlender::indexAt(cv::Point p) const
{
    const cv::Point inBox = p - level.box.tl();
    return cv::Rect(cv::Point(), index.size()).contains(inBox) ? index.at<int>(inBox) : -1;
}

bool SeamBlender::blend(cv::Mat &bgr, const PatchLevel &level, const cv::Mat &across,
                        const cv::Mat &down, const cv::Rect &keep, WorkerTeam *team,
                        const std::atomic_bool &cancel)
{
    SeamBlender blender(level, keep);
    if (blender.pixels.empty())
        return !cancel.load();
    blender.link(bgr, across, down, team);
    if (!blender.solve(team, cancel))
        return false;
    for (size_t i = 0; i < blender.pixels.size(); ++i) {
        cv::Vec3b &to = bgr.at<cv::Vec3b>(blender.pixels[i]);
        for (int k = 0; k < 3; ++k)
            to[k] = cv::saturate_cast<uchar>(blender.x[i][k]);
    }
    return true;
}

void SeamBlender::link(const cv::Mat &bgr, const cv::Mat &across, const cv::Mat &down,
                       WorkerTeam *team)
{
    const cv::Point corner = level.box.tl();
    const size_t count = pixels.size();
    neighbours.assign(count, 0);
    links.assign(count, cv::Vec4i::all(-1));
    sums.assign(count, cv::Vec3f());
    x.resize(count);
    const cv::Rect image(0, 0, level.width(), level.height());
    WorkerTeam::forEachSlice(team, int(count), [&](int from, int to) {
        for (size_t i = size_t(from); i < size_t(to); ++i) {
            const cv::Point at = pixels[i];
            const cv::Vec3b &own = bgr.at<cv::Vec3b>(at);
            x[i] = cv::Vec3f(own);
            for (int d = 0; d < 4; ++d) {
                const cv::Point q(at.x + Dx[d], at.y + Dy[d]);
                if (!image.contains(q))
                    continue;
                const int other = indexAt(q);
                // A hole pixel that is not rebuilt here is not known yet, and only donor pixels
                // steer the fill's colours: the others do not count.
                if (other < 0 && (level.isHole(q.x, q.y) || !level.donor.ptr<uchar>(q.y)[q.x]))
                    continue;
                // The step from q to this pixel, as the sources show it, else as the fill has it.
                const cv::Point step = (d == 0 || d == 2 ? at : q) - corner;
                const cv::Vec3f &source = (d < 2 ? across : down).at<cv::Vec3f>(step);
                const cv::Vec3b &near = bgr.at<cv::Vec3b>(q);
                const float sign = d == 0 || d == 2 ? -1.0f : 1.0f;
                for (int k = 0; k < 3; ++k) {
                    const float rise = std::isnan(source[k]) ? float(own[k]) - float(near[k])
                                                             : sign * source[k];
                    sums[i][k] += rise + (other < 0 ? float(near[k]) : 0.0f);
                }
                links[i][d] = other;
                ++neighbours[i];
            }
        }
    });
}

bool SeamBlender::solve(WorkerTeam *team, const std::atomic_bool &cancel)
{
    const size_t count = pixels.size();
    r.resize(count);
    p.resize(count);
    ap.resize(count);
    // Conjugate gradients, each channel with its own steps. A (r + beta p) = A r + beta A p, so
    // that a round takes two passes over the pixels: the next colours and residual, then the
    // next direction with A times it.
    cv::Vec3d rr = sumOver(team, [&](int i) {
        // The right-hand side carries the anchor to the starting colours.
        r[size_t(i)] = sums[size_t(i)] + Anchor * x[size_t(i)] - applyAt(x, i);
        return r[size_t(i)].mul(r[size_t(i)]);
    });
    std::copy(r.begin(), r.end(), p.begin());
    cv::Vec3d pap = sumOver(team, [&](int i) {
        ap[size_t(i)] = applyAt(p, i);
        return p[size_t(i)].mul(ap[size_t(i)]);
    });
    const double enough = Settled * Settled * double(count);
    const auto settled = [&] { return rr[0] <= enough && rr[1] <= enough && rr[2] <= enough; };
    for (int round = 0; round < MostRounds && !settled(); ++round) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        cv::Vec3f alpha;
        for (int k = 0; k < 3; ++k)
            alpha[k] = pap[k] > 0 ? float(rr[k] / pap[k]) : 0.0f;
        const cv::Vec3d next = sumOver(team, [&](int i) {
            x[size_t(i)] += alpha.mul(p[size_t(i)]);
            r[size_t(i)] -= alpha.mul(ap[size_t(i)]);
            return r[size_t(i)].mul(r[size_t(i)]);
        });
        cv::Vec3f beta;
        for (int k = 0; k < 3; ++k)
            beta[k] = rr[k] > 0 ? float(next[k] / rr[k]) : 0.0f;
        rr = next;
        pap = sumOver(team, [&](int i) {
            p[size_t(i)] = r[size_t(i)] + beta.mul(p[size_t(i)]);
            ap[size_t(i)] = applyAt(r, i) + beta.mul(ap[size_t(i)]);
            return p[size_t(i)].mul(ap[size_t(i)]);
        });
    }
    return !cancel.load();
}

cv::Vec3f SeamBlender::applyAt(const std::vector<cv::Vec3f> &v, int i) const
{
    cv::Vec3f sum = (float(neighbours[size_t(i)]) + Anchor) * v[size_t(i)];
    for (int d = 0; d < 4; ++d)
        if (links[size_t(i)][d] >= 0)
            sum -= v[size_t(links[size_t(i)][d])];
    return sum;
}

template <class Step> cv::Vec3d SeamBlender::sumOver(WorkerTeam *team, const Step &step) const
{
    const int count = int(pixels.size());
    const int blocks = (count + Block - 1) / Block;
    std::vector<cv::Vec3d> partial(static_cast<size_t>(blocks));
    WorkerTeam::forEachSlice(team, blocks, [&](int from, int to) {
        for (int block = from; block < to; ++block) {
            cv::Vec3d sum;
            for (int i = block * Block; i < std::min(count, (block + 1) * Block); ++i)
                sum += cv::Vec3d(step(i));
            partial[size_t(block)] = sum;
        }
    });
    cv::Vec3d sum;
    for (const cv::Vec3d &part : partial)
        sum += part;
    return sum;
}
