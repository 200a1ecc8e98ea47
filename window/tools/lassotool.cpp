/*
 * Collects the pointer's path in image coordinates between press and release, then hands it to
 * fillOutline(). The layer stays unchanged during the drag, as the dashed line is drawn on the
 * canvas by paint(). The drawing flag makes moves and releases without a preceding left press do
 * nothing.
 */
#include "tools/lassotool.h"

#include "canvas/scribblearea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

LassoTool::LassoTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

void LassoTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (area->layerMode() == Layer::Mask)
        area->setShowDonor(false);
    points.clear();
    drawing = true;
    points.append(area->mapToImage(event->pos()));
}

void LassoTool::mouseMoveEvent(QMouseEvent *event)
{
    if (!drawing)
        return;
    const QPoint p = area->mapToImage(event->pos());
    // Repainting the newest segment is enough, since earlier ones are unchanged. The press has
    // stored a point, so constLast() is valid; normalized() handles drags to the left or upwards.
    repaintImageRect(QRect(points.constLast(), p).normalized(), outlineMargin());
    points.append(p);
}

void LassoTool::mouseReleaseEvent(QMouseEvent *)
{
    if (!drawing)
        return;
    if (area->layerMode() == Layer::Mask)
        area->setShowDonor(true);
    // Cleared before the repaint so that paint() leaves the outline out.
    drawing = false;
    // The dashed outline can reach beyond the filled area; wipe all of it.
    repaintImageRect(QPolygon(points).boundingRect(), outlineMargin());
    // The outline closes from the last move back to the press position.
    fillOutline(points);
    points.clear();
}

void LassoTool::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (drawing && points.size() > 1) {
        painter->setPen(outlinePen());
        painter->drawPolyline(points.constData(), points.size());
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}
