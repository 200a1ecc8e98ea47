#ifndef MASKCHANGECOMMAND_H
#define MASKCHANGECOMMAND_H

#include <QImage>
#include <QRect>
#include <QUndoCommand>

#include <memory>

class PixelFile;
class ScribbleArea;

// One edit of the mask or the donor layer by a tool. Create it before changing the layer, change
// the pixels, call setRect() with the touched rectangle and push it. Every mask edit carries a
// child that replaces the donor area by the default one.
class MaskChangeCommand : public QUndoCommand {
public:
    explicit MaskChangeCommand(ScribbleArea *area);
    ~MaskChangeCommand() override;

    // Records the edit: the rectangle (clipped to the photo) before and after goes to disk.
    void setRect(const QRect &r);

    void undo() override;
    void redo() override;

private:
    QImage &layerImage() const;
    QImage pixelsBefore() const;
    void updateBounds();

    bool firstRedo = false;
    ScribbleArea *area;
    int layer;
    int rescan;
    // The layer as it was, held only until setRect(). Outside the layer's bounds every word is
    // 0, so only the part inside them is copied.
    QImage before;
    QRect beforeRect;
    std::unique_ptr<PixelFile> undoFile;
    std::unique_ptr<PixelFile> redoFile;
    QRect rect;
    QRect previousBounds;
};

#endif
