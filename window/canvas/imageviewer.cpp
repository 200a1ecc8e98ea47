#include "canvas/imageviewer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ImageViewer::~ImageViewer() = default;

void ImageViewer::setZoomFactor(float f)
{
    setMinimumSize(0, 0);
    if (!shown) {
        resize(0, 0);
        update();
        return;
    }
    zoom = qBound(lowestZoom(), f, maxZoom);
    if (parentWidget())
        resize(parentWidget()->size());
    setMinimumSize(int(shown->width() * zoom), int(shown->height() * zoom));
    emit zoomFactorChanged(zoom);
    update();
}

void ImageViewer::zoomBy(double step)
{
    setZoomFactor(float(step + zoom));
}

void ImageViewer::zoomToFit(const QSize &viewport)
{
    if (!shown)
        return;
    viewportSize = viewport;
    setZoomFactor(fitFactor(viewport));
}

void ImageViewer::setViewportSize(const QSize &size)
{
    const float before = lowestZoom();
    viewportSize = size;
    if (shown && lowestZoom() != before)
        setZoomFactor(zoom);
}

float ImageViewer::lowestZoom() const
{
    const float fit = shown ? fitFactor(viewportSize) : 0.0f;
    // Without a viewport to fit into, the photo keeps the usual floor.
    return fit > 0.0f ? qMin(minZoom, fit) : minZoom;
}

float ImageViewer::fitFactor(const QSize &viewport) const
{
    const float sx = float(viewport.width()) / shown->width();
    const float sy = float(viewport.height()) / shown->height();
    return qMax(sy > sx ? sx : sy, 0.0f);
}

QPointF ImageViewer::imageOffset() const
{
    const float scaledWidth = zoom * shown->width();
    const float scaledHeight = zoom * shown->height();
    const float offX = width() > scaledWidth ? (width() - scaledWidth) * 0.5f : 0.0f;
    const float offY = height() > scaledHeight ? (height() - scaledHeight) * 0.5f : 0.0f;
    return QPointF(offX, offY);
}

QPoint ImageViewer::paintOrigin() const
{
    const QPointF off = imageOffset();
    return QPoint(int(off.x()), int(off.y()));
}

QRect ImageViewer::exposedImageRect(const QRect &widgetRect) const
{
    const QPoint origin = paintOrigin();
    const double s = zoom;
    // One pixel of margin on every side absorbs the rounding of the scaled edges.
    const int left = int(std::floor((widgetRect.left() - origin.x()) / s)) - 1;
    const int top = int(std::floor((widgetRect.top() - origin.y()) / s)) - 1;
    const int right = int(std::ceil((widgetRect.right() + 1 - origin.x()) / s));
    const int bottom = int(std::ceil((widgetRect.bottom() + 1 - origin.y()) / s));
    return QRect(QPoint(left, top), QPoint(right, bottom)) & shown->rect();
}

QPoint ImageViewer::mapToImage(const QPoint &widgetPoint) const
{
    if (!shown)
        return QPoint(0, 0);
    const QPointF off = imageOffset();
    const int x = int((widgetPoint.x() - float(off.x())) / zoom);
    const int y = int((widgetPoint.y() - float(off.y())) / zoom);
    return QPoint(qBound(0, x, shown->width() - 1), qBound(0, y, shown->height() - 1));
}

QPoint ImageViewer::mapToWidget(const QPoint &imagePoint) const
{
    if (!shown)
        return QPoint(0, 0);
    const QPointF off = imageOffset();
    return QPoint(int(std::ceil(imagePoint.x() * zoom + float(off.x()))),
                  int(std::ceil(imagePoint.y() * zoom + float(off.y()))));
}

QRect ImageViewer::mapRectToWidget(const QRect &imageRect) const
{
    if (!shown || imageRect.isEmpty())
        return QRect();
    // From the near corner of the first pixel to the far corner of the last, as painting places
    // them; zoomed in, a pixel covers several widget columns and rows, and all of them change.
    // One pixel of margin on every side absorbs the rounding of the scaled edges.
    const QPoint origin = paintOrigin();
    const double s = zoom;
    const int left = int(std::floor(origin.x() + imageRect.left() * s)) - 1;
    const int top = int(std::floor(origin.y() + imageRect.top() * s)) - 1;
    const int right = int(std::ceil(origin.x() + (imageRect.right() + 1) * s));
    const int bottom = int(std::ceil(origin.y() + (imageRect.bottom() + 1) * s));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ImageViewer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The style draws the background, so that the style sheet's texture shows around the photo.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!shown)
        return;

    const QPointF off = imageOffset();
    const int ox = int(off.x());
    const int oy = int(off.y());
    // An empty source rectangle would make the painter draw the whole image.
    const QRect source = exposedImageRect(event->rect());
    if (!source.isEmpty()) {
        painter.save();
        painter.translate(ox, oy);
        painter.scale(zoom, zoom);
        painter.drawImage(source, *shown, source);
        painter.restore();
    }

    if (off.x() > 0 || off.y() > 0) {
        // A one-pixel black frame hugging the image.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ox - 1, oy - 1, int(shown->width() * zoom + 1.0),
                         int(shown->height() * zoom + 1.0));
    }
}

void ImageViewer::resizeEvent(QResizeEvent *)
{
    update();
}
