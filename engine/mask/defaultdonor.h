#ifndef DEFAULTDONOR_H
#define DEFAULTDONOR_H

#include <QImage>
#include <QRect>

#include <vector>

class PixelRegion;

// The default donor area: the bounding box of every mask region found inside maskRect (the whole
// mask when maskRect is null), grown by a third of its larger side and clamped to the photo, with
// the mask pixels cut out. Clears the whole donor layer first; returns the union of the boxes, or
// the null rectangle when there is none. Layers are 32-bit words or 8-bit grey.
QRect computeDefaultDonor(const QImage &mask, const QRect &maskRect, QImage &donor);

// The bounding box of a mask region grown by a third of its larger side, clamped to the photo.
QRect grownDonorBox(const QRect &box, const QSize &photo);
// The grown boxes of the regions' boxes, in their order, and their union into united.
std::vector<QRect> grownDonorBoxes(const std::vector<QRect> &boxes, const QSize &photo,
                                   QRect &united);

// Paints the default donor of the grown boxes inside clip: every pixel of clip gets the donor
// value inside a box and 0 outside them and under painted mask pixels. The mask must hold 0
// outside maskBounds and the donor 0 outside donorBounds: neither is read there. Returns a
// rectangle that holds every pixel set to the donor value, null when none was: where the mask
// covers the boxes, the donor holds nothing.
QRect paintDefaultDonor(const QImage &mask, const QRect &maskBounds,
                        const std::vector<QRect> &grownBoxes, const QRect &clip, QImage &donor,
                        const QRect &donorBounds);
// The same, for a mask whose painted pixels are those of a region of the mask's size.
QRect paintDefaultDonor(const PixelRegion &mask, const std::vector<QRect> &grownBoxes,
                        const QRect &clip, QImage &donor, const QRect &donorBounds);

// Clears the donor pixels under painted mask pixels within r.
void removeMaskFromDonor(const QImage &mask, QImage &donor, const QRect &r);

#endif // DEFAULTDONOR_H
