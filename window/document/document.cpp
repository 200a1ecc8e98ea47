#include "document/document.h"

#include "document/clearcommand.h"
#include "document/compoundcommand.h"
#include "document/defaultdonorcommand.h"
#include "document/imagechangecommand.h"
#include "document/linechangecommand.h"
#include "document/maskchangecommand.h"
#include "fill/fillrequest.h"
#include "history/pixelwriter.h"
#include "mask/defaultdonor.h"
#include "mask/layercolours.h"
#include "mask/layerscan.h"
#include "mask/maskgrowth.h"
#include "mask/pixelregion.h"
#include "runtime/largepages.h"

#include <QTemporaryFile>
#include <QUndoStack>

#include <cstring>
#include <new>
#include <system_error>
#include <utility>

Document::Document(QObject *parent)
    : QObject(parent)
    , writer(std::make_unique<PixelWriter>())
    , history(new QUndoStack(this))
{
    connect(history, &QUndoStack::indexChanged, this, &Document::returnToFailedStep);
}

Document::~Document()
{
    // The commands on the stack refer to the document and its writer; delete them first.
    history->clear();
}

bool Document::setImage(QImage *img, PhotoSource source)
{
    std::unique_ptr<QImage> newPhoto(img);
    if (!newPhoto || newPhoto->isNull())
        return false;
    // Layers of a new size are allocated before anything changes: a photo that decodes may still
    // leave no room for them, and the document and its history then stay as they were.
    const bool newSize = !(maskLayer && maskLayer->size() == newPhoto->size());
    std::unique_ptr<QImage> layers[2];
    if (newSize) {
        for (auto &layer : layers) {
            layer = std::make_unique<QImage>(
                LargePages::image(newPhoto->size(), QImage::Format_ARGB32));
            if (layer->isNull())
                return false;
        }
    }

    photo = std::move(newPhoto);
    photoSource = std::move(source);
    changes.reset(photo->size());
    storeOriginal();
    maskBounds = QRect();
    donorBounds = QRect();
    defaultDonor = true;
    if (newSize) {
        maskLayer = std::move(layers[0]);
        donorLayer = std::move(layers[1]);
    }
    maskLayer->fill(0);
    donorLayer->fill(0);
    cache.keepNothing();
    guideLines.clear();
    history->clear();
    if (newSize)
        reserveStepMemory();
    emit photoReplaced();
    return true;
}

// A step over the whole photo takes, besides the layers, the layer as it was and as it is as
// 8-bit images, and a wand click the bits of its region, grown and shifted. Fresh memory is slow
// to hand out (on a virtual machine, about as slow as the gesture itself), so it is taken while
// the photo opens, on a thread of its own, and kept for the first gestures.
void Document::reserveStepMemory()
{
    const size_t layerCapture = LargePages::imageBytes(photo->size(), QImage::Format_Indexed8);
    const size_t regionBits = PixelRegion::bytes(photo->width(), photo->height());
    if (layerCapture < LargePages::pageBytes)
        return;
    try {
        // Waits for the reservation of the photo before, if it still runs.
        stepMemory = std::async(
            std::launch::async, LargePages::reserve,
            std::vector<size_t>{layerCapture, layerCapture, regionBits, regionBits, regionBits});
    } catch (const std::system_error &) {
        // Without a thread the first gestures take fresh memory, as later ones may.
    }
}

// Writes the photo's pixel rows, exactly as held in memory, into a new temporary file. Without
// a complete copy there is no file, and "View Original" keeps showing the working image.
void Document::storeOriginal()
{
    originalFile = std::make_unique<QTemporaryFile>();
    if (!originalFile->open()) {
        originalFile.reset();
        return;
    }
    const qint64 rowBytes = photo->bytesPerLine();
    for (int y = 0; y < photo->height(); ++y) {
        const char *row = reinterpret_cast<const char *>(photo->constScanLine(y));
        qint64 done = 0;
        while (done < rowBytes) {
            const qint64 written = originalFile->write(row + done, rowBytes - done);
            if (written <= 0) {
                originalFile.reset();
                return;
            }
            done += written;
        }
    }
    if (!originalFile->flush() || !originalFile->seek(0))
        originalFile.reset();
}

std::unique_ptr<QImage> Document::readOriginal() const
{
    if (!photo || !originalFile || !originalFile->seek(0))
        return nullptr;
    auto copy = std::make_unique<QImage>(photo->size(), photo->format());
    if (copy->isNull())
        return nullptr;
    const qint64 rowBytes = copy->bytesPerLine();
    for (int y = 0; y < copy->height(); ++y) {
        char *row = reinterpret_cast<char *>(copy->scanLine(y));
        qint64 done = 0;
        while (done < rowBytes) {
            const qint64 read = originalFile->read(row + done, rowBytes - done);
            if (read <= 0)
                return nullptr;
            done += read;
        }
    }
    originalFile->seek(0);
    return copy;
}

QImage *Document::editableLayer(Layer which)
{
    return which == Layer::Mask ? maskLayer.get() : donorLayer.get();
}

QRect Document::clipped(QRect r) const
{
    if (!photo)
        return r;
    r.setLeft(qMax(r.left(), 0));
    r.setTop(qMax(r.top(), 0));
    r.setRight(qMin(r.right(), photo->width() - 1));
    r.setBottom(qMin(r.bottom(), photo->height() - 1));
    return r;
}

