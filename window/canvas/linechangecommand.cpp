/*
 * An undo step that holds the full line lists from before and after an edit and hands one of them
 * to the area.
 */
#include "canvas/linechangecommand.h"

#include "canvas/scribblearea.h"

LineChangeCommand::LineChangeCommand(ScribbleArea *area, const QVector<QLine> &oldLines,
                                     const QVector<QLine> &newLines)
    : area(area)
    , oldLines(oldLines)
    , newLines(newLines)
{
}

void LineChangeCommand::undo()
{
    area->setLines(oldLines);
}

void LineChangeCommand::redo()
{
    area->setLines(newLines);
}
