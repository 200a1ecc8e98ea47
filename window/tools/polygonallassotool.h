#ifndef POLYGONALLASSOTOOL_H
#define POLYGONALLASSOTOOL_H

#include "tools/abstracttool.h"

#include <QPoint>
#include <QVector>

// Selects the area inside a polygon whose corners are clicked one by one. A click near the first
// corner closes and fills it; Escape abandons it.
class PolygonalLassoTool : public AbstractTool {
    Q_OBJECT

public:
    explicit PolygonalLassoTool(ScribbleArea *area);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The open polygon, dashed, with the rubber band to the pointer and the close marker.
    void paint(QPainter *painter) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Radius of the close marker: a click closer than twice this to the first corner closes.
    int closeRadius() const { return zoomedSize(8.0f); }
    QRect closeMarkerRect() const;
    // Ends the polygon, filled or abandoned, and wipes its feedback.
    void finish();

    bool polygonOpen = false;
    // The clicked corners in image coordinates; the first one is the close target.
    QVector<QPoint> vertices;
    // The free end of the rubber band: the latest pointer position.
    QPoint rubberEnd;
};

#endif
