/*
 * Walks the owned parts forwards for Redo and backwards for Undo; the part that fails is itself
 * left out of the rollback.
 */
#include "document/compoundcommand.h"

CompoundCommand::CompoundCommand(Document *document)
    : HistoryCommand(document)
{
}

CompoundCommand::~CompoundCommand() = default;

void CompoundCommand::add(std::unique_ptr<HistoryCommand> part)
{
    parts.push_back(std::move(part));
}

bool CompoundCommand::tryUndo()
{
    for (size_t i = parts.size(); i-- > 0;) {
        if (parts[i]->tryUndo())
            continue;
        for (size_t done = i + 1; done < parts.size(); ++done)
            parts[done]->tryRedo();
        return false;
    }
    return true;
}

bool CompoundCommand::tryRedo()
{
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]->tryRedo())
            continue;
        // Latest first: a failure at i = 2 undoes part 1, then part 0.
        for (size_t done = i; done-- > 0;)
            parts[done]->tryUndo();
        return false;
    }
    return true;
}
