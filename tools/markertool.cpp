/*
 * Turns a left-button drag into a chain of round-capped segments and records it as one undo step.
 * The press creates the command and the first point but paints nothing, so a plain click gets its
 * dab from the release. Each segment is announced to the command before it is painted, and the
 * release sets the command's whole rectangle and passes it to the undo stack.
 */
#include "tools/markertool.h"

#include "canvas/maskchangecommand.h"
#include "canvas/scribblearea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>

MarkerTool::MarkerTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

MarkerTool::~MarkerTool() = default;

void MarkerTool::setMarkerSize(int markerSize)
{
    this->markerSize = markerSize;
    updateCursor();
}

void MarkerTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The donor display stays off during the stroke; the release turns it on again.
    if (area->layerMode == 0)
        area->setShowDonor(false);
    const QPoint p = area->mapToImage(event->pos());
    points.clear();
    resetBounds();
    extendBounds(p);
    strokeMargin = margin();
    command = std::make_unique<MaskChangeCommand>(area, MaskChangeCommand::Saving::Announced);
    drawing = true;
    points.append(p);
}

QPoint MarkerTool::strokePoint(QMouseEvent *event) const
{
    QPoint p = area->mapToImage(event->pos());
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint &last = points.constLast();
        // The longer travel wins: from (10, 10), a move to (30, 14) gives (30, 10). Equal travel
        // keeps x, so the segment is vertical.
        if (std::abs(p.x() - last.x()) > std::abs(p.y() - last.y()))
            p.setY(last.y());
        else
            p.setX(last.x());
    }
    return p;
}

void MarkerTool::mouseMoveEvent(QMouseEvent *event)
{
    if (!drawing)
        return;
    const QPoint p = strokePoint(event);
    extendBounds(p);
    drawSegment(points.constLast(), p);
    points.append(p);
}

void MarkerTool::mouseReleaseEvent(QMouseEvent *event)
{
    if (!drawing)
        return;
    if (area->layerMode == 0)
        area->setShowDonor(true);
    const QPoint p = strokePoint(event);
    drawSegment(points.constLast(), p);
    drawing = false;
    extendBounds(p);
    // The bounds hold only the centres of the stroke, so they are widened by the largest brush
    // margin used.
    command->setRect(
        bounds.normalized().adjusted(-strokeMargin, -strokeMargin, strokeMargin, strokeMargin));
    // The undo stack takes ownership and calls the command's redo() during the push.
    area->undoStack->push(command.release());
    points.clear();
}

void MarkerTool::paint(QPainter *) {}

void MarkerTool::drawSegment(const QPoint &from, const QPoint &to)
{
    QRect r = QRect(from, to).normalized().adjusted(-margin(), -margin(), margin(), margin());
    area->clipToImage(r);
    // This must come before the painting, while the pixels in the rectangle are still the old
    // ones.
    command->aboutToChange(r);
    QPainter painter;
    beginLayerPainter(painter);
    painter.setPen(QPen(QBrush(QColor::fromRgba(area->layerColour)), qreal(markerSize),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A line whose ends coincide paints nothing, but a press without a move must leave a dab.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.end();

    // If the size goes from 30 to 50 in mid-stroke, the margin rises from 17 to 27; going back
    // down keeps 27.
    strokeMargin = std::max(strokeMargin, margin());
    area->update(area->mapRectToWidget(r));
}

void MarkerTool::updateCursor()
{
    const float s = markerSize * area->zoomFactor + 0.5f;
    // A brush smaller than a screen pixel still gets a one-pixel cursor rather than none.
    const int d = std::max(int(s), 1);
    QPixmap pixmap(d, d);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(area->selectionMode == 0 ? QColor::fromRgba(area->layerColour)
                                              : QColor(Qt::white));
    painter.setOpacity(0.4);
    painter.setPen(Qt::black);
    const int n = int(s - 1.0f);
    painter.drawEllipse(QRect(0, 0, n, n));
    painter.drawLine(int(s / 4), int(s / 2), int(3 * s / 4), int(s / 2));
    painter.drawLine(int(s / 2), int(s / 4), int(s / 2), int(3 * s / 4));
    painter.end();

    // A hot spot of -1, -1 means the centre of the pixmap.
    area->setCursor(QCursor(pixmap, -1, -1));
}
