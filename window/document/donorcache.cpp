/*
 * Counts bounds changes since the last keep(), so kept regions serve just the next edit.
 */
#include "document/donorcache.h"

void DonorCache::boundsChanged()
{
    // A negative count means nothing is kept.
    if (changesSinceKept >= 0)
        ++changesSinceKept;
}

void DonorCache::keep(std::vector<QRect> boxes, const QRect &held)
{
    grownBoxes = std::move(boxes);
    heldRect = held;
    changesSinceKept = 0;
}

void DonorCache::keepNothing()
{
    // Empty regions truly describe empty layers, so the first edit can start from them.
    maskRegions = MaskRegions();
    keep({}, QRect());
}

void DonorCache::forget()
{
    changesSinceKept = -1;
}
