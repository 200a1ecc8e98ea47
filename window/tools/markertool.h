#ifndef MARKERTOOL_H
#define MARKERTOOL_H

#include "tools/abstracttool.h"

#include <QPoint>
#include <QVector>

#include <memory>

class MaskChangeCommand;

// A round brush that paints into, or erases from, the mask or the donor layer. One stroke, from
// press to release, is one undo step.
class MarkerTool : public AbstractTool {
    Q_OBJECT

public:
    explicit MarkerTool(ScribbleArea *area);
    ~MarkerTool() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The outline of a brush too large for a cursor, around the pointer.
    void paint(QPainter *painter) override;
    void pointerLeft() override;
    // An outline of the brush at its size on screen, tinted by the modes. Larger than a window
    // system shows a cursor well, it is drawn on the canvas instead, with a cross as the cursor.
    void updateCursor() override;

    static constexpr int largestCursor = 128;

    int markerSize = 30; // diameter in image pixels

public slots:
    void setMarkerSize(int markerSize);

private:
    // The next stroke position: the event's image position, held to the horizontal or vertical
    // through the last one while Shift is down.
    QPoint strokePoint(QMouseEvent *event) const;
    void drawSegment(const QPoint &from, const QPoint &to);
    int margin() const { return markerSize / 2 + 2; }
    // The brush's diameter on screen in pixels.
    float screenDiameter() const;
    bool outlineOnCanvas() const { return hovering && int(screenDiameter()) > largestCursor; }
    // The image rectangle of the outline on the canvas, drawn or not.
    QRect outlineRect() const;
    void drawOutline(QPainter &painter, qreal d, const QPointF &centre) const;
    // Repaints where the outline was and where it is now.
    void updateOutline();
    QColor tint() const;

    bool drawing = false;
    // The pointer's last image position while it is over the canvas.
    bool hovering = false;
    QPoint hover;
    // The part of the canvas the outline was last drawn over.
    QRect shownOutline;
    QVector<QPoint> points;
    // The largest margin of the stroke so far: the size may change in mid-stroke.
    int strokeMargin = 0;
    std::unique_ptr<MaskChangeCommand> command;
};

#endif
