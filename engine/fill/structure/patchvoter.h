#ifndef PATCHVOTER_H
#define PATCHVOTER_H

#include <atomic>
#include <opencv2/core.hpp>

class NearestField;
class PatchLevel;
class WorkerTeam;

// Rebuilds the hole of a level from the sources of the patches that cover each of its pixels:
// every covering patch votes with its source's pixel at the same place. A vote weighs
// exp(-d / 2 s) for a patch at distance d per unit of the weight its pixels carry (s the 75th
// percentile of these), and, on the way through the pyramid, depthBase times less for each pixel
// its centre lies deeper in the hole than the pixel, since patches nearer the rim rest on more
// known pixels.
//
// The votes are blended by their weighted mean, or about their mode, narrow or broad: votes of a
// colour far from the one the heaviest vote leads to count less or not at all, so that where the
// covering patches disagree the pixel takes one of their structures, sharp, instead of a blur of
// all of them.
class PatchVoter {
public:
    enum class Blend { Mean, Mode, BroadMode };
    static constexpr double DepthBase = 1.3;

    PatchVoter(const PatchLevel &level, const NearestField &field, double depthBase = DepthBase,
               Blend blend = Blend::Mean);

    // Replaces the carried channels of the level's hole pixels by the blended votes; false when
    // cancel stopped it.
    bool vote(PatchLevel &level, WorkerTeam *team, const std::atomic_bool &cancel) const;
    // Writes the blended votes from the photo's own pixels (bgr, the level's size) into the hole
    // pixels of bgr that lie in keep; the votes come from donor pixels only. False when cancel
    // stopped it.
    bool voteColours(cv::Mat &bgr, const cv::Rect &keep, WorkerTeam *team,
                     const std::atomic_bool &cancel) const;
    // On the donor pixels that the targets' patches reach, the step from their votes to the
    // photo's own pixels (bgr, the level's size): steps (CV_32FC3 over the level's box) and how
    // far to trust each, from 1 for none down to 0 for a step of tolerance or more in any channel
    // (trust, CV_32F); both zero elsewhere, so that only donor pixels steer the fill's colours.
    void rimSteps(const cv::Mat &bgr, float tolerance, cv::Mat &steps, cv::Mat &trust,
                  WorkerTeam *team) const;
    // The step from each box pixel next to the hole to its neighbour on the right (across) and
    // below (down), CV_32FC3 over the box, as the sources show it: of the patches that cover both
    // pixels, the one whose source's step is nearest the fill's own step in bgr (the level's
    // size) gives it. A step inside one source's copy is thus the fill's own; where copies of two
    // sources meet, no source shows the jump between them, and the step is the smaller one a
    // source shows there. NaN where no patch covers both pixels.
    void sourceSteps(const cv::Mat &bgr, cv::Mat &across, cv::Mat &down, WorkerTeam *team) const;

private:
    // Calls visit(sx, sy, weight, ox, oy) for every patch that covers box pixel (bx, by), with the
    // place of its vote in its source and the pixel's offset from the patch's centre, in a fixed
    // order.
    template <class Visit> void gather(int bx, int by, const Visit &visit) const;
    // The blended vote of bgr's pixels for box pixel (bx, by).
    void voteAt(const cv::Mat &bgr, int bx, int by, float (&mean)[3]) const;
    const PatchLevel &level;
    const NearestField &field;
    cv::Mat weights;       // CV_32F over the level's box: the weight of each target's votes
    float depthFactor[64]; // depthBase to the power of (32 - the centre's depth beyond the pixel's)
    float modeWidth; // 0 for the mean
};

#endif // PATCHVOTER_H
