#ifndef CLEARCOMMAND_H
#define CLEARCOMMAND_H

#include "document/historycommand.h"

#include <QRect>

#include <memory>

class PixelFile;

// Clears the mask and the donor area; the pixels inside their bounds wait on disk for Undo. Redo
// only clears, so it never fails.
class ClearCommand : public HistoryCommand {
public:
    explicit ClearCommand(Document *document);
    ~ClearCommand() override;

    bool tryUndo() override;
    bool tryRedo() override;

private:
    std::unique_ptr<PixelFile> maskFile;
    std::unique_ptr<PixelFile> donorFile;
    QRect savedMaskRect;
    QRect savedDonorRect;
    // Whether the donor cleared was the default one or painted by hand.
    bool donorWasDefault;
    // The history's breaks when the layers were cleared: after a later one, Undo finds the bounds.
    quint64 breaksBefore;
};

#endif
