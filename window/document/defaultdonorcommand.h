#ifndef DEFAULTDONORCOMMAND_H
#define DEFAULTDONORCOMMAND_H

#include "document/historycommand.h"

#include <QRect>

#include <memory>

class MaskRegions;
class PixelRegion;
class PixelFile;

// Replaces the donor area by the default one computed from the mask. A donor painted by the user
// waits on disk for Undo; a default one is redrawn from its bounds. Only the Undo that reads a
// painted donor back can fail; Redo paints, and never does.
class DefaultDonorCommand : public HistoryCommand {
public:
    // As the part of a mask edit, edited is the rectangle that edit changed, and rescanned tells
    // whether its bounds were scanned again (which clears stray words anywhere inside them).
    // maskPixels, when the tool knows them, are all the mask's painted pixels after the edit: the
    // first redo reads them instead of the mask.
    explicit DefaultDonorCommand(Document *document, const QRect &edited = QRect(),
                                 bool rescanned = false,
                                 std::shared_ptr<const PixelRegion> maskPixels = nullptr);
    ~DefaultDonorCommand() override;

    // Undo brings back a donor painted by hand, read from a file; it does not look at the mask.
    bool restoresPaintedDonor() const { return donorFile != nullptr; }

    bool tryUndo() override;
    bool tryRedo() override;

private:
    QRect savedDonorRect;
    std::unique_ptr<PixelFile> donorFile;
    // Every redo of the mask edit changes the mask inside edited only.
    QRect edited;
    bool rescanned;
    // The mask's regions before the edit, when they were known at the redo.
    std::unique_ptr<MaskRegions> regionsBefore;
    // Held only until the first redo.
    std::shared_ptr<const PixelRegion> maskPixels;
};

#endif
