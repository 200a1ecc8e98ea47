#ifndef RIMBLENDER_H
#define RIMBLENDER_H

#include <opencv2/core.hpp>

class PatchLevel;

// Evens out the step in colour between a fill and the photo around it. The steps measured where
// the fill's patches reach past the hole (PatchVoter::rimSteps) are spread over the hole
// smoothly, averaged over ever coarser grids and interpolated back (a push-pull), and added to the
// hole's pixels, so that a fill whose colours are a little off meets the photo without a seam.
// Steps too large to trust, where the fill and the photo disagree on structure rather than on
// colour, are left out.
class RimBlender {
public:
    // The largest step in any channel, in levels, that still counts for anything.
    static constexpr float Tolerance = 24;

    // Adds the spread steps (CV_32FC3 over the level's box, weighed by trust, CV_32F) to the hole
    // pixels of bgr (the level's size) that lie in keep.
    static void blend(cv::Mat &bgr, const PatchLevel &level, const cv::Mat &steps,
                      const cv::Mat &trust, const cv::Rect &keep);

private:
    static cv::Mat spread(const cv::Mat &steps, const cv::Mat &trust);
};

#endif // RIMBLENDER_H
