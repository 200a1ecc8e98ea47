#include "canvas/imagechangecommand.h"

#include "canvas/pixelfile.h"
#include "canvas/scribblearea.h"

// A shared copy is enough: the fill writes into an image of its own, which replaces the working
// image only when the fill is done, so the pixels seen here stay as they are until setRect().
ImageChangeCommand::ImageChangeCommand(ScribbleArea *area)
    : area(area)
    , before(*area->image)
{
}

ImageChangeCommand::~ImageChangeCommand() = default;

void ImageChangeCommand::setRect(const QRect &r)
{
    firstRedo = true;
    rect = r;
    // Pasting back must never reach outside the photo.
    area->clipToImage(rect);
    // Nothing changes the pixels before holds any more, so they are written from where they are;
    // the working image changes with the next step, so its rectangle is copied.
    undoFile = std::make_unique<PixelFile>(before, rect, area->pixelWriter.get());
    before = QImage();
    redoFile = std::make_unique<PixelFile>(rect.isEmpty() ? QImage() : area->image->copy(rect),
                                           area->pixelWriter.get());
}

void ImageChangeCommand::redo()
{
    if (firstRedo || (redoFile && redoFile->pasteInto(*area->image, rect)))
        area->update(area->mapRectToWidget(rect));
    firstRedo = false;
}

void ImageChangeCommand::undo()
{
    if (undoFile && undoFile->pasteInto(*area->image, rect))
        area->update(area->mapRectToWidget(rect));
}
