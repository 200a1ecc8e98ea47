#include "canvas/maskchangecommand.h"

#include "canvas/defaultdonorcommand.h"
#include "canvas/pixelfile.h"
#include "canvas/scribblearea.h"

MaskChangeCommand::MaskChangeCommand(ScribbleArea *area)
    : area(area)
    , layer(area->layerMode)
    , rescan(area->selectionMode)
    , beforeRect(layer == 0 ? area->maskRect : area->donorRect)
{
    // A whole copy of a 24-megapixel layer would cost more than a frame on every stroke.
    if (!beforeRect.isEmpty())
        before = layerImage().copy(beforeRect);
}

MaskChangeCommand::~MaskChangeCommand() = default;

QImage &MaskChangeCommand::layerImage() const
{
    return layer == 0 ? *area->mask : *area->donor;
}

QImage MaskChangeCommand::pixelsBefore() const
{
    if (rect.isEmpty())
        return QImage();
    if (before.isNull()) {
        QImage blank(rect.size(), QImage::Format_ARGB32);
        blank.fill(0);
        return blank;
    }
    // copy() fills whatever lies outside `before` with 0, as the layer was there.
    return before.copy(rect.translated(-beforeRect.topLeft()));
}

void MaskChangeCommand::setRect(const QRect &r)
{
    firstRedo = true;
    rect = r;
    area->clipToImage(rect);
    // A rectangle wholly outside the photo changed nothing; an inverted one must not grow bounds.
    if (rect.isEmpty())
        rect = QRect();

    undoFile = std::make_unique<PixelFile>(pixelsBefore());
    before = QImage();
    redoFile = std::make_unique<PixelFile>(layerImage(), rect);
    previousBounds = layer == 0 ? area->maskRect : area->donorRect;
    if (layer == 0)
        new DefaultDonorCommand(area, this);
}

void MaskChangeCommand::updateBounds()
{
    if (layer == 0)
        area->updateMaskRect(rect, rescan != 0);
    else
        area->updateDonorRect(rect, rescan != 0);
}

void MaskChangeCommand::redo()
{
    // The push only finishes the edit that is already on the layer.
    if (firstRedo || (redoFile && redoFile->pasteInto(layerImage(), rect))) {
        updateBounds();
        area->update(area->mapRectToWidget(rect));
        firstRedo = false;
    }
    QUndoCommand::redo();
}

void MaskChangeCommand::undo()
{
    if (undoFile && undoFile->pasteInto(layerImage(), rect)) {
        if (layer == 0)
            area->setMaskRect(previousBounds);
        else
            area->setDonorRect(previousBounds);
        area->update(area->mapRectToWidget(rect));
    }
    QUndoCommand::undo();
}
