#include "tools/magicwandtool.h"

#include "canvas/maskchangecommand.h"
#include "canvas/scribblearea.h"
#include "fill/regiongrower.h"

#include <QMouseEvent>
#include <QUndoStack>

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
    seedColour = area->image->pixel(seed);
    command = std::make_unique<MaskChangeCommand>(area, MaskChangeCommand::Saving::Announced);
}

void MagicWandTool::mouseMoveEvent(QMouseEvent *) {}

// The release position is not used: a drag between press and release changes nothing.
void MagicWandTool::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !command)
        return;
    fill();
    command->setRect(bounds.normalized().adjusted(-2, -2, 2, 2));
    area->undoStack->push(command.release());
}

void MagicWandTool::paint(QPainter *) {}

void MagicWandTool::updateCursor()
{
    area->setCursor(Qt::CrossCursor);
}

// Every accepted pixel is painted with its 5 x 5 block: a run's pixels with theirs all lie in the
// band two rows above and below it, two pixels wider on each side.
void MagicWandTool::fill()
{
    QImage &target = *targetLayer();
    // The channel differences are whole numbers: d <= tolerance exactly when d <= floor(tolerance).
    const int limit = tolerance >= 0.0f ? int(std::min(tolerance, 255.0f)) : -1;
    const std::vector<RegionGrower::Span> spans =
        RegionGrower::grow(*area->image, seed, seedColour, limit);
    for (const RegionGrower::Span &span : spans) {
        extendBounds(QPoint(span.x1, span.y));
        extendBounds(QPoint(span.x2, span.y));
    }
    command->aboutToChange(bounds.normalized().adjusted(-2, -2, 2, 2));

    const QRgb value = area->selectionMode == 0 ? area->layerColour : 0;
    const int width = target.width();
    const int height = target.height();
    for (const RegionGrower::Span &span : spans) {
        const int left = std::max(span.x1 - 2, 0);
        const int right = std::min(span.x2 + 2, width - 1);
        for (int row = std::max(span.y - 2, 0); row <= std::min(span.y + 2, height - 1); ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(row));
            std::fill(line + left, line + right + 1, value);
        }
    }
}
