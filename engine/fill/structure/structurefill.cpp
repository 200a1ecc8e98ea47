#include "fill/structure/structurefill.h"

#include "fill/classic/pixelgrid.h"
#include "fill/fillrequest.h"
#include "fill/structure/nearestfield.h"
#include "fill/structure/patchlevel.h"
#include "fill/structure/patchvoter.h"
#include "fill/structure/rimblender.h"
#include "fill/structure/rimsynthesizer.h"
#include "fill/structure/seamblender.h"
#include "mask/layerrow.h"
#include "mask/maskregions.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <opencv2/imgproc.hpp>

namespace {

// The pyramid ends where the hole is at most this deep: deep enough for the rim synthesis to
// carry edges and the texture's own detail across it, shallow enough for the votes to settle it.
// A level more, at half this depth, lost too much of the photo's detail to be carried back.
constexpr double CoarsestDepth = 24;

// The progress follows the time (vantify-bench --progress): the fill's preparation takes its
// share of the whole, and in each chunk the pyramid and the rim synthesis take theirs before
// the rounds of the levels, which count by their rows.
constexpr double PreparationShare = 0.04;
constexpr double PyramidShare = 0.1;
constexpr double RimShare = 0.1;

// The levels of a wave's chunks whose targets' box holds at most this many pixels run side by
// side, each chunk on one thread: on the team, so small a level keeps only a few threads busy.
constexpr double SmallBox = 65536;

// A crop of a layer as bytes: 1 where set, or the luminance.
cv::Mat layerBytes(const QImage &layer, const cv::Rect &crop, bool luma)
{
    cv::Mat bytes(crop.size(), CV_8U);
    for (int y = 0; y < crop.height; ++y) {
        const LayerRow row(layer, crop.y + y);
        uchar *to = bytes.ptr<uchar>(y);
        for (int x = 0; x < crop.width; ++x)
            to[x] = uchar(luma ? row.luma(crop.x + x) : row.isSet(crop.x + x));
    }
    return bytes;
}

double deepest(const PatchLevel &level)
{
    double depth = 0;
    cv::minMaxLoc(level.depth, nullptr, &depth);
    return depth;
}

} // namespace

StructureFill::StructureFill(const FillRequest &request, const std::atomic_bool &cancel,
                             const std::function<void(int)> &progress)
    : request(request)
    , cancel(cancel)
    , progress(progress)
    , team(request.threads, request.occupancy)
{
}

FillOutcome StructureFill::run(QImage &image)
{
    // On a large photo the preparation takes a fraction of a second: the photo's copy is made in
    // steps that look at Cancel, and the hole's map is followed by a look of its own.
    reportShare(0);
    if (!imageToMat(image, photo, &team, cancel))
        return FillOutcome::Cancelled;
    markPending();
    if (cancel.load())
        return FillOutcome::Cancelled;
    pixelsAll = std::max(1, cv::countNonZero(pending));
    MaskRegions regions;
    regions.find(request.mask, request.maskRect);
    const std::vector<FillChunk> pieces =
        FillChunks::plan(pending, regions.boxes(), request.donorRect);
    reportChunk(0);
    // The pyramids of a wave are held at once: their crops together stay within a sixteenth of the
    // photo, unless a single chunk is larger.
    const double budget = double(photo.cols) * photo.rows / 16;
    for (size_t first = 0; first < pieces.size();) {
        const size_t end = FillChunks::wave(pieces, first, budget);
        const Step step = fillWave(pieces, first, end, unsigned(first + 1));
        if (step != Step::Done)
            return outcomeOf(step);
        first = end;
    }
    // Hole pixels that no region's box held, if any, form one chunk more.
    if (cv::countNonZero(pending) > 0) {
        const std::vector<FillChunk> rest{FillChunks::leftOver(pending, request.donorRect)};
        const Step step = fillWave(rest, 0, 1, 0);
        if (step != Step::Done || cv::countNonZero(pending) > 0)
            return outcomeOf(step == Step::Done ? Step::NoSource : step);
    }
    if (cancel.load())
        return FillOutcome::Cancelled;
    writeHole(image);
    return FillOutcome::Written;
}

FillOutcome StructureFill::outcomeOf(Step step)
{
    return step == Step::Cancelled ? FillOutcome::Cancelled : FillOutcome::NothingToFill;
}

