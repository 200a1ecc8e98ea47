#ifndef LINETOOL_H
#define LINETOOL_H

#include "tools/abstracttool.h"

#include <QLine>
#include <QVector>

// Draws, adjusts and deletes the guide lines. A press away from every handle starts a new line;
// a press on an end handle drags that end; a press on a middle handle deletes the line. Each of
// these is one undo step.
class LineTool : public AbstractTool {
    Q_OBJECT

public:
    explicit LineTool(ScribbleArea *area);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The guide lines with their handles; they show only while this tool is current.
    void paint(QPainter *painter) override;

private:
    // Handle diameter, in image pixels, about ten pixels on screen.
    int handleSize() const { return zoomedSize(10.0f); }
    bool hits(const QPoint &handle, const QPoint &p) const;
    static QPoint middle(const QLine &line);
    // Repaints a line's bounding rectangle with room for its handles.
    void repaintLine(const QLine &line) const;
    void recordChange(const QVector<QLine> &before);

    // The list before the edit in progress.
    QVector<QLine> oldLines;
    bool creating = false;
    // The line whose end is being dragged, -1 for none, and which end: 0 first, 1 second.
    int selectedLine = -1;
    int selectedEnd = -1;
};

#endif
