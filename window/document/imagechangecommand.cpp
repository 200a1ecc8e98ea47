#include "document/imagechangecommand.h"

#include "document/document.h"
#include "history/pixelchanges.h"
#include "history/pixelfile.h"

// A shared copy is enough: the fill writes into an image of its own, which replaces the working
// image only when the fill is done, so the pixels seen here stay as they are until setRect().
ImageChangeCommand::ImageChangeCommand(Document *document)
    : HistoryCommand(document)
    , before(*document->image())
{
}

ImageChangeCommand::~ImageChangeCommand() = default;

void ImageChangeCommand::setRect(const QRect &r)
{
    firstRedo = true;
    // Pasting back must never reach outside the photo.
    rect = document->clipped(r);
    changedFirst = document->changedPixels().fresh(before, *document->image(), rect);
    // A fill changes the pixels under the mask only: the history's worker takes the words that
    // differ out of both images and then lets go of them; Undo and Redo, the only steps that
    // write into the working image, have that done first.
    const auto changes = std::make_shared<PixelChanges>(before, *document->image(), rect);
    before = QImage();
    undoFile = std::make_unique<PixelFile>(changes, PixelChanges::Before, document->pixelWriter());
    redoFile = std::make_unique<PixelFile>(changes, PixelChanges::After, document->pixelWriter());
}

bool ImageChangeCommand::tryRedo()
{
    if (!firstRedo && !(redoFile && redoFile->pasteInto(*document->editableImage(), rect)))
        return false;
    document->changedPixels().add(changedFirst);
    firstRedo = false;
    emit document->changed(rect);
    return true;
}

bool ImageChangeCommand::tryUndo()
{
    if (!undoFile || !undoFile->pasteInto(*document->editableImage(), rect))
        return false;
    document->changedPixels().remove(changedFirst);
    emit document->changed(rect);
    return true;
}
