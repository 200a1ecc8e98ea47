#ifndef COMPOUNDCOMMAND_H
#define COMPOUNDCOMMAND_H

#include "document/historycommand.h"

#include <memory>
#include <vector>

// One step made of several commands, redone in their order and undone in the reverse order,
// whole or not at all: when a part cannot restore its pixels (and so changes nothing), the parts
// already done in that direction are put back. Putting back reads no file: of the parts used
// (a fill's photo, the clearing of the layers, the guide lines), only the first reads one on
// Redo, and the others' Redo clears or sets what they hold in memory.
class CompoundCommand : public HistoryCommand {
public:
    explicit CompoundCommand(Document *document);
    ~CompoundCommand() override;

    void add(std::unique_ptr<HistoryCommand> part);

    bool tryUndo() override;
    bool tryRedo() override;

private:
    std::vector<std::unique_ptr<HistoryCommand>> parts;
};

#endif
