#ifndef ABSTRACTTOOL_H
#define ABSTRACTTOOL_H

#include <QObject>
#include <QRect>

class QKeyEvent;
class QMouseEvent;
class QPainter;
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
    // Called whenever the look of the cursor may change: tool, mode or zoom changed, pan ended.
    virtual void updateCursor();

    const QRect &currentBounds() const { return bounds; }

protected:
    // Makes the bounds empty so that the first extendBounds() gives a one-pixel rectangle.
    void resetBounds();
    void extendBounds(const QPoint &p);

    ScribbleArea *area;
    QRect bounds;
};

#endif
