#include "canvas/clearcommand.h"

#include "canvas/scribblearea.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/wordruns.h"

#include <algorithm>

ClearCommand::ClearCommand(ScribbleArea *area)
    : area(area)
    , savedMaskRect(area->maskRect)
    , savedDonorRect(area->donorRect)
    , donorWasDefault(area->donorIsDefault)
    , breaksBefore(area->historyBreaks())
{
    if (!savedMaskRect.isEmpty())
        maskFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->mask, savedMaskRect), area->pixelWriter.get());
    if (!savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->donor, savedDonorRect), area->pixelWriter.get());
}

ClearCommand::~ClearCommand() = default;

// Every set pixel of a layer lies inside its bounds, so clearing them clears the layer. They are
// the saved ones unless a Load Mask came between an Undo and this Redo.
void ClearCommand::redo()
{
    const QRect maskCleared = savedMaskRect | area->maskRect;
    if (!maskCleared.isEmpty()) {
        clearLayerRect(*area->mask, maskCleared);
        area->update(area->mapRectToWidget(maskCleared));
    }
    area->setMaskRect(QRect());
    const QRect donorCleared = savedDonorRect | area->donorRect;
    if (!donorCleared.isEmpty()) {
        clearLayerRect(*area->donor, donorCleared);
        area->update(area->mapRectToWidget(donorCleared));
    }
    area->setDonorRect(QRect());
    area->keepNoDonorRegions();
}

void ClearCommand::undo()
{
    // Both layers come back, or neither: a mask restored beside a lost donor is cleared again.
    if (maskFile && !maskFile->pasteInto(*area->mask, savedMaskRect)) {
        area->restoreFailed(true);
        return;
    }
    if (donorFile && !donorFile->pasteInto(*area->donor, savedDonorRect)) {
        if (maskFile)
            clearLayerRect(*area->mask, savedMaskRect);
        area->restoreFailed(true);
        return;
    }
    if (!savedMaskRect.isEmpty()) {
        area->setMaskRect(area->boundsAfterPaste(area->mask.get(), savedMaskRect, area->maskRect,
                                                 breaksBefore));
        area->update(area->mapRectToWidget(savedMaskRect));
    }
    if (!savedDonorRect.isEmpty()) {
        area->setDonorRect(area->boundsAfterPaste(area->donor.get(), savedDonorRect,
                                                  area->donorRect, breaksBefore));
        area->update(area->mapRectToWidget(savedDonorRect));
    }
    // A donor painted by hand is that again, though an Undo since took the layer for the
    // default one.
    area->donorIsDefault = donorWasDefault;
}
