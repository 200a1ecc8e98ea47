#include "tools/magicwandtool.h"

#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/maskchangecommand.h"
#include "mask/regiongrower.h"
#include "mask/wordruns.h"

#include <QMouseEvent>

#include <algorithm>

MagicWandTool::MagicWandTool(ScribbleArea *area)
    : AbstractTool(area)
{
}

MagicWandTool::~MagicWandTool() = default;

void MagicWandTool::setTolerance(int tolerance)
{
    this->tolerance = float(tolerance);
}

void MagicWandTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    seed = area->mapToImage(event->pos());
    resetBounds();
    extendBounds(seed);
    seedColour = document()->image()->pixel(seed);
    command = startEdit();
}

void MagicWandTool::mouseMoveEvent(QMouseEvent *) {}

// The release position is not used: a drag between press and release changes nothing.
void MagicWandTool::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !command)
        return;
    PixelRegion painted = fill();
    command->setRect(bounds.normalized().adjusted(-2, -2, 2, 2), std::move(painted), value());
    finishEdit(std::move(command));
}

void MagicWandTool::paint(QPainter *) {}

void MagicWandTool::updateCursor()
{
    area->setCursor(Qt::CrossCursor);
}

QRgb MagicWandTool::value() const
{
    return area->selectionMode() == SelectionMode::Select ? area->layerColour() : 0;
}

// Every accepted pixel is painted with its 5 x 5 block: the region grown by two pixels, each of
// its pixels written once.
PixelRegion MagicWandTool::fill()
{
    QImage &target = *targetLayer();
    // The channel differences are whole numbers: d <= tolerance exactly when d <= floor(tolerance).
    const int limit = tolerance >= 0.0f ? int(std::min(tolerance, 255.0f)) : -1;
    const PixelRegion region = RegionGrower::region(*document()->image(), seed, seedColour, limit);
    if (!region.bounds().isNull()) {
        extendBounds(region.bounds().topLeft());
        extendBounds(region.bounds().bottomRight());
    }
    command->aboutToChange(bounds.normalized().adjusted(-2, -2, 2, 2));

    const QRgb word = value();
    PixelRegion painted = region.grown(2);
    painted.forEachRun([&target, word](int y, int x1, int x2) {
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        fillWords(line + x1, x2 - x1 + 1, word);
    });
    return painted;
}
