#include "tools/magicwandtool.h"

#include "canvas/maskchangecommand.h"
#include "canvas/scribblearea.h"

#include <QMouseEvent>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>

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
    command = std::make_unique<MaskChangeCommand>(area);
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

// A scan-line span fill with an explicit stack, so that its depth does not grow with the region,
// and a byte per pixel recording that it was tested, so that no pixel is tested twice.
void MagicWandTool::fill()
{
    target = targetLayer();
    width = target->width();
    height = target->height();
    // The channel differences are whole numbers: d <= tolerance exactly when d <= floor(tolerance).
    limit = tolerance >= 0.0f ? int(std::min(tolerance, 255.0f)) : -1;
    value = area->selectionMode == 0 ? area->layerColour : 0;
    photoBits = area->image->constBits();
    photoStride = size_t(area->image->bytesPerLine());
    visited = std::make_unique<quint8[]>(size_t(width) * size_t(height));

    fillSpan(seed.x(), seed.y());
    while (!spans.empty()) {
        const Span span = spans.back();
        spans.pop_back();
        for (int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= height)
                continue;
            // Most neighbours were tested already; skip those without a call.
            const quint8 *seen = &visited[size_t(y) * size_t(width)];
            for (int x = span.x1; x <= span.x2; ++x) {
                if (!seen[x])
                    fillSpan(x, y);
            }
        }
    }

    visited.reset();
    spans = std::vector<Span>();
    target = nullptr;
    photoBits = nullptr;
}

void MagicWandTool::fillSpan(int x, int y)
{
    if (y < 0 || y >= height || x < 0 || x >= width)
        return;
    if (!testPixel(x, y))
        return;
    int l = x;
    while (l - 1 >= 0 && testPixel(l - 1, y))
        --l;
    int r = x;
    while (r + 1 < width && testPixel(r + 1, y))
        ++r;
    spans.push_back({l, r, y});
    extendBounds(QPoint(l, y));
    extendBounds(QPoint(r, y));

    // Every accepted pixel with its 5 x 5 block: the span's pixels all lie in this band.
    const int left = std::max(l - 2, 0);
    const int right = std::min(r + 2, width - 1);
    for (int row = std::max(y - 2, 0); row <= std::min(y + 2, height - 1); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(target->scanLine(row));
        std::fill(line + left, line + right + 1, value);
    }
}

bool MagicWandTool::testPixel(int x, int y)
{
    quint8 &seen = visited[size_t(y) * size_t(width) + size_t(x)];
    if (seen)
        return false;
    seen = 1;
    const QRgb c = reinterpret_cast<const QRgb *>(photoBits + size_t(y) * photoStride)[x];
    const int d =
        std::max({std::abs(qRed(seedColour) - qRed(c)), std::abs(qGreen(seedColour) - qGreen(c)),
                  std::abs(qBlue(seedColour) - qBlue(c))});
    return d <= limit;
}
