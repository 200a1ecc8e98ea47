#ifndef IMAGECHANGECOMMAND_H
#define IMAGECHANGECOMMAND_H

#include <QImage>
#include <QRect>
#include <QUndoCommand>

#include <memory>

class PixelFile;
class Document;

// The result of one fill on the working image. Created before the fill starts; setRect() records
// the filled rectangle before and after, then the command is pushed.
class ImageChangeCommand : public QUndoCommand {
public:
    explicit ImageChangeCommand(Document *document);
    ~ImageChangeCommand() override;

    void setRect(const QRect &r);

    void undo() override;
    void redo() override;

private:
    Document *document;
    bool firstRedo = false;
    // A deep copy: the fill's worker writes into the working image while this is held.
    QImage before;
    std::unique_ptr<PixelFile> undoFile;
    std::unique_ptr<PixelFile> redoFile;
    QRect rect;
};

#endif
