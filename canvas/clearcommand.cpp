/*
 * Empties the mask and donor layers and brings them back on undo from the pixels inside each
 * layer's bounds, captured at construction, before redo() wipes them.
 */
#include "canvas/clearcommand.h"

#include "canvas/pixelfile.h"
#include "canvas/scribblearea.h"

ClearCommand::ClearCommand(ScribbleArea *area)
    : area(area)
    , savedMaskRect(area->maskRect)
    , savedDonorRect(area->donorRect)
{
    // copy() detaches the pixels from the layer, so the later fill(0) cannot reach them. An empty
    // rectangle leaves its file null, and undo() tests the same rectangle before using it.
    if (!savedMaskRect.isEmpty())
        maskFile =
            std::make_unique<PixelFile>(area->mask->copy(savedMaskRect), area->pixelWriter.get());
    if (!savedDonorRect.isEmpty())
        donorFile =
            std::make_unique<PixelFile>(area->donor->copy(savedDonorRect), area->pixelWriter.get());
}

ClearCommand::~ClearCommand() = default;

void ClearCommand::redo()
{
    if (!savedMaskRect.isEmpty()) {
        area->mask->fill(0);
        // Repainting the old bounds is enough, as no mask pixel lies outside them.
        area->update(area->mapRectToWidget(savedMaskRect));
    }
    area->setMaskRect(QRect());
    if (!savedDonorRect.isEmpty()) {
        area->donor->fill(0);
        area->update(area->mapRectToWidget(savedDonorRect));
    }
    area->setDonorRect(QRect());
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
        // Only the bounds are written; the rest of the layer is still zero from redo().
        donorFile->pasteInto(*area->donor, savedDonorRect);
        area->setDonorRect(savedDonorRect);
        area->update(area->mapRectToWidget(savedDonorRect));
    }
}
