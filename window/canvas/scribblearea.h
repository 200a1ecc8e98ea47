#ifndef SCRIBBLEAREA_H
#define SCRIBBLEAREA_H

#include "canvas/imageviewer.h"
#include "mask/maskregions.h"

#include <QLine>
#include <QRect>
#include <QVector>
#include <QtGlobal>

#include <future>
#include <memory>
#include <vector>

class AbstractTool;
class FillRequest;
class ImageChangeCommand;
class PixelRegion;
class PixelWriter;
class QTemporaryFile;
class QUndoStack;

// The document: the working image with its mask, donor and guidance layers, their bounds, the
// guide lines and the undo history, drawn zoomed with the red and green overlays. Tools and undo
// commands read and write the layers directly; the operations below keep bounds, signals and
// repaints consistent.
class ScribbleArea : public ImageViewer {
    Q_OBJECT

public:
    static constexpr QRgb maskColour = 0xffff0000;
    static constexpr QRgb donorColour = 0xff00ff00;

    explicit ScribbleArea(QWidget *parent = nullptr);
    ~ScribbleArea() override;

    // Installs a new photo (taking ownership) and resets the document. Returns false, deleting
    // the photo and leaving the document as it was, when there is no photo or no memory for
    // layers of its size.
    bool setImage(QImage *img);

    void setLayerMode(int mode);
    void setSelectionMode(int mode);
    void setTool(AbstractTool *tool);
    void setShowDonor(bool on);
    void setZoomFactor(float f) override;
    void restoreCursor(bool useTool);

    void updateMaskRect(const QRect &changed, bool rescan, const PixelRegion *cleared = nullptr);
    void updateDonorRect(const QRect &changed, bool rescan, const PixelRegion *cleared = nullptr);
    void setMaskRect(const QRect &r);
    void setDonorRect(const QRect &r);
    // Tight bounds of the set pixels of a layer within r (inside the layer); every word that is
    // neither the mask nor the donor colour is cleared on the way. The pixels of cleared, known to
    // be 0, are not read.
    static QRect scanLayer(QImage *layer, const QRect &r, const PixelRegion *cleared = nullptr);
    void removeMaskFromDonor(const QRect &r);
    // Whether donorRegions and donorBoxes describe the layers, with no change of them since they
    // were kept but the mask edit (or its undo) whose bounds were set last.
    bool donorRegionsCurrent() const;
    // Called right after the default donor was painted from donorBoxes.
    void keepDonorRegions();
    // Called when neither the mask nor the donor layer holds a pixel any more.
    void keepNoDonorRegions();

    // Counts the changes of the layers that the steps recorded before them know nothing of: a
    // Load Mask, a step that could not be restored. Such a step records the count when made.
    quint64 historyBreaks() const { return breaks; }
    // The bounds of layer after a step made at break count since pasted back pixels that lay
    // inside recorded: recorded itself when nothing broke the history since; otherwise the
    // pixels found inside recorded and the current bounds, where every other set pixel lies.
    QRect boundsAfterPaste(QImage *layer, const QRect &recorded, const QRect &current,
                           quint64 since);
    // A step could not read back its pixels: it leaves the history (being undone when undoing,
    // else redone) and the window is told.
    void restoreFailed(bool undoing);

    // Replaces the guide lines (unless v is the list itself), reports and repaints them.
    void setLines(const QVector<QLine> &v);
    // "Load Mask": img must have the photo's size. Only the default donor it brings is undoable.
    void setMaskFromImage(const QImage &img);

    void setViewOriginal(bool on);

    // Paints the guidance image from the guide lines, just before a fill.
    void renderGuidance();
    // The document as the fill takes it: implicitly shared copies of the image and the three
    // layers (the guidance as renderGuidance() painted it last), their bounds and whether there
    // are guide lines.
    FillRequest fillRequest() const;
    // Records a completed fill as one step: the filled photo replaces the working image, with the
    // clearing of the mask, the donor area and the guide lines. command was made before the fill
    // started; changed holds every pixel the fill changed. Nothing else may share the layers
    // (a fill's request lets go of them first), or clearing each would copy it whole.
    void recordFill(std::unique_ptr<ImageChangeCommand> command, QImage filled,
                    const QRect &changed);

    QRgb layerColour = maskColour;
    int selectionMode = 0; // 0 select, 1 deselect
    int layerMode = 0;     // 0 mask, 1 donor
    QRect maskRect;
    QRect donorRect;
    QVector<QLine> lines;
    bool showDonor = true;
    // The donor layer holds the default donor computed from the mask, not one painted by hand.
    bool donorIsDefault = true;
    AbstractTool *currentTool = nullptr;
    bool viewingOriginal = false;
    QUndoStack *undoStack;
    std::unique_ptr<QImage> mask;
    std::unique_ptr<QImage> donor;
    std::unique_ptr<QImage> guidance;
    // The regions of the mask and the grown boxes the default donor on the donor layer was
    // painted from, kept for the next mask edit to start from.
    MaskRegions donorRegions;
    std::vector<QRect> donorBoxes;
    // Kept with them: a rectangle outside which that donor holds no pixel. It can be far smaller
    // than the boxes: a mask that covers its boxes leaves no donor pixel at all.
    QRect donorHeld;
    // Writes the history's larger files off the GUI thread; it outlives the history.
    std::unique_ptr<PixelWriter> pixelWriter;

public slots:
    // Clears the mask, the donor area and the guide lines as one undo step.
    void clearMask();
    void clearLines();

signals:
    void maskChanged(bool hasMask);
    void linesChanged(bool hasLines);
    void ensureVisible(QPoint pos, QPoint globalPos);
    // An Undo or Redo could not restore its step, which has left the history.
    void stepLost();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void storeOriginal();
    std::unique_ptr<QImage> readOriginal();
    void reserveStepMemory();

    // The pixel rows of the photo as opened, kept on disk for "View Original".
    std::unique_ptr<QTemporaryFile> originalFile;
    // Holds the working image while the original is shown.
    std::unique_ptr<QImage> originalImage;
    // Counts the changes of maskRect and donorRect, and the value it had when donorRegions were
    // kept (0: never).
    quint64 boundsChanges = 1;
    quint64 regionsKeptAt = 0;
    quint64 breaks = 0;
    // The reservation of memory for the steps of the photo's size, done while it opens.
    std::future<void> stepMemory;
};

#endif
