#ifndef HISTORYCOMMAND_H
#define HISTORYCOMMAND_H

#include <QUndoCommand>

class Document;

// A command of the document's history, or one part of a step. Its Undo and Redo restore the
// whole state the command stands for, or, when the pixels kept for it cannot be read back,
// change nothing at all: the document then keeps the step where it was in the history and tells
// the window.
class HistoryCommand : public QUndoCommand {
public:
    explicit HistoryCommand(Document *document);

    // Undoes or redoes the command; false, with nothing changed, when its pixels could not be
    // read back.
    virtual bool tryUndo() = 0;
    virtual bool tryRedo() = 0;

    // The stack's Undo and Redo of a whole step.
    void undo() final;
    void redo() final;

    // The next undo() or redo() only moves the stack's index back over this step after it
    // failed, and changes nothing.
    void skipNextRun() { skipNext = true; }

protected:
    Document *document;

private:
    bool skipNext = false;
};

#endif
