#include "fill/structure/structurefill.h"

#include "fill/classic/pixelgrid.h"
#include "fill/fillrequest.h"
#include "fill/structure/nearestfield.h"
#include "fill/structure/patchlevel.h"
#include "fill/structure/patchvoter.h"
#include "fill/structure/rimblender.h"
#include "fill/structure/rimsynthesizer.h"
#include "mask/layerrow.h"
#include "mask/maskregions.h"

#include <algorithm>
#include <climits>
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
    const std::vector<FillChunk> chunks =
        FillChunks::plan(pending, regions.boxes(), request.donorRect);
    reportChunk(0);
    for (size_t i = 0; i < chunks.size(); ++i) {
        const Step step = fillChunk(chunks[i], unsigned(i + 1));
        if (step != Step::Done)
            return outcomeOf(step);
    }
    // Hole pixels that no region's box held, if any, form one chunk more.
    if (cv::countNonZero(pending) > 0) {
        const Step step = fillChunk(FillChunks::leftOver(pending, request.donorRect), 0);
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

StructureFill::Step StructureFill::fillChunk(const FillChunk &chunk, unsigned seed)
{
    crop = chunk.crop;
    core = chunk.core;
    chunkPixels = cv::countNonZero(pending(core));
    if (chunkPixels == 0)
        return Step::Done;
    std::vector<PatchLevel> levels;
    if (!buildPyramid(levels))
        return Step::Cancelled;
    if (levels.front().sources.empty())
        return Step::NoSource;
    reportChunk(PyramidShare);
    startChunkWork(levels);
    const int top = int(levels.size()) - 1;
    const RimSynthesizer::Hole hole =
        top > 0 ? RimSynthesizer::Hole::Deep : RimSynthesizer::Hole::Thin;
    const cv::Mat hint = RimSynthesizer(cancel, hole).fill(levels[top], seed, &team);
    if (hint.empty())
        return Step::Cancelled;
    reportChunk(PyramidShare + RimShare);
    NearestField coarse;
    for (int k = top; k >= 0; --k) {
        NearestField field;
        if (!synthesizeLevel(levels, k, field, k < top ? &coarse : nullptr, hint, seed))
            return Step::Cancelled;
        coarse = std::move(field);
    }
    pending(core).setTo(0);
    pixelsDone += chunkPixels;
    return Step::Done;
}

bool StructureFill::buildPyramid(std::vector<PatchLevel> &levels)
{
    levels.emplace_back();
    PatchLevel &full = levels.front();
    full.guideWeight = request.hasGuideLines ? PatchLevel::GuideLineWeight : 0;
    const cv::Mat guide =
        request.hasGuideLines ? layerBytes(request.guidance, crop, true) : cv::Mat();
    if (!full.build(photo(crop), pending(crop), layerBytes(request.donor, crop, false), guide,
                    &team, cancel))
        return false;
    if (full.sources.empty())
        return true;
    for (double depth = deepest(full); depth > CoarsestDepth; depth /= 2) {
        PatchLevel coarser;
        if (!coarser.halve(levels.back(), &team, cancel))
            return false;
        if (coarser.sources.size() < PatchLevel::FewestSources)
            break;
        levels.push_back(std::move(coarser));
    }
    return true;
}

int StructureFill::roundsAt(int k, int top)
{
    if (k == 0)
        return 2;
    return 3 + 7 * k / top;
}

bool StructureFill::synthesizeLevel(std::vector<PatchLevel> &levels, int k, NearestField &field,
                                    const NearestField *coarse, const cv::Mat &hint, unsigned seed)
{
    PatchLevel &level = levels[size_t(k)];
    const PatchLevel *coarser = coarse ? &levels[size_t(k) + 1] : nullptr;
    const unsigned levelSeed = seed * 1000003u + unsigned(k) * 7919u;
    // A finer level starts from the coarser one's sources, voted once into its own pixels.
    if (coarser && !level.guessFrom(*coarser, &team, cancel))
        return false;
    if (!field.start(level, coarser, coarse, coarser ? cv::Mat() : hint, levelSeed, &team, cancel))
        return false;
    if (coarser && !(PatchVoter(level, field).vote(level, &team, cancel) &&
                     field.refresh(level, &team, cancel)))
        return false;
    const auto advanceRows = [this, &level](int rows) {
        return advance(double(rows) * level.box.width);
    };
    const int rounds = roundsAt(k, int(levels.size()) - 1);
    for (int round = 0; round < rounds; ++round) {
        if (!field.improve(level, round, INT_MAX, levelSeed + unsigned(round) + 1, &team,
                           advanceRows))
            return false;
        // At full resolution the votes keep to their mode: a mean of patches that disagree on
        // where the fine texture lies would blur it. A hole thin enough for one level is all rim:
        // there the patches disagree because they rest on either side, and their mean joins the
        // sides where their mode would cut between them.
        const bool keepMode = k == 0 && levels.size() > 1;
        const PatchVoter::Blend blend =
            keepMode ? PatchVoter::Blend::Mode : PatchVoter::Blend::Mean;
        if (k > 0 || round + 1 < rounds) {
            if (!PatchVoter(level, field, PatchVoter::DepthBase, blend).vote(level, &team, cancel))
                return false;
            continue;
        }
        // The last vote at full resolution blends the photo's own pixels, not their CIELAB
        // copies, so that a flat donor gives its colour back exactly. The structure is settled
        // by then: every covering patch counts by its match alone, however deep its centre.
        cv::Mat photoCrop = photo(crop);
        const PatchVoter last(level, field, 1.0, blend);
        if (!last.voteColours(photoCrop, core - crop.tl(), &team, cancel))
            return false;
        cv::Mat steps, trust;
        last.rimSteps(photoCrop, RimBlender::Tolerance, steps, trust, &team);
        RimBlender::blend(photoCrop, level, steps, trust, core - crop.tl());
    }
    return !cancel.load();
}

void StructureFill::startChunkWork(const std::vector<PatchLevel> &levels)
{
    const int top = int(levels.size()) - 1;
    chunkWork = 1;
    chunkDone = 0;
    for (int k = 0; k <= top; ++k) {
        const cv::Rect &box = levels[size_t(k)].box;
        constexpr int band = NearestField::BandRows;
        const int rows = (box.height + band - 1) / band * band;
        chunkWork += double(roundsAt(k, top)) * rows * box.width;
    }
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
