#ifndef MASKCHANGECOMMAND_H
#define MASKCHANGECOMMAND_H

#include "document/editmodes.h"
#include "document/historycommand.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class DefaultDonorCommand;
class PixelFile;
class PixelRegion;

// One edit of the mask or the donor layer by a tool. Create it before changing the layer, change
// the pixels, call setRect() with the touched rectangle and push it. Every mask edit carries a
// part that replaces the donor area by the default one, undone and redone with it.
class MaskChangeCommand : public HistoryCommand {
public:
    // What the command keeps of the layer as it was: everything inside the layer's bounds, at
    // once, or only what the tool announces with aboutToChange() before changing it.
    enum class Saving { Bounds, Announced };

    MaskChangeCommand(Document *document, Layer layer, SelectionMode mode,
                      Saving saving = Saving::Bounds);
    ~MaskChangeCommand() override;

    // The layer the edit changes.
    QImage &pixels() const;
    // Keeps the layer's pixels inside r as they are now, where they are not kept already. With
    // Saving::Announced the tool calls it before every change, with a rectangle covering it.
    void aboutToChange(const QRect &r);
    // Records the edit: the rectangle (clipped to the photo) before and after goes to disk.
    void setRect(const QRect &r);
    // The same, when the tool changed nothing but the pixels of painted, all to value: the
    // rectangle after is then made from the one before instead of read from the layer, and the
    // first redo takes the region for what it knows of the layer.
    void setRect(const QRect &r, PixelRegion painted, QRgb value);

    bool tryUndo() override;
    bool tryRedo() override;

private:
    // The layer is kept in square tiles, each copied before its first change.
    static constexpr int tileSize = 128;
    // A tile as it was: its words, or the one word of them all (no image); none while not kept.
    struct Tile {
        QImage pixels;
        QRgb word = 0;
        bool kept = false;
    };

    QRect tileRect(int index) const;
    // Keeps the tiles of row ty of tiles, from column firstColumn to lastColumn, that are not
    // kept yet.
    void keepBand(int ty, int firstColumn, int lastColumn);
    // Calls visit(row, column, words, word, n) for each run of the recorded rectangle's pixels as
    // they were before the edit, at their place in the rectangle; words is null for a run of one
    // word.
    using RunVisitor =
        std::function<void(int row, int column, const QRgb *words, QRgb word, int n)>;
    void forEachRunBefore(const RunVisitor &visit) const;
    // The rectangle before the edit, as an indexed image where the words fit one.
    QImage pixelsBefore() const;
    void record(const QRect &r, std::shared_ptr<const PixelRegion> painted, QRgb value);
    void updateBounds();

    bool firstRedo = false;
    Layer layer;
    // A deselection scans the bounds again: it may have cleared their edges.
    bool rescan;
    // The tiles of the layer as it was, held only until setRect(): not kept where the pixels
    // have not changed. Outside the layer's bounds every word is 0, so only the parts inside them
    // are kept.
    std::vector<Tile> tiles;
    int tilesAcross = 0;
    QRect beforeRect;
    std::unique_ptr<PixelFile> undoFile;
    std::unique_ptr<PixelFile> redoFile;
    // A mask edit's default donor.
    std::unique_ptr<DefaultDonorCommand> donorStep;
    QRect rect;
    QRect previousBounds;
    // The pixels the edit cleared, known to be 0 without reading them, until the first redo.
    std::shared_ptr<const PixelRegion> cleared;
    // Whether the donor layer held the default donor before a donor edit.
    bool donorWasDefault;
    // The history's breaks when the edit was made: after a later one, Undo finds the bounds.
    quint64 breaksBefore;
};

#endif
