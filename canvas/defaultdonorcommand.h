#ifndef DEFAULTDONORCOMMAND_H
#define DEFAULTDONORCOMMAND_H

#include <QRect>
#include <QUndoCommand>

#include <memory>

class PixelFile;
class ScribbleArea;

// Replaces the donor area by the default one computed from the mask. A donor painted by the user
// waits on disk for Undo; a default one is redrawn from its bounds.
class DefaultDonorCommand : public QUndoCommand {
public:
    explicit DefaultDonorCommand(ScribbleArea *area, QUndoCommand *parent = nullptr);
    ~DefaultDonorCommand() override;

    void undo() override;
    void redo() override;

private:
    ScribbleArea *area;
    QRect savedDonorRect;
    std::unique_ptr<PixelFile> donorFile;
};

#endif
