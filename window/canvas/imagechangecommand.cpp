#include "canvas/imagechangecommand.h"

#include "canvas/scribblearea.h"
#include "history/pixelchanges.h"
#include "history/pixelfile.h"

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
    // A fill changes the pixels under the mask only: the history's worker takes the words that
    // differ out of both images and then lets go of them; Undo and Redo, the only steps that
    // write into the working image, have that done first.
    const auto changes = std::make_shared<PixelChanges>(before, *area->image, rect);
    before = QImage();
    undoFile = std::make_unique<PixelFile>(changes, PixelChanges::Before, area->pixelWriter.get());
    redoFile = std::make_unique<PixelFile>(changes, PixelChanges::After, area->pixelWriter.get());
}

void ImageChangeCommand::redo()
{
    if (firstRedo || (redoFile && redoFile->pasteInto(*area->image, rect)))
        area->update(area->mapRectToWidget(rect));
    else
        area->restoreFailed(false);
    firstRedo = false;
}

void ImageChangeCommand::undo()
{
    if (undoFile && undoFile->pasteInto(*area->image, rect))
        area->update(area->mapRectToWidget(rect));
    else
        area->restoreFailed(true);
}
