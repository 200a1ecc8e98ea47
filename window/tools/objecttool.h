#ifndef OBJECTTOOL_H
#define OBJECTTOOL_H

#include "document/editmodes.h"
#include "object/objectfinder.h"
#include "tools/abstracttool.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <thread>

// Selects the object inside a box dragged around it. The box shows, dashed, while it is dragged;
// Escape drops it. On release the object is looked for on a worker thread, the canvas showing a
// busy cursor meanwhile, and then added to the target layer (or taken from it in deselect mode)
// as one undo step, by the modes of the release. A box too small to look into does nothing.
class ObjectTool : public AbstractTool {
    Q_OBJECT

public:
    explicit ObjectTool(ScribbleArea *area);
    // Waits for a search under way.
    ~ObjectTool() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The box dragged so far, dashed.
    void paint(QPainter *painter) override;
    void updateCursor() override;

    // Whether an object is being looked for: until it is, a new box cannot be started.
    bool isSearching() const { return worker.joinable(); }

signals:
    // The search of a box ended and its step was recorded; fellBack when nothing sensible was
    // found and the box's inscribed ellipse was taken instead.
    void objectFound(bool fellBack);

    // The worker found what it looked for; sent from the worker.
    void searchEnded(QPrivateSignal);

public slots:
    // By how many pixels the object found is grown, 0 to maxMaskGrowth: the amount of Grow
    // Selection.
    void setGrow(int pixels);

private:
    struct Search;

    QRect draggedBox() const;
    void stopDragging();
    void startSearch(const QRect &box);
    // On the GUI thread, once the worker is done.
    void finishSearch();
    void record(Search &search);

    int grow = ObjectFinder::defaultGrow;
    bool dragging = false;
    QPoint anchor;
    QPoint corner;
    // Counts the photos the document has shown: a search of a photo replaced since is dropped.
    quint64 photoNumber = 0;
    // The search under way, the worker's alone until it ends.
    std::shared_ptr<Search> search;
    std::thread worker;
};

#endif
