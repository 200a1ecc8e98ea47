#ifndef PATCHLEVEL_H
#define PATCHLEVEL_H

#include <atomic>
#include <opencv2/core.hpp>
#include <vector>

class WorkerTeam;

// One level of a crop's pyramid for the structure fill. Every pixel holds its CIELAB colour, the
// guide luminance with its slopes across and down, and two texture measures (the local mean of
// the luminance steps across and down), so that a flat patch never passes for a textured one. The
// guide lines' ramps are reflected at each line, the same on both sides: their slopes, not their
// values, tell the sides apart, so patches compare the slopes. The maps say which pixels are
// unknown (the hole), which are donor pixels, and where a patch lies on donor pixels only (a
// source). The targets are the patches that overlap the hole; they live in a box around it.
class PatchLevel {
public:
    static constexpr int Radius = 3; // patches of 7 x 7 pixels
    static constexpr int Side = 2 * Radius + 1;
    static constexpr int Channels = 8;
    static constexpr int Guide = 3;   // the guide luminance, then its slopes across and down
    static constexpr int Texture = 6; // the texture across and down
    // The channels that a fill carries into the hole: all but the guide's, known everywhere.
    static constexpr int Carried[5] = {0, 1, 2, Texture, Texture + 1};
    // Known pixels weigh this many times a pixel of the hole's current guess.
    static constexpr int KnownWeight = 6;
    static constexpr int TextureWeight = 3;
    // The weight of the guide luminance when guide lines were drawn; none without.
    static constexpr int GuideLineWeight = 16;

    // A level with fewer sources than this is of no use.
    static constexpr size_t FewestSources = 16;

    // The full-resolution level of a crop: the photo's pixels (BGR), the hole and the donor (one
    // byte a pixel, set when not zero) and the guide luminance (empty for none). The passes over
    // the pixels run on the team; false when cancel stopped them.
    bool build(const cv::Mat &bgr, const cv::Mat &hole, const cv::Mat &donor, const cv::Mat &guide,
               WorkerTeam *team, const std::atomic_bool &cancel);
    // The level of half the size: a pixel is in the hole when any of its four is, a donor pixel
    // when all four are, and takes the mean of its known ones. False when cancel stopped it.
    bool halve(const PatchLevel &finer, WorkerTeam *team, const std::atomic_bool &cancel);
    // Guesses the carried channels of the hole from the coarser level, bilinearly; false when
    // cancel stopped it.
    bool guessFrom(const PatchLevel &coarser, WorkerTeam *team, const std::atomic_bool &cancel);

    int width() const { return pixels.cols; }
    int height() const { return pixels.rows; }
    bool isHole(int x, int y) const { return hole.ptr<uchar>(y)[x] != 0; }
    bool isSource(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width() && y < height() && valid.ptr<uchar>(y)[x] != 0;
    }
    bool isTarget(int bx, int by) const { return target.ptr<uchar>(by)[bx] != 0; }

    // The weighted sum of squared differences between the patch about (px, py) and the source
    // patch about (sx, sy); stops early once it reaches bound. Rows and columns of the target
    // patch outside the level do not count.
    int distance(int px, int py, int sx, int sy, int bound) const;
    // The same over the pixels set in counted only.
    int distanceOver(const cv::Mat &counted, int px, int py, int sx, int sy, int bound) const;

    cv::Mat pixels; // CV_8UC(Channels)
    cv::Mat hole;   // CV_8U, 1 in the hole
    cv::Mat donor;  // CV_8U, 1 on donor pixels
    cv::Mat valid;  // CV_8U, 1 where a source patch is centred
    std::vector<cv::Point> sources;
    cv::Rect box;   // the targets' box: the hole's bounds grown by the radius
    cv::Mat target; // CV_8U over the box, 1 where the patch overlaps the hole
    cv::Mat depth;  // CV_16S over the box: the distance into the hole, 0 outside it
    int guideWeight = 0;

private:
    template <bool OnlyCounted>
    int patchDistance(const cv::Mat *counted, int px, int py, int sx, int sy, int bound) const;
    bool findGuideSlopes(WorkerTeam *team, const std::atomic_bool &cancel);
    bool findTexture(WorkerTeam *team, const std::atomic_bool &cancel);
    bool finish(const std::atomic_bool &cancel);
};

#endif // PATCHLEVEL_H
