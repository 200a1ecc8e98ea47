#ifndef MASKGROWTH_H
#define MASKGROWTH_H

#include "mask/pixelregion.h"

#include <QImage>
#include <QRect>

// Growing the mask by a number of pixels, for "Grow Selection" in the window and --grow on the
// command line alike: every pixel within that many columns and rows of a masked pixel becomes
// masked (the square about each, as the magic wand widens its region), cut to the layer. A halo
// of the removed object just outside a stroke is then inside the mask, not carried into the hole.

// The most pixels a mask grows by.
constexpr int maxMaskGrowth = 32;

// The masked pixels of layer inside bounds (which lies inside it), grown by pixels (0 to
// maxMaskGrowth), as a region of the layer's size: in a 32-bit layer the words of the mask colour
// are masked, in an 8-bit one every non-zero byte. Throws std::bad_alloc without memory for it.
PixelRegion grownMask(const QImage &layer, const QRect &bounds, int pixels);
// Sets the pixels of region in layer (of the region's size): to the mask colour in a 32-bit
// layer, to 255 in an 8-bit one.
void paintMask(QImage &layer, const PixelRegion &region);

#endif
