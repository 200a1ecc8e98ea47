#ifndef RIMSYNTHESIZER_H
#define RIMSYNTHESIZER_H

#include <atomic>
#include <opencv2/core.hpp>

class PatchLevel;

// The first guess of the coarsest level: the hole is filled from its rim inwards, one ring after
// the other, every pixel copying the source whose patch matches the pixels known or filled so far
// around it best. Edges that reach the rim so run on into the hole, where a smooth guess would let
// the votes wash them out.
class RimSynthesizer {
public:
    explicit RimSynthesizer(const std::atomic_bool &cancel);

    // Fills the level's hole; returns each hole pixel's source, (-1, -1) elsewhere, or an empty
    // matrix when cancelled.
    cv::Mat fill(PatchLevel &level, unsigned seed) const;

private:
    // Random sources each pixel tries besides its neighbours' sources shifted along.
    static constexpr int RandomTries = 300;

    cv::Point bestSource(const PatchLevel &level, const cv::Mat &filled, const cv::Mat &copied,
                         cv::Point p, unsigned seed) const;

    const std::atomic_bool &cancel;
};

#endif // RIMSYNTHESIZER_H
