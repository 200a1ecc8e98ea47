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
    void paint(QPainter *painter) override;
    // An outline of the brush at its size on screen, tinted by the modes.
    void updateCursor() override;

    int markerSize = 30; // diameter in image pixels

public slots:
    void setMarkerSize(int markerSize);

private:
    // The next stroke position: the event's image position, held to the horizontal or vertical
    // through the last one while Shift is down.
    QPoint strokePoint(QMouseEvent *event) const;
    void drawSegment(const QPoint &from, const QPoint &to);
    int margin() const { return markerSize / 2 + 2; }

    bool drawing = false;
    QVector<QPoint> points;
    // The largest margin of the stroke so far: the size may change in mid-stroke.
    int strokeMargin = 0;
    std::unique_ptr<MaskChangeCommand> command;
};

#endif
