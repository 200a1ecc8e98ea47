#ifndef IMAGECHANGECOMMAND_H
#define IMAGECHANGECOMMAND_H

#include "document/changedpixels.h"
#include "document/historycommand.h"

#include <QImage>
#include <QRect>

#include <memory>

class PixelFile;

// The result of one fill on the working image. Created before the fill starts; setRect() records
// the filled rectangle before and after, then the command is pushed.
class ImageChangeCommand : public HistoryCommand {
public:
    explicit ImageChangeCommand(Document *document);
    ~ImageChangeCommand() override;

    void setRect(const QRect &r);

    bool tryUndo() override;
    bool tryRedo() override;

private:
    bool firstRedo = false;
    // A deep copy: the fill's worker writes into the working image while this is held.
    QImage before;
    std::unique_ptr<PixelFile> undoFile;
    std::unique_ptr<PixelFile> redoFile;
    QRect rect;
    // The pixels this fill changed first since the photo was opened.
    ChangedPixels::Runs changedFirst;
};

#endif
