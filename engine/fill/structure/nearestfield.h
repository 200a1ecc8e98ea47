#ifndef NEARESTFIELD_H
#define NEARESTFIELD_H

#include <atomic>
#include <functional>
#include <opencv2/core.hpp>

class PatchLevel;
class WorkerTeam;

// For every target of a level, the source patch found most like it so far and their distance,
// improved by PatchMatch: each sweep tries the neighbours' sources shifted by one and random
// sources in windows halving from the level's size about the best one.
//
// A sweep scans bands of rows in a fixed order, each band from its own generator seeded by the
// sweep and the band: the even bands first, side by side on the team, then the odd ones. A band
// reads the rows of the bands next to it only while these are not being written, so the field is
// the same on any number of threads.
class NearestField {
public:
    static constexpr int BandRows = 16;
    // Called after each group of bands with the rows done; false stops the sweep.
    using Advance = std::function<bool(int rows)>;

    // Starts the field of a level: from the coarser level's field where it has one (its sources
    // doubled), else from hint (a source per pixel, (-1, -1) for none), else at random.
    // False when cancel stopped it.
    bool start(const PatchLevel &level, const PatchLevel *coarser, const NearestField *coarse,
               const cv::Mat &hint, unsigned seed, WorkerTeam *team,
               const std::atomic_bool &cancel);
    // Computes every distance again after the level's hole changed; false when cancel stopped it.
    bool refresh(const PatchLevel &level, WorkerTeam *team, const std::atomic_bool &cancel);
    // One sweep, forward on even sweep numbers and backward on odd ones; random windows start at
    // reach. False when advance stopped it.
    bool improve(const PatchLevel &level, int sweep, int reach, unsigned seed, WorkerTeam *team,
                 const Advance &advance);

    cv::Point sourceAt(int bx, int by) const
    {
        const cv::Vec2i &s = sourceMap.at<cv::Vec2i>(by, bx);
        return cv::Point(s[0], s[1]);
    }
    int costAt(int bx, int by) const { return costMap.at<int>(by, bx); }

private:
    void sweepBand(const PatchLevel &level, int band, bool forward, int reach, unsigned seed);

    cv::Mat sourceMap; // CV_32SC2 over the level's box
    cv::Mat costMap;   // CV_32S over the level's box
};

#endif // NEARESTFIELD_H
