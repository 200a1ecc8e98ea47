#ifndef MASKREGIONS_H
#define MASKREGIONS_H

#include <QImage>
#include <QRect>

#include <vector>

class PixelRegion;

// The regions of a mask as the default donor sees them: the bounding boxes of the 8-connected
// groups of set pixels (those of non-zero luminance) inside a crop, whose outermost rows and
// columns count as background. A region inside a hole of another is found as well; its box lies
// inside the other's, so it adds nothing to the union of the grown boxes.
//
// The boxes are kept from one mask edit to the next, so that an edit inside the crop looks again
// only at the regions it can reach.
class MaskRegions {
public:
    // Finds every region of mask inside crop.
    void find(const QImage &mask, const QRect &crop);
    // The same, for a mask whose set pixels are those of a region of the mask's size.
    void find(const PixelRegion &mask, const QRect &crop);
    // After the mask changed only inside changed, with the crop as it was: finds again the regions
    // that the change can reach and keeps the others.
    void update(const QImage &mask, const QRect &changed);

    const QRect &crop() const { return cropRect; }
    const std::vector<QRect> &boxes() const { return regionBoxes; }

private:
    // Sets the crop (inside a mask of the given size) and forgets the regions.
    void reset(const QSize &size, const QRect &crop);
    // Appends the regions whose pixels lie inside area, which must hold each of them whole.
    void scan(const QImage &mask, const QRect &area);
    // The same, where next(y, x, end, want) gives the first column from x on, before end, whose
    // pixel of row y is set (want) or not (!want); end when there is none.
    template <class Next> void scanRows(const QRect &area, const Next &next);

    QRect cropRect;
    std::vector<QRect> regionBoxes;
};

#endif // MASKREGIONS_H
