#ifndef STRUCTUREFILL_H
#define STRUCTUREFILL_H

#include "fill/filldriver.h"
#include "fill/structure/fillchunks.h"
#include "runtime/workerteam.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <opencv2/core.hpp>
#include <vector>

class FillRequest;
class NearestField;
class PatchLevel;

// The structure method: a multi-scale fill by expectation maximisation over patches. For each
// chunk of the hole it builds a pyramid of the chunk's crop down to a hole about 24 pixels
// deep, fills the coarsest hole from its rim inwards (RimSynthesizer), then on every level from
// the coarsest to full resolution alternates PatchMatch sweeps (NearestField) with votes of the
// covering patches (PatchVoter): ten rounds on the coarsest level, fewer on finer ones, two at
// full resolution, where the votes keep to their mode (unless the hole needs no coarser level)
// and the last one blends the photo's own donor pixels, then evens out the step in colour at the
// rim (RimBlender). The chunks are filled one after the other, each seeing the ones before as
// known pixels.
//
// Only the hole's pixels are written, and only at the end: a cancelled fill or one that runs out
// of memory (it throws) leaves the image as it was. The result is the same on any number of
// threads. Progress goes from 0 to 100 on the calling thread.
class StructureFill {
public:
    StructureFill(const FillRequest &request, const std::atomic_bool &cancel,
                  const std::function<void(int)> &progress);

    // Fills the request's hole into image. Cancelled, Written, or NothingToFill when no donor
    // patch fits anywhere (a donor area too thin for a patch), with the image as it was.
    FillOutcome run(QImage &image);

private:
    enum class Step { Done, NoSource, Cancelled };

    static FillOutcome outcomeOf(Step step);
    void markPending();
    Step fillChunk(const FillChunk &chunk, unsigned seed);
    bool buildPyramid(std::vector<PatchLevel> &levels);
    bool synthesizeLevel(std::vector<PatchLevel> &levels, int k, NearestField &field,
                         const NearestField *coarse, const cv::Mat &hint, unsigned seed);
    static int roundsAt(int k, int top);
    void startChunkWork(const std::vector<PatchLevel> &levels);
    bool advance(double units);
    // Reports the progress when the current chunk is done to chunkShare, or the whole to share.
    void reportChunk(double chunkShare);
    void reportShare(double share);
    void writeHole(QImage &image);

    const FillRequest &request;
    const std::atomic_bool &cancel;
    const std::function<void(int)> &progress;
    WorkerTeam team;
    cv::Mat photo;   // the photo, BGR, with the chunks filled so far
    cv::Mat pending; // 1 where a hole pixel is still to fill
    cv::Rect crop;   // the chunk being filled: its pixels,
    cv::Rect core;   // and where its hole pixels are kept
    // Progress: hole pixels of the chunks done, of all chunks, the current chunk's share and its
    // work done and to do (rows of targets times rounds).
    double pixelsDone = 0;
    double pixelsAll = 1;
    double chunkPixels = 0;
    double chunkDone = 0;
    double chunkWork = 1;
    int reported = -1;
};

#endif // STRUCTUREFILL_H
