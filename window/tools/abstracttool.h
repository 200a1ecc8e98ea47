#ifndef ABSTRACTTOOL_H
#define ABSTRACTTOOL_H

#include "document/editmodes.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <memory>

class Document;
class MaskChangeCommand;
class QImage;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPen;
class ScribbleArea;

// The interface between the canvas and a selection tool. The canvas forwards its mouse events
// (widget coordinates, only while an image is loaded), key presses and the end of every paint
// (painter in image coordinates, opacity 0.6) to the current tool.
class AbstractTool : public QObject {
    Q_OBJECT

public:
    explicit AbstractTool(ScribbleArea *area);

    virtual void mousePressEvent(QMouseEvent *event) = 0;
    virtual void mouseMoveEvent(QMouseEvent *event) = 0;
    virtual void mouseReleaseEvent(QMouseEvent *event) = 0;
    virtual void paint(QPainter *painter) = 0;
    virtual void keyPressEvent(QKeyEvent *event);
    // The pointer has left the canvas.
    virtual void pointerLeft();
    // Called whenever the look of the cursor may change: tool, mode or zoom changed, pan ended.
    virtual void updateCursor();

    const QRect &currentBounds() const { return bounds; }

protected:
    // Makes the bounds empty so that the first extendBounds() gives a one-pixel rectangle.
    void resetBounds();
    void extendBounds(const QPoint &p);

    // Image pixels that cover about screenPixels on screen at the current zoom, at least one:
    // feedback drawn with this size looks the same at every zoom.
    int zoomedSize(float screenPixels) const;
    Document *document() const;
    // The layer the painting tools edit: the mask or the donor layer, by the layer mode.
    QImage *targetLayer() const;
    // Starts an edit of the target layer by the modes; the tool announces each change to it.
    std::unique_ptr<MaskChangeCommand> startEdit() const;
    // The same, by the modes given.
    std::unique_ptr<MaskChangeCommand> startEdit(Layer layer, SelectionMode mode) const;
    // Records the edit as one undo step.
    void finishEdit(std::unique_ptr<MaskChangeCommand> edit) const;
    // Opens a painter on the target layer that paints in the layer colour, or clears in
    // deselect mode.
    void beginLayerPainter(QPainter &painter) const;
    // Repaints the canvas over an image rectangle grown by margin on every side.
    void repaintImageRect(const QRect &r, int margin) const;
    // The dashed black pen of the lasso outlines, and the margin that covers it in repaints.
    QPen outlinePen() const;
    int outlineMargin() const;
    // Fills a closed outline (odd-even) into the target layer as one undo step.
    void fillOutline(const QVector<QPoint> &outline);

    ScribbleArea *area;
    QRect bounds;
};

#endif
