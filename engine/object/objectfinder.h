#ifndef OBJECTFINDER_H
#define OBJECTFINDER_H

#include "mask/pixelregion.h"

#include <QImage>
#include <QRect>
#include <opencv2/core.hpp>

// The object found inside a box drawn around it.
struct FoundObject {
    // The box, cut to the photo; null when it was too small to look into.
    QRect box;
    // One byte per pixel of the box: 255 on the object, 0 elsewhere.
    cv::Mat mask;
    // Whether the segmentation found nothing sensible, so that the mask is the box's inscribed
    // ellipse.
    bool fellBack = false;

    bool isEmpty() const { return box.isNull(); }
    // The object's pixels as a region of an area of the given size (the photo's), which holds
    // the box.
    PixelRegion region(const QSize &area) const;
};

// Separates the object inside a box from the background around it, by colour models of the two
// and a graph cut (GrabCut) over a copy of the box and its surroundings reduced to at most
// workingPixels; the outline found is then scaled back and its rim decided again pixel by pixel
// at full resolution. The object comes back filled (no holes), grown by a number of pixels so
// that its soft rim goes with it, and cut to the box. Where the segmentation takes nothing or
// all of the box, the box's inscribed ellipse stands in.
//
// The result depends on the photo's pixels and the box alone: the window and the command line
// find the same object for the same box.
class ObjectFinder {
public:
    // A box narrower or lower than this, in photo pixels, is too small to look into.
    static constexpr int minimumSide = 5;
    // The largest number of pixels the graph cut works on. Its time grows with them: about half
    // a second at this size on one core, whatever the photo's size.
    static constexpr double workingPixels = 160000.0;
    // How far the object found is grown unless told otherwise, as far as Grow Selection grows
    // the mask by default: its anti-aliased rim and a thin halo go with it.
    static constexpr int defaultGrow = 4;

    static bool isTooSmall(const QRect &box);
    // The object in box, a rectangle of photo pixels (either corner first), grown by grow
    // pixels (0 to maxMaskGrowth) as Grow Selection grows the mask, then cut to the box. The photo is 32-bit (RGB32 or ARGB32). Empty when the box, cut to the
    // photo, is too small.
    static FoundObject find(const QImage &photo, const QRect &box, int grow);

private:
    // The part of the box's crop that the segmentation takes for the object: 255 or 0 per pixel.
    static cv::Mat segment(const QImage &photo, const QRect &box);
};

#endif // OBJECTFINDER_H
