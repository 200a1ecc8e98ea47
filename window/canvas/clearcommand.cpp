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
{
    if (!savedMaskRect.isEmpty())
        maskFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->mask, savedMaskRect), area->pixelWriter.get());
    if (!savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->donor, savedDonorRect), area->pixelWriter.get());
}

ClearCommand::~ClearCommand() = default;

// Every set pixel of a layer lies inside its bounds, so clearing them clears the layer.
void ClearCommand::redo()
{
    if (!savedMaskRect.isEmpty()) {
        clearLayerRect(*area->mask, savedMaskRect);
        area->update(area->mapRectToWidget(savedMaskRect));
    }
    area->setMaskRect(QRect());
    if (!savedDonorRect.isEmpty()) {
        clearLayerRect(*area->donor, savedDonorRect);
        area->update(area->mapRectToWidget(savedDonorRect));
    }
    area->setDonorRect(QRect());
    area->keepNoDonorRegions();
}

void ClearCommand::undo()
{
    // The saved bounds come back even when a file cannot be read.
    if (!savedMaskRect.isEmpty()) {
        maskFile->pasteInto(*area->mask, savedMaskRect);
        area->setMaskRect(savedMaskRect);
        area->update(area->mapRectToWidget(savedMaskRect));
    }
    if (!savedDonorRect.isEmpty()) {
        donorFile->pasteInto(*area->donor, savedDonorRect);
        area->setDonorRect(savedDonorRect);
        area->update(area->mapRectToWidget(savedDonorRect));
    }
}
