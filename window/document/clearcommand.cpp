#include "document/clearcommand.h"

#include "document/document.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/wordruns.h"

#include <algorithm>

ClearCommand::ClearCommand(Document *document)
    : HistoryCommand(document)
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
bool ClearCommand::tryRedo()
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
    return true;
}

bool ClearCommand::tryUndo()
{
    // Both layers come back, or neither. The donor is empty now: every later step has been
    // undone, and a Load Mask since changed only the mask, whose default donor its own step took
    // away again. So a donor restored beside a mask that cannot be is cleared again.
    QImage &donor = *document->editableLayer(Layer::Donor);
    if (donorFile && !donorFile->pasteInto(donor, savedDonorRect))
        return false;
    if (maskFile && !maskFile->pasteInto(*document->editableLayer(Layer::Mask), savedMaskRect)) {
        if (donorFile)
            clearLayerRect(donor, savedDonorRect);
        return false;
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
    return true;
}