const QRect &Document::bounds(Layer which) const
{
    return which == Layer::Mask ? maskBounds : donorBounds;
}

FillRequest Document::fillRequest() const
{
    FillRequest request;
    request.image = *photo;
    request.mask = *maskLayer;
    request.donor = *donorLayer;
    request.maskRect = maskBounds;
    request.donorRect = donorBounds;
    return request;
}

void Document::updateMaskRect(const QRect &changed, bool rescan, const PixelRegion *cleared)
{
    QRect r = maskBounds.united(changed);
    if (rescan)
        r = cleared ? scanLayer(*maskLayer, r, *cleared) : scanLayer(*maskLayer, r);
    setMaskRect(r);
}

void Document::updateDonorRect(const QRect &changed, bool rescan, const PixelRegion *cleared)
{
    defaultDonor = false;
    QRect r = donorBounds.united(changed);
    if (rescan)
        r = cleared ? scanLayer(*donorLayer, r, *cleared) : scanLayer(*donorLayer, r);
    setDonorRect(r);
    removeMaskFromDonor(*maskLayer, *donorLayer, changed);
}

void Document::setMaskRect(const QRect &r)
{
    maskBounds = r;
    cache.boundsChanged();
    emit maskChanged(!r.isEmpty());
}

void Document::setDonorRect(const QRect &r)
{
    donorBounds = r;
    cache.boundsChanged();
}

void Document::setBounds(Layer which, const QRect &r)
{
    if (which == Layer::Mask)
        setMaskRect(r);
    else
        setDonorRect(r);
}

void Document::setLines(const QVector<QLine> &v)
{
    if (!v.isSharedWith(guideLines))
        guideLines = v;
    emit linesChanged(!guideLines.isEmpty());
    emit changedAll();
}

void Document::clearLines()
{
    if (guideLines.isEmpty())
        return;
    const QVector<QLine> old = guideLines;
    guideLines.clear();
    history->push(new LineChangeCommand(this, old, guideLines));
}

void Document::clearMask()
{
    pushWithClearing(std::make_unique<CompoundCommand>(this));
}

void Document::pushWithClearing(std::unique_ptr<CompoundCommand> step)
{
    step->add(std::make_unique<ClearCommand>(this));
    if (!guideLines.isEmpty())
        step->add(std::make_unique<LineChangeCommand>(this, guideLines, QVector<QLine>()));
    history->push(step.release());
    emit maskChanged(false);
}

void Document::growMask(int pixels)
{
    if (maskBounds.isEmpty() || pixels <= 0)
        return;
    PixelRegion grown;
    try {
        grown = grownMask(*maskLayer, maskBounds, pixels);
    } catch (const std::bad_alloc &) {
        return;
    }
    const QRect r = grown.bounds();
    auto edit = std::make_unique<MaskChangeCommand>(this, Layer::Mask, SelectionMode::Select);
    paintMask(*maskLayer, grown);
    edit->setRect(r, std::move(grown), maskColour);
    history->push(edit.release());
}

void Document::setMaskFromImage(const QImage &img)
{
    // A mask of another size would let the tools write beyond the layers.
    if (!photo || img.size() != photo->size())
        return;
    // Copied into the layer there is: a new image of the photo's size would have every one of its
    // pages faulted in again. Each row is scanned while it is still in the cache from its copy.
    const QImage words = img.convertToFormat(QImage::Format_ARGB32);
    QRect scanned;
    for (int y = 0; y < maskLayer->height(); ++y) {
        std::memcpy(maskLayer->scanLine(y), words.constScanLine(y),
                    size_t(maskLayer->bytesPerLine()));
        scanned |= scanLayer(*maskLayer, QRect(0, y, maskLayer->width(), 1));
    }
    maskBounds = QRect();
    setMaskRect(scanned);
    ++breaks;
    history->push(new DefaultDonorCommand(this));
}

void Document::recordFill(std::unique_ptr<ImageChangeCommand> command, QImage filled,
                          const QRect &changed)
{
    *photo = std::move(filled);
    command->setRect(changed);
    auto step = std::make_unique<CompoundCommand>(this);
    step->add(std::move(command));
    pushWithClearing(std::move(step));
    // The step changes the photo and clears every overlay at once: one repaint of the whole
    // canvas rather than one per rectangle.
    emit changedAll();
}

QRect Document::boundsAfterPaste(Layer which, const QRect &recorded, quint64 since)
{
    if (since == breaks)
        return recorded;
    // The regions kept for the default donor describe a mask the history no longer follows.
    cache.forget();
    return scanLayer(*editableLayer(which), recorded | bounds(which));
}

void Document::restoreFailed(HistoryCommand *step, bool undoing)
{
    failedStep = step;
    failedUndoing = undoing;
}

// The stack moves its index past a step whatever its Undo or Redo did; once it has, a step that
// changed nothing is passed again the other way, which runs nothing.
void Document::returnToFailedStep()
{
    HistoryCommand *step = std::exchange(failedStep, nullptr);
    if (!step)
        return;
    step->skipNextRun();
    if (failedUndoing)
        history->redo();
    else
        history->undo();
    emit stepNotRestored(failedUndoing);
}
