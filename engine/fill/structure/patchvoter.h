#ifndef PATCHVOTER_H
#define PATCHVOTER_H

#include <opencv2/core.hpp>

class NearestField;
class PatchLevel;
class WorkerTeam;

// Rebuilds the hole of a level from the sources of the patches that cover each of its pixels:
// every covering patch votes with its source's pixel at the same place. A vote weighs
// exp(-d / 2 s) for a patch at distance d (s the distances' 75th percentile), and less the deeper
// the patch's centre lies in the hole than the pixel, since patches nearer the rim rest on more
// known pixels.
class PatchVoter {
public:
    PatchVoter(const PatchLevel &level, const NearestField &field);

    // Replaces the carried channels of the level's hole pixels by the weighted mean of the votes.
    void vote(PatchLevel &level, WorkerTeam *team) const;

private:
    const PatchLevel &level;
    const NearestField &field;
    cv::Mat weights;       // CV_32F over the level's box: the weight of each target's votes
    float depthFactor[64]; // 1.3 to the power of (32 - the centre's depth beyond the pixel's)
};

#endif // PATCHVOTER_H
