#ifndef MAGICWANDTOOL_H
#define MAGICWANDTOOL_H

#include "tools/abstracttool.h"

// Selects, with one click, the region of similar colour around the clicked pixel.
class MagicWandTool : public AbstractTool {
    Q_OBJECT

public:
    explicit MagicWandTool(ScribbleArea *area);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paint(QPainter *painter) override;
    void updateCursor() override;

    // The largest accepted difference in any colour channel, 0 to 255.
    float tolerance = 0.0f;

public slots:
    void setTolerance(int tolerance);
};

#endif
