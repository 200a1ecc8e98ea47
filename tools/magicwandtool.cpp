#include "tools/magicwandtool.h"

#include "canvas/scribblearea.h"

MagicWandTool::MagicWandTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

void MagicWandTool::mousePressEvent(QMouseEvent *) {}

void MagicWandTool::mouseMoveEvent(QMouseEvent *) {}

void MagicWandTool::mouseReleaseEvent(QMouseEvent *) {}

void MagicWandTool::paint(QPainter *) {}

void MagicWandTool::updateCursor()
{
    area->setCursor(Qt::CrossCursor);
}

void MagicWandTool::setTolerance(int tolerance)
{
    this->tolerance = float(tolerance);
}
