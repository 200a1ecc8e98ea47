/*
 * Undo and Redo each put back a whole list through setLines(), which also reports the change.
 */
#include "document/linechangecommand.h"

#include "document/document.h"

LineChangeCommand::LineChangeCommand(Document *document, const QVector<QLine> &oldLines,
                                     const QVector<QLine> &newLines)
    : HistoryCommand(document)
    , oldLines(oldLines)
    , newLines(newLines)
{
}

bool LineChangeCommand::tryUndo()
{
    document->setLines(oldLines);
    return true;
}

bool LineChangeCommand::tryRedo()
{
    // Pushing the command runs this too, when the document's list has already been changed.
    document->setLines(newLines);
    return true;
}
