/*
 * Keeps a source and its distance for each target pixel and lowers the distances sweep by sweep.
 * start gives every target a source and ends in refresh, which computes the distances; improve
 * then runs sweepBand over the bands. start must therefore come first, and refresh must follow a
 * change of the level's pixels, or new candidates are judged against stale distances. Both maps
 * are indexed from the corner of the level's box, while sources are positions in the whole level.
 */
#include "fill/structure/nearestfield.h"

#include "fill/structure/patchlevel.h"
#include "runtime/rowsteps.h"
#include "runtime/workerteam.h"

#include <algorithm>
#include <climits>
#include <random>

namespace {

// Depends on seed and band alone, so a band draws the same numbers on whichever thread it runs.
// The unsigned arithmetic may wrap around without harm.
unsigned bandSeed(unsigned seed, int band)
{
    return seed * 2654435761u + unsigned(band) * 40503u + 1u;
}

// The coarser field's source for (px, py), doubled, or (-1, -1) where it has none or the doubled
// source is none at this level.
cv::Point fromCoarser(const PatchLevel &level, const PatchLevel &coarser,
                      const NearestField &coarse, int px, int py)
{
    // Halves the level position, then moves it into the coarser box: px 7 with a box starting at 2
    // gives cx 1.
    const int cx = px / 2 - coarser.box.x;
    const int cy = py / 2 - coarser.box.y;
    if (cx < 0 || cy < 0 || cx >= coarser.box.width || cy >= coarser.box.height ||
        !coarser.isTarget(cx, cy))
        return {-1, -1};
    const cv::Point s = coarse.sourceAt(cx, cy);
    // The odd bit keeps neighbours together: if the coarse source is at x 10, targets 6 and 7 get
    // 20 and 21.
    const cv::Point doubled(2 * s.x + (px & 1), 2 * s.y + (py & 1));
    return level.isSource(doubled.x, doubled.y) ? doubled : cv::Point(-1, -1);
}

} // namespace

bool NearestField::start(const PatchLevel &level, const PatchLevel *coarser,
                         const NearestField *coarse, const cv::Mat &hint, unsigned seed,
                         WorkerTeam *team, const std::atomic_bool &cancel)
{
    const cv::Rect &box = level.box;
    // create leaves the contents undefined and only targets are written, so ask isTarget before
    // reading either map.
    sourceMap.create(box.size(), CV_32SC2);
    costMap.create(box.size(), CV_32S);
    const int bands = (box.height + BandRows - 1) / BandRows;
    WorkerTeam::forEachSlice(team, bands, [&](int first, int end) {
        for (int band = first; band < end; ++band) {
            std::mt19937 random(bandSeed(seed, band));
            // The level needs at least one source, since the range 0 ... -1 is not valid.
            std::uniform_int_distribution<int> pick(0, int(level.sources.size()) - 1);
            for (int by = band * BandRows; by < std::min(box.height, (band + 1) * BandRows); ++by) {
                for (int bx = 0; bx < box.width; ++bx) {
                    if (!level.isTarget(bx, by))
                        continue;
                    const int px = bx + box.x;
                    const int py = by + box.y;
                    cv::Point s(-1, -1);
                    // With a coarser level the hint is not looked at, even where that level has no
                    // source to give. The hint is indexed by level position, not by box position.
                    if (coarser)
                        s = fromCoarser(level, *coarser, *coarse, px, py);
                    else if (!hint.empty() && hint.at<cv::Vec2i>(py, px)[0] >= 0)
                        s = cv::Point(hint.at<cv::Vec2i>(py, px)[0], hint.at<cv::Vec2i>(py, px)[1]);
                    // Numbers are drawn only for targets still without a source, in scan order
                    // within the band, so the result is repeatable.
                    if (s.x < 0)
                        s = level.sources[size_t(pick(random))];
                    sourceMap.at<cv::Vec2i>(by, bx) = cv::Vec2i(s.x, s.y);
                }
            }
        }
    });
    return refresh(level, team, cancel);
}

bool NearestField::refresh(const PatchLevel &level, WorkerTeam *team,
                           const std::atomic_bool &cancel)
{
    const cv::Rect &box = level.box;
    return RowSteps::run(team, box.height, box.width, cancel, [&](int top, int bottom) {
        for (int by = top; by < bottom; ++by) {
            for (int bx = 0; bx < box.width; ++bx) {
                if (!level.isTarget(bx, by))
                    continue;
                const cv::Point s = sourceAt(bx, by);
                // The bound INT_MAX asks for the full sum, which later candidates have to beat.
                // The source itself stays as it is.
                costMap.at<int>(by, bx) = level.distance(bx + box.x, by + box.y, s.x, s.y, INT_MAX);
            }
        }
    });
}

