/*
 * Pans and positions the canvas by setting the two scroll bar values, which Qt clamps to their
 * range. A press records the starting point, each move scrolls by the distance since the last one,
 * and a release gives the canvas its cursor back. Resizing passes the available room on to the
 * viewer, which bounds its zoom by it.
 */
#include "canvas/draggablescrollarea.h"

#include "canvas/scribblearea.h"

#include <QMouseEvent>
#include <QScrollBar>

DraggableScrollArea::DraggableScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void DraggableScrollArea::centreWidget()
{
    horizontalScrollBar()->setValue((widget()->width() - 1) / 2 - viewport()->width() / 2);
    verticalScrollBar()->setValue((widget()->height() - 1) / 2 - viewport()->height() / 2);
}

void DraggableScrollArea::scrollPointUnder(const QPoint &pos, const QPoint &globalPos)
{
    // A widget point shows at its own coordinate minus the scroll value: to put x 500 under
    // viewport x 120, the bar goes to 380.
    const QPoint v = viewport()->mapFromGlobal(globalPos);
    horizontalScrollBar()->setValue(pos.x() - v.x());
    verticalScrollBar()->setValue(pos.y() - v.y());
}

bool DraggableScrollArea::pans(const QMouseEvent *event) const
{
    // The mouse handlers use widget() unchecked once this returns true.
    if (!widget())
        return false;
    auto *area = qobject_cast<ScribbleArea *>(widget());
    return (event->buttons() & Qt::MiddleButton) ||
           (area && area->pansWithLeftButton() && (event->buttons() & Qt::LeftButton));
}

void DraggableScrollArea::scrollBy(const QPoint &step)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + step.y());
}

void DraggableScrollArea::mousePressEvent(QMouseEvent *event)
{
    dragging = pans(event);
    if (dragging) {
        widget()->setCursor(Qt::OpenHandCursor);
        lastPos = event->pos();
    }
}

void DraggableScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!pans(event))
        return;
    widget()->setCursor(Qt::OpenHandCursor);
    // Last minus current: moving 10 pixels right lowers the scroll value by 10, so the photo
    // follows the pointer.
    scrollBy(lastPos - event->pos());
    lastPos = event->pos();
}

void DraggableScrollArea::mouseReleaseEvent(QMouseEvent *)
{
    if (!dragging)
        return;
    // The tool shows its own cursor again.
    if (auto *area = qobject_cast<ScribbleArea *>(widget()))
        area->restoreCursor(true);
    else
        widget()->unsetCursor();
    dragging = false;
}

void DraggableScrollArea::resizeEvent(QResizeEvent *event)
{
    // maximumViewportSize() leaves scroll bars out, so their appearing or vanishing does not alter
    // the lowest zoom.
    QScrollArea::resizeEvent(event);
    // How far the photo may be zoomed out depends on the room it has to fit into.
    if (auto *viewer = qobject_cast<ImageViewer *>(widget()))
        viewer->setViewportSize(maximumViewportSize());
}
