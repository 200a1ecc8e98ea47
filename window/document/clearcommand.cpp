#include "document/clearcommand.h"

#include "document/document.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/wordruns.h"

#include <algorithm>

ClearCommand::ClearCommand(Document *document)
    : document(document)
    , savedMaskRect(document->maskRect())
    , savedDonorRect(document->donorRect())
    , donorWasDefault(document->donorIsDefault())
    , breaksBefore(document->historyBreaks())
{
    if (!savedMaskRect.isEmpty())
        maskFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*document->mask(), savedMaskRect), document->pixelWriter());
    if (!savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*document->donor(), savedDonorRect),
            document->pixelWriter());
}

ClearCommand::~ClearCommand() = default;

// Every set pixel of a layer lies inside its bounds, so clearing them clears the layer. They are
// the saved ones unless a Load Mask came between an Undo and this Redo.
void ClearCommand::redo()
{
    const QRect maskCleared = savedMaskRect | document->maskRect();
    if (!maskCleared.isEmpty()) {
        clearLayerRect(*document->editableLayer(Layer::Mask), maskCleared);
        emit document->changed(maskCleared);
    }
    document->setMaskRect(QRect());
    const QRect donorCleared = savedDonorRect | document->donorRect();
    if (!donorCleared.isEmpty()) {
        clearLayerRect(*document->editableLayer(Layer::Donor), donorCleared);
        emit document->changed(donorCleared);
    }
    document->setDonorRect(QRect());
    document->donorCache().keepNothing();
}

void ClearCommand::undo()
{
    QImage &mask = *document->editableLayer(Layer::Mask);
    // Both layers come back, or neither: a mask restored beside a lost donor is cleared again.
    if (maskFile && !maskFile->pasteInto(mask, savedMaskRect)) {
        document->restoreFailed(true);
        return;
    }
    if (donorFile &&
        !donorFile->pasteInto(*document->editableLayer(Layer::Donor), savedDonorRect)) {
        if (maskFile)
            clearLayerRect(mask, savedMaskRect);
        document->restoreFailed(true);
        return;
    }
    if (!savedMaskRect.isEmpty()) {
        document->setMaskRect(document->boundsAfterPaste(Layer::Mask, savedMaskRect, breaksBefore));
        emit document->changed(savedMaskRect);
    }
    if (!savedDonorRect.isEmpty()) {
        document->setDonorRect(
            document->boundsAfterPaste(Layer::Donor, savedDonorRect, breaksBefore));
        emit document->changed(savedDonorRect);
    }
    // A donor painted by hand is that again, though an Undo since took the layer for the
    // default one.
    document->setDonorIsDefault(donorWasDefault);
}
