/*
 * Collects polygon corners from separate clicks and fills the outline when a click lands near the
 * first corner. While polygonOpen is set, vertices holds at least that first corner, which the
 * marker, the closing test and the moves rely on. Moves only shift the rubber band's free end, and
 * both ways of ending go through finish().
 */
#include "tools/polygonallassotool.h"

#include "canvas/scribblearea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>

PolygonalLassoTool::PolygonalLassoTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

QRect PolygonalLassoTool::closeMarkerRect() const
{
    // The far edges are one less because QRect includes its corners: e = 8 spans -8 to +7, 16
    // pixels.
    const int e = closeRadius();
    const QPoint &f = vertices.constFirst();
    return QRect(QPoint(f.x() - e, f.y() - e), QPoint(f.x() + e - 1, f.y() + e - 1));
}

void PolygonalLassoTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = area->mapToImage(event->pos());
    if (!polygonOpen) {
        vertices.clear();
        polygonOpen = true;
        if (area->layerMode() == Layer::Mask)
            area->setShowDonor(false);
        vertices.append(p);
        rubberEnd = p;
        repaintImageRect(closeMarkerRect(), outlineMargin());
        return;
    }
    const QPoint &f = vertices.constFirst();
    // The target is a square: with a radius of 8, offsets up to 15 on both axes close the polygon.
    // The closing click adds no corner.
    const int t = 2 * closeRadius();
    if (std::abs(p.x() - f.x()) < t && std::abs(p.y() - f.y()) < t) {
        // Has to precede finish(), which empties the list.
        fillOutline(vertices);
        finish();
        return;
    }
    vertices.append(p);
    rubberEnd = p;
}

void PolygonalLassoTool::mouseMoveEvent(QMouseEvent *event)
{
    if (!polygonOpen)
        return;
    const QPoint p = area->mapToImage(event->pos());
    const QPoint &last = vertices.constLast();
    // Uses the old rubberEnd to wipe the previous band, so it must run before the field is
    // overwritten.
    repaintImageRect(QRect(last, rubberEnd).normalized(), outlineMargin());
    repaintImageRect(QRect(last, p).normalized(), outlineMargin());
    rubberEnd = p;
}

// Corners are set by presses; the polygon stays open across releases.
void PolygonalLassoTool::mouseReleaseEvent(QMouseEvent *) {}

void PolygonalLassoTool::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && polygonOpen)
        finish();
}

void PolygonalLassoTool::finish()
{
    polygonOpen = false;
    vertices.clear();
    // The modes may have changed since the polygon was opened: bring the donor overlay back in
    // any case rather than leave it hidden.
    area->setShowDonor(true);
    // The outline, the rubber band and the close marker may lie anywhere on the canvas.
    area->update();
}

void PolygonalLassoTool::paint(QPainter *painter)
{
    if (!polygonOpen)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::white);
    painter->drawEllipse(closeMarkerRect());
    // The pointer position is added to a copy, so it never becomes a corner. drawPolyline neither
    // closes nor fills the outline; the white brush affects the marker alone.
    QPolygon outline(vertices);
    outline.append(rubberEnd);
    painter->drawPolyline(outline);
    painter->setRenderHint(QPainter::Antialiasing, false);
}
