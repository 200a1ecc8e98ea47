#include "canvas/maskchangecommand.h"

#include "canvas/defaultdonorcommand.h"
#include "canvas/scribblearea.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/wordruns.h"

#include <algorithm>
#include <cstring>

MaskChangeCommand::MaskChangeCommand(ScribbleArea *area, Saving saving)
    : area(area)
    , layer(area->layerMode)
    , rescan(area->selectionMode)
    , beforeRect(layer == 0 ? area->maskRect : area->donorRect)
    , donorWasDefault(area->donorIsDefault)
    , breaksBefore(area->historyBreaks())
{
    const QImage &pixels = layerImage();
    tilesAcross = (pixels.width() + tileSize - 1) / tileSize;
    tiles.resize(size_t(tilesAcross) * size_t((pixels.height() + tileSize - 1) / tileSize));
    if (saving == Saving::Bounds)
        aboutToChange(beforeRect);
}

MaskChangeCommand::~MaskChangeCommand() = default;

QImage &MaskChangeCommand::layerImage() const
{
    return layer == 0 ? *area->mask : *area->donor;
}

QRect MaskChangeCommand::tileRect(int index) const
{
    return QRect(index % tilesAcross * tileSize, index / tilesAcross * tileSize, tileSize,
                 tileSize) &
           beforeRect;
}

void MaskChangeCommand::aboutToChange(const QRect &r)
{
    const QRect changed = r.normalized() & beforeRect;
    if (changed.isEmpty() || tiles.empty())
        return;
    for (int ty = changed.top() / tileSize; ty <= changed.bottom() / tileSize; ++ty)
        keepBand(ty, changed.left() / tileSize, changed.right() / tileSize);
}

void MaskChangeCommand::keepBand(int ty, int firstColumn, int lastColumn)
{
    // Most tiles of a layer hold one word throughout: inside a selection or outside it. The band
    // is read row by row, which streams from memory where tile by tile would not, and only the
    // tiles found to hold other words are copied.
    struct Open {
        size_t index;
        int left;
        int width;
    };
    const QImage &layer = layerImage();
    std::vector<Open> open;
    QRect band;
    for (int tx = firstColumn; tx <= lastColumn; ++tx) {
        const int index = ty * tilesAcross + tx;
        Tile &tile = tiles[size_t(index)];
        if (tile.kept)
            continue;
        const QRect r = tileRect(index);
        tile.kept = true;
        tile.word = reinterpret_cast<const QRgb *>(layer.constScanLine(r.top()))[r.left()];
        open.push_back({size_t(index), r.left(), r.width()});
        band = r;
    }
    for (int y = band.top(); y <= band.bottom() && !open.empty(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        auto mixed = [this, &layer, row](const Open &t) {
            Tile &tile = tiles[t.index];
            if (wordRunEnd(row + t.left, 0, t.width, tile.word) == t.width)
                return false;
            tile.pixels = layer.copy(tileRect(int(t.index)));
            return true;
        };
        open.erase(std::remove_if(open.begin(), open.end(), mixed), open.end());
    }
}

void MaskChangeCommand::forEachRunBefore(const RunVisitor &visit) const
{
    // Outside the bounds every word was 0; inside them, what no tile keeps has not changed.
    const QImage &now = layerImage();
    const QRect kept = rect & beforeRect;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const int row = y - rect.top();
        if (y < kept.top() || y > kept.bottom()) {
            visit(row, 0, nullptr, 0, rect.width());
            continue;
        }
        if (kept.left() > rect.left())
            visit(row, 0, nullptr, 0, kept.left() - rect.left());
        if (rect.right() > kept.right())
            visit(row, kept.right() + 1 - rect.left(), nullptr, 0, rect.right() - kept.right());
        // Each tile's part of the row, from the tile where it was kept.
        for (int x = kept.left(); x <= kept.right();) {
            const int index = y / tileSize * tilesAcross + x / tileSize;
            const int end = std::min(kept.right(), (x / tileSize + 1) * tileSize - 1);
            const Tile &tile = tiles[size_t(index)];
            const QRect from = tileRect(index);
            const QRgb *words =
                !tile.kept ? reinterpret_cast<const QRgb *>(now.constScanLine(y)) + x
                : tile.pixels.isNull()
                    ? nullptr
                    : reinterpret_cast<const QRgb *>(tile.pixels.constScanLine(y - from.top())) +
                          (x - from.left());
            visit(row, x - rect.left(), words, tile.word, end - x + 1);
            x = end + 1;
        }
    }
}

