#include "canvas/scribblearea.h"

#include "canvas/clearcommand.h"
#include "canvas/defaultdonorcommand.h"
#include "canvas/imagechangecommand.h"
#include "canvas/linechangecommand.h"
#include "fill/fillrequest.h"
#include "fill/guidancemap.h"
#include "history/pixelwriter.h"
#include "mask/defaultdonor.h"
#include "mask/layerscan.h"
#include "mask/pixelregion.h"
#include "runtime/largepages.h"
#include "tools/abstracttool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryFile>
#include <QUndoStack>
#include <QWheelEvent>

#include <cstring>
#include <system_error>

ScribbleArea::ScribbleArea(QWidget *parent)
    : ImageViewer(parent)
    , undoStack(new QUndoStack(this))
    , pixelWriter(std::make_unique<PixelWriter>())
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

ScribbleArea::~ScribbleArea()
{
    // The commands on the stack refer to the area; delete them while it is still whole.
    undoStack->clear();
}

bool ScribbleArea::setImage(QImage *img)
{
    std::unique_ptr<QImage> photo(img);
    if (!photo || photo->isNull())
        return false;
    // Layers of a new size are allocated before anything changes: a photo that decodes may still
    // leave no room for them, and the document and its history then stay as they were.
    const bool newSize = !(mask && mask->size() == photo->size());
    std::unique_ptr<QImage> layers[3];
    if (newSize) {
        for (auto &layer : layers) {
            layer =
                std::make_unique<QImage>(LargePages::image(photo->size(), QImage::Format_ARGB32));
            if (layer->isNull())
                return false;
        }
    }

    originalImage.reset();
    viewingOriginal = false;
    image = std::move(photo);
    storeOriginal();
    maskRect = QRect();
    donorRect = QRect();
    ++boundsChanges;
    donorIsDefault = true;
    if (newSize) {
        mask = std::move(layers[0]);
        donor = std::move(layers[1]);
        guidance = std::move(layers[2]);
    }
    mask->fill(0);
    donor->fill(0);
    keepNoDonorRegions();
    lines.clear();
    undoStack->clear();
    if (newSize)
        reserveStepMemory();
    update();
    return true;
}

