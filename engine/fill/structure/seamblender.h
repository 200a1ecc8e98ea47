#ifndef SEAMBLENDER_H
#define SEAMBLENDER_H

#include <atomic>
#include <opencv2/core.hpp>
#include <vector>

class PatchLevel;
class WorkerTeam;

// Takes the seams out of a fill. Where the copies of two sources meet in the hole, their colours
// rarely agree, and a hard edge or a block of another shade shows. The fill is rebuilt from its
// steps between neighbours instead of from its colours: each step as the sources show it
// (PatchVoter::sourceSteps), which is the fill's own inside a copy and the source's own smaller
// one across a seam, integrated against the photo around the hole (a Poisson equation, solved by
// conjugate gradients). A copy thus keeps its texture, and the jump at a seam is spread evenly
// over the copies it parts. A stretch of the hole that meets no donor pixel keeps its colours
// on average.
//
// The sums run over fixed blocks of the hole's pixels, so the result is the same on any number
// of threads.
class SeamBlender {
public:
    // The solve stops once the mean remaining error per pixel and channel falls below this many
    // levels, or after MostRounds rounds. Looser, the wide corrections that take the rounds are
    // cut short; tighter, the rounds, each handed to the whole team twice, cost more than the
    // fill gains.
    static constexpr double Settled = 0.02;
    static constexpr int MostRounds = 1000;

    // Rebuilds the hole pixels of bgr (the level's size) that lie in keep from the steps (across
    // and down, CV_32FC3 over the level's box, NaN for the fill's own). The donor pixels around
    // them stay fixed; other pixels, and hole pixels outside keep, do not count. False when
    // cancel stopped it, with bgr as it was.
    static bool blend(cv::Mat &bgr, const PatchLevel &level, const cv::Mat &across,
                      const cv::Mat &down, const cv::Rect &keep, WorkerTeam *team,
                      const std::atomic_bool &cancel);

private:
    SeamBlender(const PatchLevel &level, const cv::Rect &keep);
    // The place in pixels of the pixel at p in the level, or -1 when it is not rebuilt.
    int indexAt(cv::Point p) const;
    void link(const cv::Mat &bgr, const cv::Mat &across, const cv::Mat &down, WorkerTeam *team);
    // The three channels' solves side by side, from x; false when cancel stopped them.
    bool solve(WorkerTeam *team, const std::atomic_bool &cancel);
    // (A v)[i] for the pixel at i.
    cv::Vec3f applyAt(const std::vector<cv::Vec3f> &v, int i) const;
    // Runs step(i) for every pixel and adds up what it returns, per channel, in fixed blocks.
    template <class Step> cv::Vec3d sumOver(WorkerTeam *team, const Step &step) const;

    const PatchLevel &level;
    std::vector<cv::Point> pixels; // the hole pixels to rebuild, in the level
    cv::Mat index;                 // CV_32S over the box: each one's place in pixels, else -1
    std::vector<uchar> neighbours; // how many of their neighbours count, fixed ones included
    std::vector<cv::Vec4i> links;  // the places of those rebuilt too, -1 for the others
    // The solve: the right-hand side (steps and fixed neighbours), the colours, the residual,
    // the search direction and A times it.
    std::vector<cv::Vec3f> sums, x, r, p, ap;
};

#endif // SEAMBLENDER_H
