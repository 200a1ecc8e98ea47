/*
 * Turns a false result of tryUndo() or tryRedo() into a report to the document, as QUndoCommand's
 * own calls return nothing.
 */
#include "document/historycommand.h"

#include "document/document.h"

HistoryCommand::HistoryCommand(Document *document)
    : document(document)
{
}

void HistoryCommand::undo()
{
    // The flag covers one call only, so the next Undo or Redo tries the step again.
    if (skipNext)
        skipNext = false;
    else if (!tryUndo())
        document->restoreFailed(this, true);
}

void HistoryCommand::redo()
{
    if (skipNext)
        skipNext = false;
    else if (!tryRedo())
        document->restoreFailed(this, false);
}