void StructureFill::markPending()
{
    pending = cv::Mat::zeros(photo.size(), CV_8U);
    const QRect &r = request.maskRect;
    WorkerTeam::forEachSlice(&team, r.height(), [&](int top, int bottom) {
        for (int y = r.top() + top; y < r.top() + bottom; ++y) {
            const LayerRow mask(request.mask, y);
            const LayerRow donor(request.donor, y);
            uchar *to = pending.ptr<uchar>(y);
            for (int x = r.left(); x <= r.right(); ++x)
                to[x] = mask.isSet(x) && !donor.isSet(x);
        }
    });
}

StructureFill::Step StructureFill::fillWave(const std::vector<FillChunk> &pieces, size_t first,
                                            size_t end, unsigned firstSeed)
{
    std::vector<Chunk> chunks;
    for (size_t i = first; i < end; ++i) {
        Chunk chunk;
        chunk.piece = pieces[i];
        chunk.seed = firstSeed + unsigned(i - first);
        chunk.pixels = cv::countNonZero(pending(chunk.piece.core));
        if (chunk.pixels > 0)
            chunks.push_back(std::move(chunk));
    }
    // Alone, a chunk builds its pyramid and settles its coarsest level on the whole team, as it
    // fills its finer ones.
    const bool alone = chunks.size() == 1;
    if (alone) {
        Chunk &chunk = chunks.front();
        if (!buildPyramid(chunk, &team))
            return Step::Cancelled;
        if (chunk.levels.front().sources.empty())
            return Step::NoSource;
        startChunkWork(chunk);
        reportChunk(PyramidShare);
        if (!settleCoarse(chunk, &team, true, 0))
            return Step::Cancelled;
    } else if (!settleApart(chunks)) {
        return Step::Cancelled;
    }
    for (Chunk &chunk : chunks)
        if (chunk.levels.front().sources.empty())
            return Step::NoSource;
    for (Chunk &chunk : chunks) {
        if (!alone) {
            startChunkWork(chunk);
            reportChunk(PyramidShare + RimShare);
        }
        if (!fillFiner(chunk, !alone))
            return Step::Cancelled;
        pending(chunk.piece.core).setTo(0);
        pixelsDone += chunk.pixels;
        chunk.levels.clear();
    }
    return Step::Done;
}

bool StructureFill::settleApart(std::vector<Chunk> &chunks)
{
    // A job must not throw: memory that runs out on a member is thrown again here, on the
    // calling thread, as it would be on one thread.
    std::vector<std::exception_ptr> failures(chunks.size());
    std::atomic_bool stopped(false);
    WorkerTeam::forEachSlice(&team, int(chunks.size()), [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            Chunk &chunk = chunks[size_t(i)];
            try {
                if (!buildPyramid(chunk, nullptr) ||
                    (!chunk.levels.front().sources.empty() &&
                     !settleCoarse(chunk, nullptr, false, SmallBox)))
                    stopped = true;
            } catch (...) {
                failures[size_t(i)] = std::current_exception();
            }
        }
    });
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return !stopped.load();
}

bool StructureFill::buildPyramid(Chunk &chunk, WorkerTeam *on)
{
    const cv::Rect &crop = chunk.piece.crop;
    std::vector<PatchLevel> &levels = chunk.levels;
    levels.emplace_back();
    PatchLevel &full = levels.front();
    full.guideWeight = request.hasGuideLines ? PatchLevel::GuideLineWeight : 0;
    const cv::Mat guide =
        request.hasGuideLines ? layerBytes(request.guidance, crop, true) : cv::Mat();
    if (!full.build(photo(crop), pending(crop), layerBytes(request.donor, crop, false), guide, on,
                    cancel))
        return false;
    if (full.sources.empty())
        return true;
    for (double depth = deepest(full); depth > CoarsestDepth; depth /= 2) {
        PatchLevel coarser;
        if (!coarser.halve(levels.back(), on, cancel))
            return false;
        if (coarser.sources.size() < PatchLevel::FewestSources)
            break;
        levels.push_back(std::move(coarser));
    }
    return true;
}

