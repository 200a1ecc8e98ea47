#include "document/defaultdonorcommand.h"

#include "document/document.h"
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

DefaultDonorCommand::DefaultDonorCommand(Document *document, const QRect &edited, bool rescanned,
                                         std::shared_ptr<const PixelRegion> maskPixels)
    : HistoryCommand(document)
    , savedDonorRect(document->donorRect())
    , edited(edited)
    , rescanned(rescanned)
    , maskPixels(std::move(maskPixels))
{
    if (!document->donorIsDefault() && !savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*document->donor(), savedDonorRect),
            document->pixelWriter());
}

DefaultDonorCommand::~DefaultDonorCommand() = default;

bool DefaultDonorCommand::tryRedo()
{
    const QImage &mask = *document->mask();
    QImage &donor = *document->editableLayer(Layer::Donor);
    DonorCache &cache = document->donorCache();
    MaskRegions &regions = cache.regions();
    const QRect previous = document->donorRect();
    const QRect &bounds = document->maskRect();
    // The donor on the layer is the default one of the boxes kept, and nothing but this
    // command's own mask edit has changed the layers since: only what that edit reaches changes.
    regionsBefore.reset();
    const bool fromKept = !edited.isNull() && document->donorIsDefault() && cache.isCurrent();
    if (fromKept)
        regionsBefore = std::make_unique<MaskRegions>(regions);
    if (maskPixels)
        regions.find(*maskPixels, bounds);
    else if (fromKept && !rescanned && regions.crop() == bounds)
        regions.update(mask, edited);
    else
        regions.find(mask, bounds);
    QRect united;
    std::vector<QRect> after = grownDonorBoxes(regions.boxes(), mask.size(), united);

    // The donor holds pixels only inside its bounds, or inside what the kept one set.
    const QRect held = fromKept ? cache.held() : previous;
    QRect set;
    auto paint = [&](const QRect &r) {
        if (maskPixels)
            set |= paintDefaultDonor(*maskPixels, after, r, donor, held);
        else
            set |= paintDefaultDonor(mask, bounds, after, r, donor, held);
    };
    if (fromKept) {
        // Where the union of the boxes gained or lost pixels, and where the mask cut out of it
        // may have changed.
        const std::vector<QRect> &before = cache.boxes();
        const QRegion changed = boxesNotIn(before, after).xored(boxesNotIn(after, before)) | edited;
        for (const QRect &r : changed) {
            paint(r);
            emit document->changed(r);
        }
    } else {
        // Every grown box lies inside the mask's bounds grown by a third of their larger side;
        // the donor that was there lies inside its own bounds.
        const int margin = qMax(bounds.width(), bounds.height()) / 3;
        const QRegion changed =
            (bounds.adjusted(-margin, -margin, margin, margin) & mask.rect()) | previous;
        for (const QRect &r : changed)
            paint(r);
        emit document->changed(united | previous);
    }
    document->setDonorRect(united);
    document->setDonorIsDefault(true);
    // Painted from the kept donor, the pixels outside the painted rectangles are those it held.
    cache.keep(std::move(after), fromKept ? held | set : set);
    maskPixels.reset();
    return true;
}

bool DefaultDonorCommand::tryUndo()
{
    // Only the undo of this command's mask edit came after it: the mask is as it was before, and
    // so are its regions.
    DonorCache &cache = document->donorCache();
    const bool regionsKnown = regionsBefore && cache.isCurrent();
    QImage &donor = *document->editableLayer(Layer::Donor);
    // Donor pixels lie only inside the donor's bounds, and inside what the donor kept held: a
    // mask that covers its boxes leaves none to clear.
    const QRect held = regionsKnown ? cache.held() : document->donorRect();
    const QRect cleared = held | savedDonorRect;
    std::vector<QRect> boxes;
    QRect set;
    if (savedDonorRect.isEmpty()) {
        clearLayerRect(donor, cleared);
        document->setDonorIsDefault(true);
    } else if (donorFile) {
        // Pasted first, which writes every word of its rectangle: a donor that cannot be read
        // back leaves the layer as it was.
        if (!donorFile->pasteInto(donor, savedDonorRect))
            return false;
        for (const QRect &r : QRegion(cleared).subtracted(savedDonorRect))
            clearLayerRect(donor, r);
        document->setDonorIsDefault(false);
    } else {
        // An earlier default donor comes back as the rectangle that bounded its boxes.
        boxes.push_back(savedDonorRect);
        set =
            paintDefaultDonor(*document->mask(), document->maskRect(), boxes, cleared, donor, held);
        document->setDonorIsDefault(true);
    }
    document->setDonorRect(savedDonorRect);
    if (regionsKnown && document->donorIsDefault()) {
        cache.regions() = *regionsBefore;
        cache.keep(std::move(boxes), set);
    }
    emit document->changed(cleared);
    return true;
}