bool NearestField::improve(const PatchLevel &level, int sweep, int reach, unsigned seed,
                           WorkerTeam *team, const Advance &advance)
{
    const int bands = (level.box.height + BandRows - 1) / BandRows;
    const bool forward = sweep % 2 == 0;
    // Groups of bands between two calls of advance, so that progress and Cancel are seen often:
    // eight bands a member, fewer on a wide box, but at least two.
    const int members = std::max(1, team ? team->size() : 1);
    const int perMember = RowSteps::StepPixels / (BandRows * std::max(1, level.box.width));
    // Counts bands of one parity: four members at the upper limit of 4 make groups of 32.
    const int group = 2 * members * std::clamp(perMember, 1, 4);
    // A band looks at most one row past its edge, into a band of the other parity, which is not
    // being written during this pass.
    for (int parity = 0; parity < 2; ++parity) {
        // Five bands make three even ones (0, 2, 4) and two odd ones (1, 3).
        const int count = (bands - parity + 1) / 2;
        for (int first = 0; first < count; first += group) {
            const int end = std::min(count, first + group);
            WorkerTeam::forEachSlice(team, end - first, [&](int from, int to) {
                for (int i = first + from; i < first + to; ++i)
                    sweepBand(level, 2 * i + parity, forward, reach, seed);
            });
            // A short last band counts as BandRows rows. Stopping here leaves each target with a
            // matching source and distance, some of them merely less improved.
            if (advance && !advance((end - first) * BandRows))
                return false;
        }
    }
    return true;
}

void NearestField::sweepBand(const PatchLevel &level, int band, bool forward, int reach,
                             unsigned seed)
{
    const cv::Rect &box = level.box;
    // The same seed would repeat the same offsets in the next sweep, so the caller has to vary it.
    std::mt19937 random(bandSeed(seed, band));
    const int step = forward ? 1 : -1;
    const int top = band * BandRows;
    const int bottom = std::min(box.height, top + BandRows);
    const int widest = std::min(reach, std::max(level.width(), level.height()));
    for (int k = 0; k < bottom - top; ++k) {
        const int by = forward ? top + k : bottom - 1 - k;
        for (int j = 0; j < box.width; ++j) {
            const int bx = forward ? j : box.width - 1 - j;
            if (!level.isTarget(bx, by))
                continue;
            const int px = bx + box.x;
            const int py = by + box.y;
            cv::Point best = sourceAt(bx, by);
            int cost = costAt(bx, by);
            const auto tryPatch = [&](int sx, int sy) {
                // isSource must come before distance, which does not check that the patch around
                // the source lies inside the level.
                if ((sx == best.x && sy == best.y) || !level.isSource(sx, sy))
                    return;
                // With cost as the bound the sum may be cut short, but then it is no less than
                // cost and is rejected. On a tie the earlier source stays.
                const int d = level.distance(px, py, sx, sy, cost);
                if (d < cost) {
                    cost = d;
                    best = cv::Point(sx, sy);
                }
            };
            // The neighbours already visited in this sweep, their sources shifted along.
            const int nx = bx - step;
            // Going forward these are the left and upper neighbours, going backward the right and
            // lower ones. Forward, a left neighbour with source (40, 12) suggests (41, 12).
            const int ny = by - step;
            if (nx >= 0 && nx < box.width && level.isTarget(nx, by)) {
                const cv::Point s = sourceAt(nx, by);
                tryPatch(s.x + step, s.y);
            }
            if (ny >= 0 && ny < box.height && level.isTarget(bx, ny)) {
                const cv::Point s = sourceAt(bx, ny);
                tryPatch(s.x, s.y + step);
            }
            // A widest of 20 gives windows 20, 10, 5, 2 and 1, each centred on the best source so
            // far, which may have moved since the last.
            for (int window = widest; window >= 1; window /= 2) {
                std::uniform_int_distribution<int> offset(-window, window);
                // Two statements fix the order of the draws; as arguments of one call their order
                // would be up to the compiler.
                const int sx = best.x + offset(random);
                const int sy = best.y + offset(random);
                tryPatch(sx, sy);
            }
            // Stored at once, so the next pixel of this sweep can already take over the source.
            sourceMap.at<cv::Vec2i>(by, bx) = cv::Vec2i(best.x, best.y);
            costMap.at<int>(by, bx) = cost;
        }
    }
}
