/*
 * Edits the document's list of lines in place and records the list before and after as one undo
 * command. The press decides what happens: a middle handle removes its line and records at once,
 * while an end handle or free space saves the list in oldLines and leaves the rest to later
 * events. Moves then write the pointer's image position into the live list, and the release
 * records the change. The fields creating and selectedLine carry that choice from one event to the
 * next.
 */
#include "tools/linetool.h"

#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/linechangecommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

#include <cstdlib>

LineTool::LineTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

// A handle at c covers the square from c - h to c + h, edges included.
bool LineTool::hits(const QPoint &handle, const QPoint &p) const
{
    // With a handle size of 10, h is 5: an offset of 5 on either axis still hits, 6 misses.
    const int h = handleSize() / 2;
    return std::abs(p.x() - handle.x()) <= h && std::abs(p.y() - handle.y()) <= h;
}

QPoint LineTool::middle(const QLine &line)
{
    // Works for either drawing direction: a line from (10, 20) to (4, 8) gives (7, 14). A line of
    // no length has its middle on both ends.
    return QRect(line.p1(), line.p2()).normalized().center();
}

void LineTool::repaintLine(const QLine &line) const
{
    repaintImageRect(QRect(line.p1(), line.p2()).normalized(), handleSize() / 2 + 2);
}

void LineTool::recordChange(const QVector<QLine> &before)
{
    // QUndoStack::push runs the command's redo at once, on a list that already holds the change,
    // so callers must edit first and pass a copy taken before the edit.
    document()->undoStack()->push(new LineChangeCommand(document(), before, document()->lines()));
}

void LineTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = area->mapToImage(event->pos());
    QVector<QLine> &lines = document()->editableLines();

    // Middle handles come first: where one overlaps another line's end, the click deletes.
    for (int i = 0; i < lines.size(); ++i) {
        if (hits(middle(lines.at(i)), p)) {
            // QVector shares its data until one side is written to, so this copy keeps the removed
            // line although lines is a reference to the document's own list.
            const QVector<QLine> before = lines;
            lines.remove(i);
            recordChange(before);
            return;
        }
    }
    for (int i = 0; i < lines.size(); ++i) {
        // The first end wins where both lie under the pointer; -1 means that neither does.
        const int end = hits(lines.at(i).p1(), p) ? 0 : hits(lines.at(i).p2(), p) ? 1 : -1;
        if (end >= 0) {
            selectedLine = i;
            selectedEnd = end;
            area->setCursor(Qt::SizeAllCursor);
            oldLines = lines;
            return;
        }
    }
    selectedLine = -1;
    selectedEnd = -1;
    creating = true;
    oldLines = lines;
    lines.append(QLine(p, p));
}

void LineTool::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = area->mapToImage(event->pos());
    QVector<QLine> &lines = document()->editableLines();

    // The list may have been changed under a drag (an undo by shortcut): never reach past it.
    if (creating && !lines.isEmpty()) {
        QLine &line = lines.last();
        // Repainted before and after the change: the first call wipes the old position, the second
        // shows the new one.
        repaintLine(line);
        line.setP2(p);
        repaintLine(line);
        return;
    }
    // A move event reports NoButton from button(), so the held button has to be read from
    // buttons().
    if ((event->buttons() & Qt::LeftButton) && selectedLine >= 0 && selectedLine < lines.size()) {
        QLine &line = lines[selectedLine];
        repaintLine(line);
        if (selectedEnd == 0)
            line.setP1(p);
        else
            line.setP2(p);
        repaintLine(line);
        return;
    }

    for (const QLine &line : qAsConst(lines)) {
        if (hits(line.p1(), p) || hits(line.p2(), p)) {
            area->setCursor(Qt::SizeAllCursor);
            return;
        }
        if (hits(middle(line), p)) {
            area->setCursor(Qt::CrossCursor);
            return;
        }
    }
    area->unsetCursor();
}

void LineTool::mouseReleaseEvent(QMouseEvent *event)
{
    // After a click that deleted a line neither branch applies, so the deletion is not recorded a
    // second time.
    if (creating) {
        creating = false;
        recordChange(oldLines);
    } else if (event->button() == Qt::LeftButton && selectedLine >= 0) {
        selectedLine = -1;
        area->unsetCursor();
        recordChange(oldLines);
    }
}

void LineTool::paint(QPainter *painter)
{
    const int w = zoomedSize(2.0f);
    const int h = handleSize() / 2;
    const QPen casing(QBrush(Qt::white), 2 * w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen core(QBrush(Qt::darkBlue), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // QRect takes both corners as inside, so h = 5 gives 11 pixels a side, the extent that hits()
    // accepts.
    const auto handleRect = [h](const QPoint &c) {
        return QRect(QPoint(c.x() - h, c.y() - h), QPoint(c.x() + h, c.y() + h));
    };

    painter->setBrush(Qt::black);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const QLine &line : document()->lines()) {
        painter->setPen(casing);
        painter->drawLine(line);
        painter->setPen(core);
        painter->drawLine(line);
        painter->drawEllipse(handleRect(line.p1()));
        painter->drawEllipse(handleRect(line.p2()));
        painter->drawEllipse(handleRect(middle(line)));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}
