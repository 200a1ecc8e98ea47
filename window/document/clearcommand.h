#ifndef CLEARCOMMAND_H
#define CLEARCOMMAND_H

#include <QRect>
#include <QUndoCommand>

#include <memory>

class Document;
class PixelFile;

// Clears the mask and the donor area; the pixels inside their bounds wait on disk for Undo.
class ClearCommand : public QUndoCommand {
public:
    explicit ClearCommand(Document *document);
    ~ClearCommand() override;

    void undo() override;
    void redo() override;

private:
    Document *document;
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
