/*
 * Gives the selection tools their shared helpers: bounds tracking, sizes that follow the zoom, and
 * the steps of an undoable layer edit. An edit goes from startEdit through beginLayerPainter to
 * finishEdit, and fillOutline runs that whole sequence for a closed outline. Layer and mode are
 * read from the canvas at each call and not kept here, so they must stay the same from startEdit
 * to the end of painting.
 */
#include "tools/abstracttool.h"

#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/maskchangecommand.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QUndoStack>

#include <algorithm>
#include <limits>

AbstractTool::AbstractTool(ScribbleArea *area)
    : area(area)
{
}

void AbstractTool::keyPressEvent(QKeyEvent *) {}

void AbstractTool::pointerLeft() {}

void AbstractTool::updateCursor()
{
    area->unsetCursor();
}

void AbstractTool::resetBounds()
{
    // Inverted extremes, so any point wins every comparison in extendBounds. Until then width()
    // and height() would overflow int.
    bounds.setCoords(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
}

void AbstractTool::extendBounds(const QPoint &p)
{
    // Right and bottom are inclusive: (3,5) then (7,2) gives 3..7 by 2..5, which is 5 x 4 pixels.
    bounds.setCoords(std::min(bounds.left(), p.x()), std::min(bounds.top(), p.y()),
                     std::max(bounds.right(), p.x()), std::max(bounds.bottom(), p.y()));
}

int AbstractTool::zoomedSize(float screenPixels) const
{
    // Rounds to nearest: 2 screen pixels are 8 image pixels at zoom 0.25, and 1 at zoom 8, where
    // 0.75 is raised to the minimum.
    return int(std::max(screenPixels / area->zoomFactor() + 0.5f, 1.0f));
}

Document *AbstractTool::document() const
{
    return area->document();
}

QImage *AbstractTool::targetLayer() const
{
    return document()->editableLayer(area->layerMode());
}

std::unique_ptr<MaskChangeCommand> AbstractTool::startEdit() const
{
    return startEdit(area->layerMode(), area->selectionMode());
}

std::unique_ptr<MaskChangeCommand> AbstractTool::startEdit(Layer layer, SelectionMode mode) const
{
    return std::make_unique<MaskChangeCommand>(document(), layer, mode,
                                               MaskChangeCommand::Saving::Announced);
}

void AbstractTool::finishEdit(std::unique_ptr<MaskChangeCommand> edit) const
{
    // The stack takes ownership and calls redo() at once, so the command must be complete by now.
    document()->undoStack()->push(edit.release());
}

void AbstractTool::beginLayerPainter(QPainter &painter) const
{
    painter.begin(targetLayer());
    // Set after begin(), which resets the painter's state. Clear ignores the source colour, so
    // callers can pass the layer colour in both modes.
    if (area->selectionMode() == SelectionMode::Deselect)
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
}

void AbstractTool::repaintImageRect(const QRect &r, int margin) const
{
    // The margin is added before mapping, so it counts image pixels.
    area->update(area->mapRectToWidget(r.adjusted(-margin, -margin, margin, margin)));
}

QPen AbstractTool::outlinePen() const
{
    return QPen(QBrush(Qt::black), zoomedSize(2.0f), Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

int AbstractTool::outlineMargin() const
{
    // Half the pen's width plus two spare pixels: a pen of 8 gives 6.
    return zoomedSize(2.0f) / 2 + 2;
}

void AbstractTool::fillOutline(const QVector<QPoint> &outline)
{
    std::unique_ptr<MaskChangeCommand> command = startEdit();
    const QPolygon polygon(outline);
    const QRect rect = polygon.boundingRect();
    // Announced while the layer still holds its old pixels.
    command->aboutToChange(rect);
    QPainterPath path;
    path.addPolygon(QPolygonF(polygon));

    QPainter painter;
    beginLayerPainter(painter);
    // The pen's square caps reach half a pixel beyond the outermost corners, which sets a pixel
    // past them now and then; the edit ends at the outline's own extent, which the step records.
    painter.setClipRect(rect);
    // The one-pixel outline is always painted, also where the odd-even fill leaves a hole.
    painter.setPen(QPen(QColor::fromRgba(area->layerColour())));
    // No brush is set, so this draws only the edge, including the side from the last point back to
    // the first; fillPath does the interior.
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.fillPath(path, QBrush(QColor::fromRgba(area->layerColour())));
    painter.end();

    command->setRect(rect);
    finishEdit(std::move(command));
}
