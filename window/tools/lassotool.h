#ifndef LASSOTOOL_H
#define LASSOTOOL_H

#include "tools/abstracttool.h"

#include <QPoint>
#include <QVector>

// Selects the area inside a free-hand outline dragged with the mouse.
class LassoTool : public AbstractTool {
    Q_OBJECT

public:
    explicit LassoTool(ScribbleArea *area);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The outline dragged so far, dashed.
    void paint(QPainter *painter) override;

private:
    bool drawing = false;
    // The press position and the position of every move since, in image coordinates.
    QVector<QPoint> points;
};

#endif
