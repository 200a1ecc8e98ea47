#include "tools/objecttool.h"

#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/maskchangecommand.h"
#include "mask/layercolours.h"
#include "mask/maskgrowth.h"
#include "mask/wordruns.h"
#include "object/objectfinder.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <exception>
#include <system_error>

// What a search starts from and what it finds. The worker reads the photo through its own
// shallow copy: an edit of the document's photo meanwhile detaches from it.
struct ObjectTool::Search {
    QImage photo;
    QRect box;
    int grow;
    Layer layer;
    SelectionMode mode;
    quint64 photoNumber;
    FoundObject found;
    PixelRegion region;
};

ObjectTool::ObjectTool(ScribbleArea *area)
    : AbstractTool(area)
{
    connect(document(), &Document::photoReplaced, this, [this] { ++photoNumber; });
    // The worker only says that it is done: the GUI thread joins it before it reads the result.
    connect(this, &ObjectTool::searchEnded, this, &ObjectTool::finishSearch, Qt::QueuedConnection);
}

ObjectTool::~ObjectTool()
{
    if (worker.joinable())
        worker.join();
}

void ObjectTool::setGrow(int pixels)
{
    grow = qBound(0, pixels, maxMaskGrowth);
}

void ObjectTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || isSearching())
        return;
    if (area->layerMode() == Layer::Mask)
        area->setShowDonor(false);
    dragging = true;
    anchor = corner = area->mapToImage(event->pos());
}

void ObjectTool::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    const QRect before = draggedBox();
    corner = area->mapToImage(event->pos());
    repaintImageRect(before | draggedBox(), outlineMargin());
}

void ObjectTool::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !dragging)
        return;
    corner = area->mapToImage(event->pos());
    const QRect box = draggedBox() & document()->image()->rect();
    stopDragging();
    if (!ObjectFinder::isTooSmall(box))
        startSearch(box);
}

void ObjectTool::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && dragging)
        stopDragging();
}

void ObjectTool::paint(QPainter *painter)
{
    if (!dragging)
        return;
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(draggedBox());
}

void ObjectTool::updateCursor()
{
    area->setCursor(isSearching() ? Qt::BusyCursor : Qt::CrossCursor);
}

// The box from the press to the pointer, both pixels inside it.
QRect ObjectTool::draggedBox() const
{
    return QRect(anchor, corner).normalized();
}

void ObjectTool::stopDragging()
{
    dragging = false;
    repaintImageRect(draggedBox(), outlineMargin());
    // The modes may have changed since the press: bring the donor overlay back in any case.
    area->setShowDonor(true);
}

void ObjectTool::startSearch(const QRect &box)
{
    search = std::make_shared<Search>();
    search->photo = *document()->image();
    search->box = box;
    search->grow = grow;
    search->layer = area->layerMode();
    search->mode = area->selectionMode();
    search->photoNumber = photoNumber;
    try {
        worker = std::thread([this, search = search] {
            try {
                search->found = ObjectFinder::find(search->photo, search->box, search->grow);
                search->region = search->found.region(search->photo.size());
            } catch (const std::exception &) {
                // No memory for the search: nothing is found.
                search->found = FoundObject();
            }
            search->photo = QImage();
            emit searchEnded(QPrivateSignal());
        });
    } catch (const std::system_error &) {
        // No thread for the search either: nothing is found.
        search.reset();
    }
    updateCursor();
}

void ObjectTool::finishSearch()
{
    worker.join();
    const std::shared_ptr<Search> ended = std::move(search);
    area->restoreCursor(true);
    if (ended->photoNumber != photoNumber || ended->found.isEmpty())
        return;
    record(*ended);
    emit objectFound(ended->found.fellBack);
}

// Paints the object into the layer of the release, or clears it there, as one undo step.
void ObjectTool::record(Search &search)
{
    std::unique_ptr<MaskChangeCommand> command = startEdit(search.layer, search.mode);
    const QRect changed = search.region.bounds();
    command->aboutToChange(changed);
    QImage &target = *document()->editableLayer(search.layer);
    const QRgb word = search.mode == SelectionMode::Deselect ? 0
                      : search.layer == Layer::Mask          ? maskColour
                                                             : donorColour;
    search.region.forEachRun([&target, word](int y, int x1, int x2) {
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        fillWords(line + x1, x2 - x1 + 1, word);
    });
    command->setRect(changed, std::move(search.region), word);
    finishEdit(std::move(command));
}
