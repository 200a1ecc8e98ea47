#ifndef DONORCACHE_H
#define DONORCACHE_H

#include "mask/maskregions.h"

#include <QRect>

#include <vector>

// What the default donor on the donor layer was painted from: the mask's regions, their grown
// boxes, and a rectangle outside which that donor holds no pixel. The next mask edit starts from
// them instead of finding every region again. They describe the layers only while no bounds
// changed since they were kept but those of the one mask edit (or its Undo) that comes next.
class DonorCache {
public:
    // Whether the kept regions, boxes and held rectangle describe the layers.
    bool isCurrent() const { return changesSinceKept == 1; }
    // Called on every change of the mask's or the donor's bounds.
    void boundsChanged();
    // The default donor was just painted from boxes (the grown boxes of regions()) and holds no
    // pixel outside held.
    void keep(std::vector<QRect> boxes, const QRect &held);
    // Neither layer holds a pixel any more.
    void keepNothing();
    // The layers changed in a way the kept regions do not follow.
    void forget();

    // Found and updated in place by the edit that paints the default donor.
    MaskRegions &regions() { return maskRegions; }
    const std::vector<QRect> &boxes() const { return grownBoxes; }
    // It can be far smaller than the boxes: a mask that covers its boxes leaves no donor pixel.
    const QRect &held() const { return heldRect; }

private:
    MaskRegions maskRegions;
    std::vector<QRect> grownBoxes;
    QRect heldRect;
    // Bounds changes since the regions were kept; negative while none are.
    long long changesSinceKept = -1;
};

#endif