QImage MaskChangeCommand::pixelsBefore() const
{
    if (rect.isEmpty())
        return QImage();
    // A layer's words nearly always fit a colour table, which is a quarter of the pixels to hand
    // to the writer; the rare layer with too many keeps all its words instead.
    IndexedImage indexed(rect.size());
    forEachRunBefore([&indexed](int row, int column, const QRgb *words, QRgb word, int n) {
        if (words)
            indexed.put(column, row, words, n);
        else
            indexed.fill(column, row, word, n);
    });
    QImage pixels = indexed.take();
    if (!pixels.isNull())
        return pixels;
    pixels = QImage(rect.size(), layerImage().format());
    forEachRunBefore([&pixels](int row, int column, const QRgb *words, QRgb word, int n) {
        QRgb *to = reinterpret_cast<QRgb *>(pixels.scanLine(row)) + column;
        if (words)
            std::copy(words, words + n, to);
        else
            std::fill(to, to + n, word);
    });
    return pixels;
}

void MaskChangeCommand::setRect(const QRect &r)
{
    record(r, nullptr, 0);
}

void MaskChangeCommand::setRect(const QRect &r, const PixelRegion &painted, QRgb value)
{
    record(r, &painted, value);
}

void MaskChangeCommand::record(const QRect &r, const PixelRegion *painted, QRgb value)
{
    firstRedo = true;
    rect = r;
    area->clipToImage(rect);
    // A rectangle wholly outside the photo changed nothing; an inverted one must not grow bounds.
    if (rect.isEmpty())
        rect = QRect();

    PixelWriter *writer = area->pixelWriter.get();
    const QImage before = pixelsBefore();
    undoFile = std::make_unique<PixelFile>(before, writer);
    tiles = std::vector<Tile>();
    QImage after;
    if (painted && !rect.isEmpty())
        after = IndexedImage::withRegion(before, rect, *painted, value);
    if (after.isNull())
        after = IndexedImage::captureOrCopy(layerImage(), rect);
    redoFile = std::make_unique<PixelFile>(after, writer);
    previousBounds = layer == 0 ? area->maskRect : area->donorRect;
    if (painted && value == 0)
        cleared = painted;
    // A region painted into an empty mask is the whole mask.
    const bool maskIsPainted =
        layer == 0 && painted && value == ScribbleArea::maskColour && beforeRect.isEmpty();
    if (layer == 0)
        new DefaultDonorCommand(area, this, rect, rescan != 0, maskIsPainted ? painted : nullptr);
}

void MaskChangeCommand::updateBounds()
{
    if (layer == 0)
        area->updateMaskRect(rect, rescan != 0, cleared);
    else
        area->updateDonorRect(rect, rescan != 0, cleared);
    cleared = nullptr;
}

void MaskChangeCommand::redo()
{
    // The push only finishes the edit that is already on the layer.
    if (!firstRedo && !(redoFile && redoFile->pasteInto(layerImage(), rect))) {
        // Nothing changed: neither this edit nor its donor child is half applied.
        area->restoreFailed(false);
        return;
    }
    updateBounds();
    area->update(area->mapRectToWidget(rect));
    firstRedo = false;
    QUndoCommand::redo();
}

void MaskChangeCommand::undo()
{
    if (!undoFile || !undoFile->pasteInto(layerImage(), rect)) {
        area->restoreFailed(true);
        return;
    }
    if (layer == 0) {
        area->setMaskRect(
            area->boundsAfterPaste(area->mask.get(), previousBounds, area->maskRect, breaksBefore));
    } else {
        area->setDonorRect(area->boundsAfterPaste(area->donor.get(), previousBounds,
                                                  area->donorRect, breaksBefore));
        // The donor is again the one it was before the edit.
        area->donorIsDefault = donorWasDefault;
    }
    area->update(area->mapRectToWidget(rect));
    QUndoCommand::undo();
}
