#ifndef LAYERSCAN_H
#define LAYERSCAN_H

#include <QImage>
#include <QRect>

class PixelRegion;

// The tight bounds of the set pixels of a layer within r (which lies inside the layer), or the
// null rectangle when there is none. In a 32-bit layer only the words of the mask and the donor
// colour (0xFFFF0000, 0xFF00FF00) count, and every other word is cleared on the way; in an 8-bit
// layer every non-zero byte counts.
QRect scanLayer(QImage &layer, const QRect &r);
// The same, where the pixels of cleared (a region of the layer's size) are known to be 0: only
// the rest of r is read.
QRect scanLayer(QImage &layer, const QRect &r, const PixelRegion &cleared);

#endif // LAYERSCAN_H
