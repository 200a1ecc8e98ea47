#ifndef STRUCTUREFILL_H
#define STRUCTUREFILL_H

#include "fill/filldriver.h"
#include "fill/structure/fillchunks.h"
#include "fill/structure/nearestfield.h"
#include "fill/structure/patchlevel.h"
#include "fill/structure/patchvoter.h"
#include "runtime/workerteam.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <opencv2/core.hpp>
#include <vector>

class FillRequest;

// The structure method: a multi-scale fill by expectation maximisation over patches. For each
// chunk of the hole it builds a pyramid of the chunk's crop down to a hole about 24 pixels
// deep, fills the coarsest hole from its rim inwards (RimSynthesizer), then on every level from
// the coarsest to full resolution alternates PatchMatch sweeps (NearestField) with votes of the
// covering patches (PatchVoter): ten rounds on the coarsest level, fewer on finer ones, two at
// full resolution, where the votes keep to their mode (a broad one where the hole needs no
// coarser level). The last vote blends the photo's own donor pixels, then evens out the step in
// colour at the rim (RimBlender) and takes out the seams where the copies of two sources meet
// (SeamBlender), unless guide lines were drawn. The chunks are filled one after the other, each
// seeing the ones before as known pixels.
//
// The coarse levels of a deep hole are small: their rim synthesis and rounds would keep one or a
// few threads busy while the others wait. Chunks that in turn neither read nor write each other's
// pixels (FillChunks::wave) therefore build their pyramids and settle their coarse levels side by
// side, each on one thread, before their larger levels run one chunk after the other on the
// whole team. A chunk's
// pixels are the same on one thread or many, so the result is that of the chunks one after the
// other.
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
    // A chunk on its way: its pyramid, and the field of its coarsest level once settled.
    struct Chunk {
        FillChunk piece;
        unsigned seed = 0;
        double pixels = 0; // hole pixels in its core
        std::vector<PatchLevel> levels;
        NearestField coarse; // the field of the finest level settled so far
        int settled = 0;     // that level
        cv::Mat hint;        // the rim synthesis's sources
    };

    static FillOutcome outcomeOf(Step step);
    void markPending();
    // Fills the chunks first to end (a wave), the first one with firstSeed, the next with one
    // more, and so on.
    Step fillWave(const std::vector<FillChunk> &pieces, size_t first, size_t end,
                  unsigned firstSeed);
    // The pyramid and coarse levels of a wave's chunks, side by side, each on one thread; false
    // when cancel stopped them.
    bool settleApart(std::vector<Chunk> &chunks);
    bool buildPyramid(Chunk &chunk, WorkerTeam *on);
    bool settleCoarse(Chunk &chunk, WorkerTeam *on, bool reporting, double most);
    bool fillFiner(Chunk &chunk, bool settledApart);
    bool synthesizeLevel(Chunk &chunk, int k, NearestField &field, const NearestField *coarse,
                         WorkerTeam *on, bool reporting);
    static int roundsAt(int k, int top);
    PatchVoter::Blend blendAt(int k, int levelCount) const;
    bool takesOutSeams() const;
    void startChunkWork(const Chunk &chunk);
    double levelWork(const Chunk &chunk, int k) const;
    double seamWork(const Chunk &chunk) const;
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
