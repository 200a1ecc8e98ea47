#ifndef MASKREGIONS_H
#define MASKREGIONS_H

#include <QImage>
#include <QRect>

#include <vector>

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
    // After the mask changed only inside changed, with the crop as it was: finds again the regions
    // that the change can reach and keeps the others.
    void update(const QImage &mask, const QRect &changed);

    const QRect &crop() const { return cropRect; }
    const std::vector<QRect> &boxes() const { return regionBoxes; }

private:
    // Appends the regions whose pixels lie inside area, which must hold each of them whole.
    void scan(const QImage &mask, const QRect &area);

    QRect cropRect;
    std::vector<QRect> regionBoxes;
};

#endif // MASKREGIONS_H
