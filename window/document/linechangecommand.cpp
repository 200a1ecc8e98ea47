/*
 * Undo and Redo hand whole saved lists to setLines(), which also signals the change.
 */
#include "document/linechangecommand.h"

#include "document/document.h"

LineChangeCommand::LineChangeCommand(Document *document, const QVector<QLine> &oldLines,
                                     const QVector<QLine> &newLines)
    : document(document)
    , oldLines(oldLines)
    , newLines(newLines)
{
}

void LineChangeCommand::undo()
{
    document->setLines(oldLines);
}

void LineChangeCommand::redo()
{
    // QUndoStack::push() runs this at once, so pushing also reports the new lines.
    document->setLines(newLines);
}
