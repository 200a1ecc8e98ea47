#include "canvas/defaultdonorcommand.h"

#include "canvas/scribblearea.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/defaultdonor.h"
#include "mask/pixelregion.h"
#include "mask/wordruns.h"

#include <QRegion>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// The boxes of one list that the other does not hold.
QRegion boxesNotIn(std::vector<QRect> boxes, std::vector<QRect> others)
{
    auto order = [](const QRect &a, const QRect &b) {
        return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
               std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
    };
    std::sort(boxes.begin(), boxes.end(), order);
    std::sort(others.begin(), others.end(), order);
    std::vector<QRect> only;
    std::set_difference(boxes.begin(), boxes.end(), others.begin(), others.end(),
                        std::back_inserter(only), order);
    QRegion region;
    for (const QRect &box : only)
        region |= box;
    return region;
}

} // namespace

DefaultDonorCommand::DefaultDonorCommand(ScribbleArea *area, QUndoCommand *parent,
                                         const QRect &edited, bool rescanned,
                                         const PixelRegion *maskPixels)
    : QUndoCommand(parent)
    , area(area)
    , savedDonorRect(area->donorRect)
    , edited(edited)
    , rescanned(rescanned)
    , maskPixels(maskPixels)
{
    if (!area->donorIsDefault && !savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->donor, savedDonorRect), area->pixelWriter.get());
}

DefaultDonorCommand::~DefaultDonorCommand() = default;

void DefaultDonorCommand::redo()
{
    const QImage &mask = *area->mask;
    MaskRegions &regions = area->donorRegions;
    const QRect previous = area->donorRect;
    const QRect &bounds = area->maskRect;
    // The donor on the layer is the default one of the boxes kept, and nothing but this
    // command's own mask edit has changed the layers since: only what that edit reaches changes.
    regionsBefore.reset();
    const bool fromKept = !edited.isNull() && area->donorIsDefault && area->donorRegionsCurrent();
    if (fromKept)
        regionsBefore = std::make_unique<MaskRegions>(regions);
    if (maskPixels)
        regions.find(*maskPixels, bounds);
    else if (fromKept && !rescanned && regions.crop() == bounds)
        regions.update(mask, edited);
    else
        regions.find(mask, bounds);
    std::vector<QRect> after;
    after.reserve(regions.boxes().size());
    QRect united;
    for (const QRect &box : regions.boxes()) {
        after.push_back(grownDonorBox(box, mask.size()));
        united |= after.back();
    }

    // The donor holds pixels only inside its bounds, or inside what the kept one set.
    const QRect held = fromKept ? area->donorHeld : previous;
    QRect set;
    auto paint = [&](const QRect &r) {
        if (maskPixels)
            set |= paintDefaultDonor(*maskPixels, after, r, *area->donor, held);
        else
            set |= paintDefaultDonor(mask, bounds, after, r, *area->donor, held);
    };
    if (fromKept) {
        // Where the union of the boxes gained or lost pixels, and where the mask cut out of it
        // may have changed.
        const std::vector<QRect> &before = area->donorBoxes;
        const QRegion changed = boxesNotIn(before, after).xored(boxesNotIn(after, before)) | edited;
        QRegion repaint;
        for (const QRect &r : changed) {
            paint(r);
            repaint |= area->mapRectToWidget(r);
        }
        area->update(repaint);
    } else {
        // Every grown box lies inside the mask's bounds grown by a third of their larger side;
        // the donor that was there lies inside its own bounds.
        const int margin = qMax(bounds.width(), bounds.height()) / 3;
        const QRegion changed =
            (bounds.adjusted(-margin, -margin, margin, margin) & mask.rect()) | previous;
        for (const QRect &r : changed)
            paint(r);
        area->update(area->mapRectToWidget(united | previous));
    }
    area->setDonorRect(united);
    area->donorIsDefault = true;
    area->donorBoxes = std::move(after);
    // Painted from the kept donor, the pixels outside the painted rectangles are those it held.
    area->donorHeld = fromKept ? held | set : set;
    area->keepDonorRegions();
    maskPixels = nullptr;
}

void DefaultDonorCommand::undo()
{
    // Only the undo of this command's mask edit came after it: the mask is as it was before, and
    // so are its regions.
    const bool regionsKnown = regionsBefore && area->donorRegionsCurrent();
    QImage &donor = *area->donor;
    // Donor pixels lie only inside the donor's bounds.
    const QRect cleared = area->donorRect | savedDonorRect;
    std::vector<QRect> boxes;
    QRect set;
    if (savedDonorRect.isEmpty()) {
        clearLayerRect(donor, cleared);
        area->donorIsDefault = true;
    } else if (donorFile) {
        clearLayerRect(donor, cleared);
        // A donor painted by hand that cannot be read back leaves the donor empty.
        if (!donorFile->pasteInto(donor, savedDonorRect)) {
            area->setDonorRect(QRect());
            area->update(area->mapRectToWidget(cleared));
            area->restoreFailed(true);
            return;
        }
        area->donorIsDefault = false;
    } else {
        // An earlier default donor comes back as the rectangle that bounded its boxes.
        boxes.push_back(savedDonorRect);
        set = paintDefaultDonor(*area->mask, area->maskRect, boxes, cleared, donor,
                                regionsKnown ? area->donorHeld : cleared);
        area->donorIsDefault = true;
    }
    area->setDonorRect(savedDonorRect);
    if (regionsKnown && area->donorIsDefault) {
        area->donorRegions = *regionsBefore;
        area->donorBoxes = std::move(boxes);
        area->donorHeld = set;
        area->keepDonorRegions();
    }
    area->update(area->mapRectToWidget(cleared));
}
