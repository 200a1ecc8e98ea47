#include "document/maskchangecommand.h"

#include "document/defaultdonorcommand.h"
#include "document/document.h"
#include "history/indexedimage.h"
#include "history/pixelfile.h"
#include "mask/layercolours.h"
#include "mask/pixelregion.h"
#include "mask/wordruns.h"

#include <algorithm>
#include <cstring>

MaskChangeCommand::MaskChangeCommand(Document *document, Layer layer, SelectionMode mode,
                                     Saving saving)
    : HistoryCommand(document)
    , layer(layer)
    , rescan(mode == SelectionMode::Deselect)
    , beforeRect(document->bounds(layer))
    , donorWasDefault(document->donorIsDefault())
    , breaksBefore(document->historyBreaks())
{
    const QImage &layerPixels = pixels();
    tilesAcross = (layerPixels.width() + tileSize - 1) / tileSize;
    tiles.resize(size_t(tilesAcross) * size_t((layerPixels.height() + tileSize - 1) / tileSize));
    if (saving == Saving::Bounds)
        aboutToChange(beforeRect);
}

MaskChangeCommand::~MaskChangeCommand() = default;

QImage &MaskChangeCommand::pixels() const
{
    return *document->editableLayer(layer);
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
    const QImage &layerPixels = pixels();
    std::vector<Open> open;
    QRect band;
    for (int tx = firstColumn; tx <= lastColumn; ++tx) {
        const int index = ty * tilesAcross + tx;
        Tile &tile = tiles[size_t(index)];
        if (tile.kept)
            continue;
        const QRect r = tileRect(index);
        tile.kept = true;
        tile.word = reinterpret_cast<const QRgb *>(layerPixels.constScanLine(r.top()))[r.left()];
        open.push_back({size_t(index), r.left(), r.width()});
        band = r;
    }
    for (int y = band.top(); y <= band.bottom() && !open.empty(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(layerPixels.constScanLine(y));
        auto mixed = [this, &layerPixels, row](const Open &t) {
            Tile &tile = tiles[t.index];
            if (wordRunEnd(row + t.left, 0, t.width, tile.word) == t.width)
                return false;
            tile.pixels = layerPixels.copy(tileRect(int(t.index)));
            return true;
        };
        open.erase(std::remove_if(open.begin(), open.end(), mixed), open.end());
    }
}

void MaskChangeCommand::forEachRunBefore(const RunVisitor &visit) const
{
    // Outside the bounds every word was 0; inside them, what no tile keeps has not changed.
    const QImage &now = pixels();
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
    QImage before = indexed.take();
    if (!before.isNull())
        return before;
    before = QImage(rect.size(), pixels().format());
    forEachRunBefore([&before](int row, int column, const QRgb *words, QRgb word, int n) {
        QRgb *to = reinterpret_cast<QRgb *>(before.scanLine(row)) + column;
        if (words)
            std::copy(words, words + n, to);
        else
            std::fill(to, to + n, word);
    });
    return before;
}

void MaskChangeCommand::setRect(const QRect &r)
{
    record(r, nullptr, 0);
}

void MaskChangeCommand::setRect(const QRect &r, PixelRegion painted, QRgb value)
{
    record(r, std::make_shared<const PixelRegion>(std::move(painted)), value);
}

void MaskChangeCommand::record(const QRect &r, std::shared_ptr<const PixelRegion> painted,
                               QRgb value)
{
    firstRedo = true;
    rect = document->clipped(r);
    // A rectangle wholly outside the photo changed nothing; an inverted one must not grow bounds.
    if (rect.isEmpty())
        rect = QRect();

    PixelWriter *writer = document->pixelWriter();
    const QImage before = pixelsBefore();
    undoFile = std::make_unique<PixelFile>(before, writer);
    tiles = std::vector<Tile>();
    QImage after;
    if (painted && !rect.isEmpty())
        after = IndexedImage::withRegion(before, rect, *painted, value);
    if (after.isNull())
        after = IndexedImage::captureOrCopy(pixels(), rect);
    redoFile = std::make_unique<PixelFile>(after, writer);
    previousBounds = document->bounds(layer);
    if (painted && value == 0)
        cleared = painted;
    // A region painted into an empty mask is the whole mask.
    const bool maskIsPainted =
        layer == Layer::Mask && painted && value == maskColour && beforeRect.isEmpty();
    if (layer == Layer::Mask)
        donorStep = std::make_unique<DefaultDonorCommand>(
            document, rect, rescan, maskIsPainted ? std::move(painted) : nullptr);
}

void MaskChangeCommand::updateBounds()
{
    if (layer == Layer::Mask)
        document->updateMaskRect(rect, rescan, cleared.get());
    else
        document->updateDonorRect(rect, rescan, cleared.get());
    cleared.reset();
}

bool MaskChangeCommand::tryRedo()
{
    // The push only finishes the edit that is already on the layer.
    if (!firstRedo && !(redoFile && redoFile->pasteInto(pixels(), rect)))
        return false;
    updateBounds();
    emit document->changed(rect);
    firstRedo = false;
    // The default donor is painted from the mask, which never fails.
    return !donorStep || donorStep->tryRedo();
}

bool MaskChangeCommand::tryUndo()
{
    // A default donor is painted from the mask as it was, so it comes back after the mask. A
    // donor painted by hand does not depend on the mask and is read back first: when the mask
    // then cannot be, the default donor is painted again from the mask that is still there.
    const bool donorFirst = donorStep && donorStep->restoresPaintedDonor();
    if (donorFirst && !donorStep->tryUndo())
        return false;
    if (!undoFile || !undoFile->pasteInto(pixels(), rect)) {
        if (donorFirst)
            donorStep->tryRedo();
        return false;
    }
    document->setBounds(layer, document->boundsAfterPaste(layer, previousBounds, breaksBefore));
    // The donor is again the one it was before the edit.
    if (layer == Layer::Donor)
        document->setDonorIsDefault(donorWasDefault);
    emit document->changed(rect);
    return donorFirst || !donorStep || donorStep->tryUndo();
}