// The rim synthesis of the coarsest level of a deep hole and that level's rounds, then the rounds
// of the finer levels as long as their box holds at most most pixels, on the team given (none:
// on the calling thread). Only with reporting does it tell the progress.
bool StructureFill::settleCoarse(Chunk &chunk, WorkerTeam *on, bool reporting, double most)
{
    const int top = int(chunk.levels.size()) - 1;
    chunk.settled = top + 1;
    // A thin hole's synthesis runs at full resolution, along the hole's length, on the team.
    if (top == 0)
        return true;
    chunk.hint = RimSynthesizer(cancel, RimSynthesizer::Hole::Deep)
                     .fill(chunk.levels[size_t(top)], chunk.seed, on);
    if (chunk.hint.empty())
        return false;
    if (reporting)
        reportChunk(PyramidShare + RimShare);
    for (int k = top; k > 0 && (k == top || chunk.levels[size_t(k)].box.area() <= most); --k) {
        NearestField field;
        if (!synthesizeLevel(chunk, k, field, k < top ? &chunk.coarse : nullptr, on, reporting))
            return false;
        chunk.coarse = std::move(field);
        chunk.settled = k;
    }
    return true;
}

bool StructureFill::fillFiner(Chunk &chunk, bool settledApart)
{
    const int top = int(chunk.levels.size()) - 1;
    if (top == 0) {
        chunk.hint = RimSynthesizer(cancel, RimSynthesizer::Hole::Thin)
                         .fill(chunk.levels.front(), chunk.seed, &team);
        if (chunk.hint.empty())
            return false;
        reportChunk(PyramidShare + RimShare);
        return synthesizeLevel(chunk, 0, chunk.coarse, nullptr, &team, true);
    }
    // The work of the levels settled side by side with the wave's other chunks counts now.
    for (int k = top; settledApart && k >= chunk.settled; --k)
        if (!advance(levelWork(chunk, k)))
            return false;
    for (int k = chunk.settled - 1; k >= 0; --k) {
        NearestField field;
        if (!synthesizeLevel(chunk, k, field, &chunk.coarse, &team, true))
            return false;
        chunk.coarse = std::move(field);
    }
    return true;
}

int StructureFill::roundsAt(int k, int top)
{
    if (k == 0)
        return 2;
    return 3 + 7 * k / top;
}

// At full resolution the votes keep to their mode: a mean of patches that disagree on where the
// fine texture lies would blur it. The mode is narrow, so that a pixel keeps one source's grain,
// and the seam blend takes out the seams this leaves between the copies. A hole thin enough for
// one level is all rim: there the patches disagree because they rest on either side, and a broad
// mode keeps the shades of both, while the seam blend joins the sides where it cuts between
// them. Guide lines keep the seam blend out: there the mode is broad, and the mean joins the
// sides of a thin hole.
PatchVoter::Blend StructureFill::blendAt(int k, int levelCount) const
{
    using Blend = PatchVoter::Blend;
    if (k > 0)
        return Blend::Mean;
    if (!takesOutSeams())
        return levelCount > 1 ? Blend::BroadMode : Blend::Mean;
    return levelCount > 1 ? Blend::Mode : Blend::BroadMode;
}

// Guide lines keep the seam blend out: the step at a line parts two structures that must not run
// into each other.
bool StructureFill::takesOutSeams() const
{
    return !request.hasGuideLines;
}

