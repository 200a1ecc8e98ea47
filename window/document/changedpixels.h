#ifndef CHANGEDPIXELS_H
#define CHANGEDPIXELS_H

#include "mask/pixelregion.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

// The pixels of the photo that fills changed since it was opened: a save encodes these anew
// and takes every other pixel over from the file as it was opened. A fill adds the pixels it
// changed that were not in the map yet; its Undo takes those away again and its Redo puts them
// back, so the map always holds what the steps done so far changed. The map takes a bit per
// pixel, made at the first fill.
class ChangedPixels {
public:
    struct Run {
        int y;
        int x1;
        int x2;
    };
    using Runs = std::vector<Run>;

    // Forgets every change: a photo of this size was opened.
    void reset(const QSize &size);
    // The pixels inside r (inside both images, 32 bits each) that differ between before and
    // after and are not in the map yet.
    Runs fresh(const QImage &before, const QImage &after, const QRect &r) const;
    void add(const Runs &runs);
    void remove(const Runs &runs);
    // The map, or null when it is not known: there was no memory for it, and every pixel may
    // have changed.
    const PixelRegion *region() const;

private:
    QSize area;
    std::unique_ptr<PixelRegion> bits;
    bool known = true;
    // The map while nothing changed.
    PixelRegion none;
};

#endif
