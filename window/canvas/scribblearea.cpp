/*
 * Joins a document, the viewer that displays it and the current tool. Document signals drive the
 * repaints, given in image pixels and converted to widget pixels here. Mouse events go to the tool
 * first and then to the base class, while changes of tool, mode or zoom make the tool renew its
 * cursor. Painting lays the mask, the donor area and the tool's feedback over the image, except
 * while the original is viewed.
 */
#include "canvas/scribblearea.h"

#include "document/document.h"
#include "mask/layercolours.h"
#include "tools/abstracttool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

ScribbleArea::ScribbleArea(QWidget *parent)
    : ImageViewer(parent)
    , doc(std::make_unique<Document>())
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    connect(doc.get(), &Document::changed, this, &ScribbleArea::repaintImageRect);
    connect(doc.get(), &Document::changedAll, this, qOverload<>(&QWidget::update));
    connect(doc.get(), &Document::photoReplaced, this, &ScribbleArea::showPhoto);
}

// Defined here because the header only declares Document, and the unique_ptr needs the full type
// to delete it.
ScribbleArea::~ScribbleArea() = default;

// The original held so far belongs to the previous photo, so it is dropped and the viewer is
// pointed at the new working image.
void ScribbleArea::showPhoto()
{
    originalImage.reset();
    viewingOriginal = false;
    setShownImage(doc->image());
    update();
}

QRgb ScribbleArea::layerColour() const
{
    return layer == Layer::Mask ? maskColour : donorColour;
}

void ScribbleArea::setLayerMode(Layer mode)
{
    layer = mode;
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setSelectionMode(SelectionMode mode)
{
    selection = mode;
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setTool(AbstractTool *tool)
{
    // The pointer is not owned: a tool must outlive its use here or be replaced first, and null
    // means no tool.
    currentTool = tool;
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

// The base class calls this virtual method from zoomBy(), zoomToFit() and setViewportSize() too,
// so the cursor follows every change of scale.
void ScribbleArea::setZoomFactor(float f)
{
    if (!shownImage())
        return;
    ImageViewer::setZoomFactor(f);
    if (currentTool)
        currentTool->updateCursor();
}

void ScribbleArea::setShowDonor(bool on)
{
    showDonor = on;
    repaintImageRect(doc->donorRect());
}

void ScribbleArea::setViewOriginal(bool on)
{
    // The original is read only on entering the view; a repeated call with true keeps the one
    // already held.
    if (on && !viewingOriginal && doc->image()) {
        originalImage = doc->readOriginal();
        if (originalImage)
            setShownImage(originalImage.get());
    } else if (!on && originalImage) {
        // The viewer holds a bare pointer, so it must be turned back to the working image before
        // the original is freed.
        setShownImage(doc->image());
        originalImage.reset();
    }
    showDonor = !on;
    viewingOriginal = on;
    update();
}

void ScribbleArea::repaintImageRect(const QRect &r)
{
    update(mapRectToWidget(r));
}

void ScribbleArea::mousePressEvent(QMouseEvent *event)
{
    if (!doc->image())
        return;
    if (currentTool)
        currentTool->mousePressEvent(event);
    // The default ignores the event, so it travels on to the scroll area for panning.
    QWidget::mousePressEvent(event);
}

void ScribbleArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!doc->image())
        return;
    if (currentTool)
        currentTool->mouseReleaseEvent(event);
    QWidget::mouseReleaseEvent(event);
}

void ScribbleArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!doc->image())
        return;
    if (currentTool)
        currentTool->mouseMoveEvent(event);
    QWidget::mouseMoveEvent(event);
}

void ScribbleArea::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms about the pointer and never scrolls the view.
    event->accept();
    if (!doc->image())
        return;
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    // Taken before zooming, because the mapping depends on the scale. At zoom 1.0 a delta of 120
    // adds 0.12; the same pixel is then mapped again at 1.12, and the signal pairs that widget
    // point with the unchanged screen position.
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
    if (!doc->image() || viewingOriginal)
        return;
    const QRect source = exposedImageRect(event->rect());
    QPainter painter(this);
    painter.save();
    // From here the painter works in image pixels, with the origin and scale the base class used
    // for the photo, so the overlays line up with it.
    painter.translate(paintOrigin());
    painter.scale(zoomFactor(), zoomFactor());
    painter.setOpacity(0.6);
    if (!source.isEmpty()) {
        painter.drawImage(source, *doc->mask(), source);
        if (showDonor)
            painter.drawImage(source, *doc->donor(), source);
    }
    // The tool draws in image coordinates as well, and at the same 0.6 opacity, even when no image
    // pixel is exposed.
    if (currentTool)
        currentTool->paint(&painter);
    painter.restore();
}
