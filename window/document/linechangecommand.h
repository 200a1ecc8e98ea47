#ifndef LINECHANGECOMMAND_H
#define LINECHANGECOMMAND_H

#include <QLine>
#include <QUndoCommand>
#include <QVector>

class Document;

// A change of the guide lines, pushed after the list has already been changed.
class LineChangeCommand : public QUndoCommand {
public:
    LineChangeCommand(Document *document, const QVector<QLine> &oldLines,
                      const QVector<QLine> &newLines);

    void undo() override;
    void redo() override;

private:
    Document *document;
    QVector<QLine> oldLines;
    QVector<QLine> newLines;
};

#endif
