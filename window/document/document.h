#ifndef DOCUMENT_H
#define DOCUMENT_H

#include "document/changedpixels.h"
#include "document/donorcache.h"
#include "document/editmodes.h"
#include "files/photosource.h"

#include <QImage>
#include <QLine>
#include <QObject>
#include <QRect>
#include <QVector>

#include <future>
#include <memory>

class CompoundCommand;
class FillRequest;
class HistoryCommand;
class ImageChangeCommand;
class PixelRegion;
class PixelWriter;
class QTemporaryFile;
class QUndoStack;

// The photo being edited with its mask and donor layers, their bounds, the guide lines and the
// undo history. Every set pixel of a layer lies inside that layer's bounds: the tools and
// the undo commands change pixels through editableLayer() and then report what they touched, and
// the operations below keep the bounds, the default donor's cache and the signals consistent.
class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // Installs a new photo (taking ownership), opened from source, and resets the document.
    // Returns false, deleting the photo and leaving the document and its history as they were,
    // when there is no photo or no memory for layers of its size.
    bool setImage(QImage *img, PhotoSource source = PhotoSource());

    // The working image (the photo as edited so far, 32 bits per pixel) and the layers: null
    // while no photo is open.
    const QImage *image() const { return photo.get(); }
    const QImage *mask() const { return maskLayer.get(); }
    const QImage *donor() const { return donorLayer.get(); }
    // The same, to write into: a change of the pixels is then reported to the document (the
    // bounds, a command pushed, changed()).
    QImage *editableImage() { return photo.get(); }
    QImage *editableLayer(Layer which);
    // r clipped to the photo's extent; unchanged without a photo.
    QRect clipped(QRect r) const;

    const QRect &maskRect() const { return maskBounds; }
    const QRect &donorRect() const { return donorBounds; }
    const QRect &bounds(Layer which) const;
    // The donor layer holds the default donor computed from the mask, not one painted by hand.
    bool donorIsDefault() const { return defaultDonor; }
    void setDonorIsDefault(bool on) { defaultDonor = on; }
    const QVector<QLine> &lines() const { return guideLines; }
    // The guide lines to change under a drag, recorded when it ends (a LineChangeCommand).
    QVector<QLine> &editableLines() { return guideLines; }
    DonorCache &donorCache() { return cache; }
    // What saving takes over from the file the photo was opened from, and the pixels that the
    // fills done so far changed since (the fill's step keeps it up to date).
    const PhotoSource &source() const { return photoSource; }
    ChangedPixels &changedPixels() { return changes; }
    const ChangedPixels &changedPixels() const { return changes; }
    QUndoStack *undoStack() const { return history; }
    // Writes the history's larger files off the GUI thread; it outlives the history.
    PixelWriter *pixelWriter() const { return writer.get(); }

    // The bounds after pixels inside changed were painted (and, with rescan, any cleared): with
    // rescan they are scanned again, which skips the pixels of cleared, known to be 0. A donor
    // edit makes the donor one painted by hand and clears it under the mask.
    void updateMaskRect(const QRect &changed, bool rescan, const PixelRegion *cleared = nullptr);
    void updateDonorRect(const QRect &changed, bool rescan, const PixelRegion *cleared = nullptr);
    void setMaskRect(const QRect &r);
    void setDonorRect(const QRect &r);
    void setBounds(Layer which, const QRect &r);

    // Counts the changes of the layers that the steps recorded before them know nothing of: a
    // Load Mask. Such a step records the count when made.
    quint64 historyBreaks() const { return breaks; }
    // The bounds of a layer after a step made at break count since pasted back pixels that lay
    // inside recorded: recorded itself when nothing broke the history since; otherwise the
    // pixels found inside recorded and the current bounds, where every other set pixel lies.
    QRect boundsAfterPaste(Layer which, const QRect &recorded, quint64 since);
    // The Undo (undoing) or Redo of step could not read back its pixels and changed nothing: the
    // step stays where it was in the history, and the window is told.
    void restoreFailed(HistoryCommand *step, bool undoing);

    // Replaces the guide lines (unless v is the list itself) and reports them.
    void setLines(const QVector<QLine> &v);
    // Clears the guide lines as one undo step.
    void clearLines();
    // Clears the mask, the donor area and the guide lines as one undo step.
    void clearMask();
    // "Grow Selection": grows the mask by pixels (up to maxMaskGrowth) on every side as one undo
    // step with its default donor, like any mask edit. Nothing happens (and no step is made) for
    // an empty mask, no pixels, or no memory for the grown region.
    void growMask(int pixels);
    // "Load Mask": img must have the photo's size. Only the default donor it brings is undoable.
    void setMaskFromImage(const QImage &img);

    // The document as the fill takes it: implicitly shared copies of the image and the two
    // layers and their bounds. The fill paints the guidance from lines() on its own thread.
    FillRequest fillRequest() const;
    // Records a completed fill as one step: the filled photo replaces the working image, with the
    // clearing of the mask, the donor area and the guide lines. command was made before the fill
    // started; changed holds every pixel the fill changed. Nothing else may share the layers
    // (a fill's request lets go of them first), or clearing each would copy it whole.
    void recordFill(std::unique_ptr<ImageChangeCommand> command, QImage filled,
                    const QRect &changed);

    // The photo as opened, read back from its copy on disk; null when there is none.
    std::unique_ptr<QImage> readOriginal() const;

signals:
    // Pixels of the photo or the layers changed inside imageRect.
    void changed(const QRect &imageRect);
    // Everything shown changed: a fill's step, the guide lines.
    void changedAll();
    // A new photo replaced the one before, with empty layers and history.
    void photoReplaced();
    void maskChanged(bool hasMask);
    void linesChanged(bool hasLines);
    // An Undo (undoing) or Redo could not restore its step and changed nothing; the step stays.
    void stepNotRestored(bool undoing);

private:
    // Adds the clearing of the mask, the donor area and the guide lines to step and pushes it.
    void pushWithClearing(std::unique_ptr<CompoundCommand> step);
    void returnToFailedStep();
    void storeOriginal();
    void reserveStepMemory();

    std::unique_ptr<QImage> photo;
    std::unique_ptr<QImage> maskLayer;
    std::unique_ptr<QImage> donorLayer;
    QRect maskBounds;
    QRect donorBounds;
    bool defaultDonor = true;
    QVector<QLine> guideLines;
    DonorCache cache;
    PhotoSource photoSource;
    ChangedPixels changes;
    quint64 breaks = 0;
    // The step whose Undo or Redo just failed, until the stack has moved past it.
    HistoryCommand *failedStep = nullptr;
    bool failedUndoing = false;
    std::unique_ptr<PixelWriter> writer;
    QUndoStack *history;
    // The pixel rows of the photo as opened, kept on disk for "View Original".
    std::unique_ptr<QTemporaryFile> originalFile;
    // The reservation of memory for the steps of the photo's size, done while it opens.
    std::future<void> stepMemory;
};

#endif
