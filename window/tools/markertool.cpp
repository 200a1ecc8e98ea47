/*
 * Paints a stroke into the layer segment by segment while the button is held, and shows the
 * brush's size at the pointer. The press opens a command and stores the first point, moves and the
 * release each draw from the last stored point to the new one, and the release gives the command
 * the stroke's full rectangle. Separately, the brush outline is either a cursor pixmap or, above
 * largestCursor, a drawing on the canvas that has to be repainted as the pointer moves.
 */
#include "tools/markertool.h"

#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/maskchangecommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

MarkerTool::MarkerTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

// Defined here because the unique_ptr member needs the complete MaskChangeCommand to delete it,
// and the header only declares that class.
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
    if (area->layerMode() == Layer::Mask)
        area->setShowDonor(false);
    const QPoint p = area->mapToImage(event->pos());
    points.clear();
    resetBounds();
    extendBounds(p);
    // A size of 30 gives a margin of 17: the radius of 15 and two pixels more.
    strokeMargin = margin();
    command = startEdit();
    drawing = true;
    // strokePoint() and the segments read the last point, so the list must not be empty while
    // drawing is set. The press itself paints nothing.
    points.append(p);
}

QPoint MarkerTool::strokePoint(QMouseEvent *event) const
{
    QPoint p = area->mapToImage(event->pos());
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint &last = points.constLast();
        // From (10, 10), a pointer at (18, 13) gives (18, 10), as 8 > 3. Equal distances hold x.
        // The axis is chosen anew at each event.
        if (std::abs(p.x() - last.x()) > std::abs(p.y() - last.y()))
            p.setY(last.y());
        else
            p.setX(last.x());
    }
    return p;
}

void MarkerTool::mouseMoveEvent(QMouseEvent *event)
{
    hovering = true;
    hover = area->mapToImage(event->pos());
    // The second test catches an outline that is still on the canvas but no longer wanted, so that
    // it is wiped once.
    if (outlineOnCanvas() || !shownOutline.isNull())
        updateOutline();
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
    if (area->layerMode() == Layer::Mask)
        area->setShowDonor(true);
    const QPoint p = strokePoint(event);
    // After a press without a move both ends are normally the same point, which draws the dab.
    drawSegment(points.constLast(), p);
    drawing = false;
    extendBounds(p);
    // The bounds hold only the stroke's centre points; the margin adds the brush's reach around
    // them.
    command->setRect(
        bounds.normalized().adjusted(-strokeMargin, -strokeMargin, strokeMargin, strokeMargin));
    finishEdit(std::move(command));
    points.clear();
}

void MarkerTool::paint(QPainter *painter)
{
    if (!outlineOnCanvas())
        return;
    painter->save();
    // The same outline as the cursor's, in image pixels around the pointer's pixel.
    painter->setPen(QPen(Qt::black, 0));
    // The half pixel moves the centre from the pixel's corner to its middle: pixel (7, 4) is
    // centred on (7.5, 4.5).
    drawOutline(*painter, markerSize, QPointF(hover) + QPointF(0.5, 0.5));
    painter->restore();
}

void MarkerTool::pointerLeft()
{
    // Cleared first, so that updateOutline() wipes the old outline and stores a null rectangle
    // instead of a new one.
    hovering = false;
    updateOutline();
}

QRect MarkerTool::outlineRect() const
{
    return QRect(hover.x() - margin(), hover.y() - margin(), 2 * margin() + 1, 2 * margin() + 1);
}

void MarkerTool::updateOutline()
{
    if (!shownOutline.isNull())
        repaintImageRect(shownOutline, outlineMargin());
    shownOutline = outlineOnCanvas() ? outlineRect() : QRect();
    if (!shownOutline.isNull())
        repaintImageRect(shownOutline, outlineMargin());
}

float MarkerTool::screenDiameter() const
{
    // Callers truncate to int, so the added half rounds to nearest: 9.9 becomes 10.4 and then 10.
    return markerSize * area->zoomFactor() + 0.5f;
}

// An ellipse of diameter d about the centre, tinted by the modes at 40 % opacity, with a cross of
// half its size.
void MarkerTool::drawOutline(QPainter &painter, qreal d, const QPointF &centre) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tint());
    painter.setOpacity(0.4);
    painter.drawEllipse(centre, d / 2, d / 2);
    painter.drawLine(centre - QPointF(d / 4, 0), centre + QPointF(d / 4, 0));
    painter.drawLine(centre - QPointF(0, d / 4), centre + QPointF(0, d / 4));
}

void MarkerTool::drawSegment(const QPoint &from, const QPoint &to)
{
    // For size 30, a segment from (10, 10) to (20, 10) spans x from -7 to 37 and y from -7 to 27
    // before clipping.
    const QRect r = document()->clipped(
        QRect(from, to).normalized().adjusted(-margin(), -margin(), margin(), margin()));
    command->aboutToChange(r);
    QPainter painter;
    beginLayerPainter(painter);
    painter.setPen(QPen(QBrush(QColor::fromRgba(area->layerColour())), qreal(markerSize),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A line whose ends coincide paints nothing, but a press without a move must leave a dab.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.end();

    strokeMargin = std::max(strokeMargin, margin());
    area->update(area->mapRectToWidget(r));
}

QColor MarkerTool::tint() const
{
    return area->selectionMode() == SelectionMode::Select ? QColor::fromRgba(area->layerColour())
                                                          : QColor(Qt::white);
}

void MarkerTool::updateCursor()
{
    updateOutline();
    const float s = screenDiameter();
    // The same limit as in outlineOnCanvas(), so the two displays never replace each other at
    // different sizes: 30 pixels at zoom 5 give 150, above 128.
    if (int(s) > largestCursor) {
        area->setCursor(Qt::CrossCursor);
        return;
    }
    // A brush smaller than a screen pixel still gets a one-pixel cursor rather than none.
    const int d = std::max(int(s), 1);
    QPixmap pixmap(d, d);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tint());
    painter.setOpacity(0.4);
    painter.setPen(Qt::black);
    // One less than the pixmap, because the pen adds a pixel at the right and bottom: s = 10.5
    // gives d = 10 and n = 9. Below s = 1 the cast yields 0.
    const int n = int(s - 1.0f);
    painter.drawEllipse(QRect(0, 0, n, n));
    painter.drawLine(int(s / 4), int(s / 2), int(3 * s / 4), int(s / 2));
    painter.drawLine(int(s / 2), int(s / 4), int(s / 2), int(3 * s / 4));
    painter.end();

    // A hot spot of -1, -1 makes Qt use the pixmap's centre, where the cross is.
    area->setCursor(QCursor(pixmap, -1, -1));
}