bool StructureFill::synthesizeLevel(Chunk &chunk, int k, NearestField &field,
                                    const NearestField *coarse, WorkerTeam *on, bool reporting)
{
    std::vector<PatchLevel> &levels = chunk.levels;
    PatchLevel &level = levels[size_t(k)];
    const PatchLevel *coarser = coarse ? &levels[size_t(k) + 1] : nullptr;
    const unsigned levelSeed = chunk.seed * 1000003u + unsigned(k) * 7919u;
    // A finer level starts from the coarser one's sources, voted once into its own pixels.
    if (coarser && !level.guessFrom(*coarser, on, cancel))
        return false;
    if (!field.start(level, coarser, coarse, coarser ? cv::Mat() : chunk.hint, levelSeed, on,
                     cancel))
        return false;
    if (coarser &&
        !(PatchVoter(level, field).vote(level, on, cancel) && field.refresh(level, on, cancel)))
        return false;
    const auto advanceRows = [this, &level, reporting](int rows) {
        return reporting ? advance(double(rows) * level.box.width)
                         : !cancel.load(std::memory_order_relaxed);
    };
    const int rounds = roundsAt(k, int(levels.size()) - 1);
    for (int round = 0; round < rounds; ++round) {
        if (!field.improve(level, round, INT_MAX, levelSeed + unsigned(round) + 1, on, advanceRows))
            return false;
        const PatchVoter::Blend blend = blendAt(k, int(levels.size()));
        if (k > 0 || round + 1 < rounds) {
            if (!PatchVoter(level, field, PatchVoter::DepthBase, blend).vote(level, on, cancel))
                return false;
            continue;
        }
        // The last vote at full resolution blends the photo's own pixels, not their CIELAB
        // copies, so that a flat donor gives its colour back exactly. The structure is settled
        // by then: every covering patch counts by its match alone, however deep its centre.
        // Then the seams between the copies are taken out, unless guide lines were drawn.
        // Evening out the step at the rim first gives that solve a start near its end.
        const cv::Rect &crop = chunk.piece.crop;
        const cv::Rect keep = chunk.piece.core - crop.tl();
        cv::Mat photoCrop = photo(crop);
        const PatchVoter last(level, field, 1.0, blend);
        if (!last.voteColours(photoCrop, keep, on, cancel))
            return false;
        const bool seams = takesOutSeams();
        cv::Mat across, down;
        if (seams)
            last.sourceSteps(photoCrop, across, down, on);
        cv::Mat steps, trust;
        last.rimSteps(photoCrop, RimBlender::Tolerance, steps, trust, on);
        RimBlender::blend(photoCrop, level, steps, trust, keep);
        steps.release();
        trust.release();
        if (seams && !(SeamBlender::blend(photoCrop, level, across, down, keep, on, cancel) &&
                       (!reporting || advance(seamWork(chunk)))))
            return false;
    }
    return !cancel.load();
}

void StructureFill::startChunkWork(const Chunk &chunk)
{
    chunkPixels = chunk.pixels;
    chunkWork = 1;
    chunkDone = 0;
    for (int k = 0; k < int(chunk.levels.size()); ++k)
        chunkWork += levelWork(chunk, k);
    chunkWork += seamWork(chunk);
}

// Rows of targets, in whole bands, times the box's width and the level's rounds.
double StructureFill::levelWork(const Chunk &chunk, int k) const
{
    const int top = int(chunk.levels.size()) - 1;
    const cv::Rect &box = chunk.levels[size_t(k)].box;
    constexpr int band = NearestField::BandRows;
    const int rows = (box.height + band - 1) / band * band;
    return double(roundsAt(k, top)) * rows * box.width;
}

// Taking out the seams takes about as long as a round at full resolution.
double StructureFill::seamWork(const Chunk &chunk) const
{
    if (!takesOutSeams())
        return 0;
    return levelWork(chunk, 0) / roundsAt(0, int(chunk.levels.size()) - 1);
}

bool StructureFill::advance(double units)
{
    chunkDone += units;
    const double rounds = std::min(1.0, chunkDone / chunkWork);
    reportChunk(PyramidShare + RimShare + (1 - PyramidShare - RimShare) * rounds);
    return !cancel.load();
}

void StructureFill::reportChunk(double chunkShare)
{
    const double filled = (pixelsDone + chunkPixels * chunkShare) / pixelsAll;
    reportShare(PreparationShare + (1 - PreparationShare) * filled);
}

void StructureFill::reportShare(double share)
{
    const int percent = int(100 * share);
    if (progress && percent > reported) {
        reported = percent;
        progress(percent);
    }
}

void StructureFill::writeHole(QImage &image)
{
    // Taken here, on the calling thread: scanLine() may detach the image.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRect &r = request.maskRect;
    WorkerTeam::forEachSlice(&team, r.height(), [&](int top, int bottom) {
        for (int y = r.top() + top; y < r.top() + bottom; ++y) {
            const LayerRow mask(request.mask, y);
            const LayerRow donor(request.donor, y);
            auto *word = reinterpret_cast<quint32 *>(bits + y * stride);
            const uchar *pixel = photo.ptr<uchar>(y);
            for (int x = r.left(); x <= r.right(); ++x) {
                if (mask.isSet(x) && !donor.isSet(x))
                    word[x] = qRgb(pixel[3 * x + 2], pixel[3 * x + 1], pixel[3 * x]);
            }
        }
    });
}
