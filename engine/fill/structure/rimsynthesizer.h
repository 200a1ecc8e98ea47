#ifndef RIMSYNTHESIZER_H
#define RIMSYNTHESIZER_H

#include <atomic>
#include <opencv2/core.hpp>

class PatchLevel;
class WorkerTeam;

// The first guess of the coarsest level: the hole is filled from its rim inwards, one ring after
// the other, every pixel copying the source whose patch matches the pixels known or filled so far
// around it best. Edges that reach the rim so run on into the hole, where a smooth guess would let
// the votes wash them out.
//
// A long hole (a wire) is cut across its length into bands: the even bands are filled side by
// side on the team, then the odd ones, which see the even ones as known. A band never reads the
// pixels of another band of its parity, and every pixel draws its tries from a generator of its
// own, so the result is the same on any number of threads.
class RimSynthesizer {
public:
    // A deep hole's coarsest level is small, and its pixels try many sources across the whole
    // level. A hole thin enough to need no coarser level (a wire) is filled at full resolution,
    // along thousands of pixels; its pixels try fewer, most of them near themselves, where a thin
    // hole's best matches lie.
    enum class Hole { Deep, Thin };

    RimSynthesizer(const std::atomic_bool &cancel, Hole hole);

    // Fills the level's hole; returns each hole pixel's source, (-1, -1) elsewhere, or an empty
    // matrix when cancelled.
    cv::Mat fill(PatchLevel &level, unsigned seed, WorkerTeam *team) const;

private:
    // The length of a band along the hole; a hole no longer than this is one band.
    static constexpr int BandLength = 128;
    // Random sources each pixel tries besides its neighbours' sources shifted along: anywhere,
    // and within LocalReach pixels of the pixel.
    struct Tries {
        int anywhere;
        int near;
    };
    static constexpr Tries DeepTries = {150, 60};
    static constexpr Tries ThinTries = {40, 60};
    static constexpr int LocalReach = 16;

    struct Canvas;
    // Fills the hole pixels of band, from their rim inwards; stops early on Cancel.
    void fillBand(PatchLevel &level, Canvas &canvas, const cv::Rect &band, unsigned seed) const;
    cv::Point bestSource(const PatchLevel &level, const Canvas &canvas, cv::Point p,
                         unsigned seed) const;

    const std::atomic_bool &cancel;
    const Tries tries;
};

#endif // RIMSYNTHESIZER_H