// A step over the whole photo takes, besides the layers, the layer as it was and as it is as
// 8-bit images, and a wand click the bits of its region, grown and shifted. Fresh memory is slow
// to hand out (on a virtual machine, about as slow as the gesture itself), so it is taken while
// the photo opens, on a thread of its own, and kept for the first gestures.
void ScribbleArea::reserveStepMemory()
{
    const size_t layerCapture = LargePages::imageBytes(image->size(), QImage::Format_Indexed8);
    const size_t regionBits = PixelRegion::bytes(image->width(), image->height());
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
void ScribbleArea::storeOriginal()
{
    originalFile = std::make_unique<QTemporaryFile>();
    if (!originalFile->open()) {
        originalFile.reset();
        return;
    }
    const qint64 rowBytes = image->bytesPerLine();
    for (int y = 0; y < image->height(); ++y) {
        const char *row = reinterpret_cast<const char *>(image->constScanLine(y));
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

std::unique_ptr<QImage> ScribbleArea::readOriginal()
{
    if (!originalFile || !originalFile->seek(0))
        return nullptr;
    auto copy = std::make_unique<QImage>(image->size(), image->format());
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

void ScribbleArea::setViewOriginal(bool on)
{
    if (on && !viewingOriginal && image) {
        if (auto copy = readOriginal()) {
            originalImage = std::move(image);
            image = std::move(copy);
        }
    } else if (!on && originalImage) {
        image = std::move(originalImage);
    }
    showDonor = !on;
    if (image)
        update(mapRectToWidget(donorRect));
    viewingOriginal = on;
    update();
}

void ScribbleArea::renderGuidance()
{
    ::renderGuidance(*guidance, lines, donorRect);
}

FillRequest ScribbleArea::fillRequest() const
{
    FillRequest request;
    request.image = *image;
    request.mask = *mask;
    request.donor = *donor;
    request.guidance = *guidance;
    request.maskRect = maskRect;
    request.donorRect = donorRect;
    request.hasGuideLines = !lines.isEmpty();
    return request;
}

void ScribbleArea::setLayerMode(int mode)
{
    layerMode = mode;
    if (mode == 0)
        layerColour = maskColour;
    else if (mode == 1)
        layerColour = donorColour;
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setSelectionMode(int mode)
{
    selectionMode = mode;
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setTool(AbstractTool *tool)
{
    currentTool = tool;
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setShowDonor(bool on)
{
    showDonor = on;
    if (image)
        update(mapRectToWidget(donorRect));
}

void ScribbleArea::setZoomFactor(float f)
{
    if (!image)
        return;
    ImageViewer::setZoomFactor(f);
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::restoreCursor(bool useTool)
{
    if (useTool && currentTool)
        currentTool->updateCursor();
    else
        unsetCursor();
}

void ScribbleArea::updateMaskRect(const QRect &changed, bool rescan, const PixelRegion *cleared)
{
    QRect r = maskRect.united(changed);
    if (rescan)
        r = scanLayer(mask.get(), r, cleared);
    setMaskRect(r);
}

void ScribbleArea::updateDonorRect(const QRect &changed, bool rescan, const PixelRegion *cleared)
{
    donorIsDefault = false;
    QRect r = donorRect.united(changed);
    if (rescan)
        r = scanLayer(donor.get(), r, cleared);
    donorRect = r;
    ++boundsChanges;
    removeMaskFromDonor(changed);
}

void ScribbleArea::setMaskRect(const QRect &r)
{
    maskRect = r;
    ++boundsChanges;
    emit maskChanged(!r.isEmpty());
}

void ScribbleArea::setDonorRect(const QRect &r)
{
    donorRect = r;
    ++boundsChanges;
}

bool ScribbleArea::donorRegionsCurrent() const
{
    return regionsKeptAt != 0 && boundsChanges == regionsKeptAt + 1;
}

void ScribbleArea::keepDonorRegions()
{
    regionsKeptAt = boundsChanges;
}

void ScribbleArea::keepNoDonorRegions()
{
    donorRegions = MaskRegions();
    donorBoxes.clear();
    donorHeld = QRect();
    keepDonorRegions();
}

QRect ScribbleArea::scanLayer(QImage *layer, const QRect &r, const PixelRegion *cleared)
{
    return cleared ? ::scanLayer(*layer, r, *cleared) : ::scanLayer(*layer, r);
}

void ScribbleArea::removeMaskFromDonor(const QRect &r)
{
    ::removeMaskFromDonor(*mask, *donor, r);
}

void ScribbleArea::setLines(const QVector<QLine> &v)
{
    if (!v.isSharedWith(lines))
        lines = v;
    emit linesChanged(!lines.isEmpty());
    update();
}

void ScribbleArea::clearLines()
{
    if (lines.isEmpty())
        return;
    const QVector<QLine> old = lines;
    lines.clear();
    undoStack->push(new LineChangeCommand(this, old, lines));
}

void ScribbleArea::clearMask()
{
    undoStack->beginMacro(QString());
    undoStack->push(new ClearCommand(this));
    clearLines();
    emit maskChanged(false);
    undoStack->endMacro();
}

void ScribbleArea::setMaskFromImage(const QImage &img)
{
    // A mask of another size would let the tools write beyond the layers.
    if (!image || img.size() != image->size())
        return;
    // Copied into the layer there is: a new image of the photo's size would have every one of its
    // pages faulted in again. Each row is scanned while it is still in the cache from its copy.
    const QImage words = img.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < mask->height(); ++y) {
        std::memcpy(mask->scanLine(y), words.constScanLine(y), size_t(mask->bytesPerLine()));
        bounds |= scanLayer(mask.get(), QRect(0, y, mask->width(), 1));
    }
    maskRect = QRect();
    setMaskRect(bounds);
    ++breaks;
    undoStack->push(new DefaultDonorCommand(this));
}

void ScribbleArea::recordFill(std::unique_ptr<ImageChangeCommand> command, QImage filled,
                              const QRect &changed)
{
    *image = std::move(filled);
    command->setRect(changed);
    undoStack->beginMacro(QString());
    undoStack->push(command.release());
    clearMask();
    undoStack->endMacro();
    // The step changes the photo and clears every overlay at once: one repaint of the whole
    // canvas rather than one per rectangle.
    update();
}

QRect ScribbleArea::boundsAfterPaste(QImage *layer, const QRect &recorded, const QRect &current,
                                     quint64 since)
{
    if (since == breaks)
        return recorded;
    // The regions kept for the default donor describe a mask the history no longer follows.
    regionsKeptAt = 0;
    return scanLayer(layer, recorded | current);
}

void ScribbleArea::restoreFailed(bool undoing)
{
    ++breaks;
    // The stack removes an obsolete step once its Undo or Redo returns.
    const int step = undoStack->index() - (undoing ? 1 : 0);
    if (const QUndoCommand *command = undoStack->command(step))
        const_cast<QUndoCommand *>(command)->setObsolete(true);
    emit stepLost();
}

void ScribbleArea::mousePressEvent(QMouseEvent *event)
{
    if (!image)
        return;
    if (currentTool)
        currentTool->mousePressEvent(event);
    // The default ignores the event, so it travels on to the scroll area for panning.
    QWidget::mousePressEvent(event);
}

void ScribbleArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!image)
        return;
    if (currentTool)
        currentTool->mouseReleaseEvent(event);
    QWidget::mouseReleaseEvent(event);
}

void ScribbleArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!image)
        return;
    if (currentTool)
        currentTool->mouseMoveEvent(event);
    QWidget::mouseMoveEvent(event);
}

void ScribbleArea::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms about the pointer and never scrolls the view.
    event->accept();
    if (!image)
        return;
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    const QPoint pixel = mapToImage(event->position().toPoint());
    // One notch of 120 eighths of a degree is the same step as the zoom commands.
    zoomBy(delta * 0.001);
    emit ensureVisible(mapToWidget(pixel), event->globalPosition().toPoint());
}

void ScribbleArea::keyPressEvent(QKeyEvent *event)
{
    if (currentTool)
        currentTool->keyPressEvent(event);
    QWidget::keyPressEvent(event);
}

void ScribbleArea::leaveEvent(QEvent *event)
{
    if (currentTool)
        currentTool->pointerLeft();
    QWidget::leaveEvent(event);
}

void ScribbleArea::paintEvent(QPaintEvent *event)
{
    ImageViewer::paintEvent(event);
    if (!image || viewingOriginal)
        return;
    const QRect source = exposedImageRect(event->rect());
    QPainter painter(this);
    painter.save();
    painter.translate(paintOrigin());
    painter.scale(zoomFactor, zoomFactor);
    painter.setOpacity(0.6);
    if (!source.isEmpty()) {
        painter.drawImage(source, *mask, source);
        if (showDonor)
            painter.drawImage(source, *donor, source);
    }
    if (currentTool)
        currentTool->paint(&painter);
    painter.restore();
}
