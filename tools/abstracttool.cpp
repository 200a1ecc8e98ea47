/*
 * Gives the canvas tools their defaults: key presses are ignored, the cursor is the inherited one,
 * and the bounds grow point by point.
 */
#include "tools/abstracttool.h"

#include "canvas/scribblearea.h"

#include <algorithm>
#include <limits>

AbstractTool::AbstractTool(ScribbleArea *area)
    : area(area)
{
}

void AbstractTool::keyPressEvent(QKeyEvent *) {}

void AbstractTool::updateCursor()
{
    area->unsetCursor();
}

void AbstractTool::resetBounds()
{
    // In extendBounds(), ordinary coordinates beat these extremes on all four edges.
    bounds.setCoords(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
}

void AbstractTool::extendBounds(const QPoint &p)
{
    bounds.setCoords(std::min(bounds.left(), p.x()), std::min(bounds.top(), p.y()),
                     std::max(bounds.right(), p.x()), std::max(bounds.bottom(), p.y()));
}
