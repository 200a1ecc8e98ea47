#ifndef LINECHANGECOMMAND_H
#define LINECHANGECOMMAND_H

#include "document/historycommand.h"

#include <QLine>
#include <QVector>

// A change of the guide lines, pushed after the list has already been changed. It holds both
// lists in memory, so it never fails.
class LineChangeCommand : public HistoryCommand {
public:
    LineChangeCommand(Document *document, const QVector<QLine> &oldLines,
                      const QVector<QLine> &newLines);

    bool tryUndo() override;
    bool tryRedo() override;

private:
    QVector<QLine> oldLines;
    QVector<QLine> newLines;
};

#endif
