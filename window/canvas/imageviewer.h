#ifndef IMAGEVIEWER_H
#define IMAGEVIEWER_H

#include <QImage>
#include <QWidget>

// A widget that shows an image centred and scaled by the zoom factor, and converts between its
// own (widget) coordinates and image pixel coordinates.
class ImageViewer : public QWidget {
    Q_OBJECT

public:
    // The lowest zoom of a photo that fits into the viewport at it; a larger photo may be zoomed
    // out until it fits (lowestZoom()).
    static constexpr float minZoom = 0.125f;
    static constexpr float maxZoom = 8.0f;

    explicit ImageViewer(QWidget *parent = nullptr);
    ~ImageViewer() override;

    virtual void setZoomFactor(float f);
    // Changes the scale by step, the sum formed in double precision.
    void zoomBy(double step);
    // The largest scale at which the whole image fits into the viewport size; only with an image.
    // The viewport becomes the one the lowest zoom is taken for.
    void zoomToFit(const QSize &viewport);
    // The size of the viewport the image is shown in, without scroll bars. When the lowest zoom
    // changes with it, the zoom is applied again so that it stays within the range and the
    // signal tells the new range.
    void setViewportSize(const QSize &size);
    // minZoom, or the scale that fits the image into the viewport where that is smaller.
    float lowestZoom() const;

    // The image pixel under a widget point, clamped into the image; (0, 0) without an image.
    QPoint mapToImage(const QPoint &widgetPoint) const;
    // The widget point of an image pixel; (0, 0) without an image.
    QPoint mapToWidget(const QPoint &imagePoint) const;
    // Every widget pixel that painting the image rectangle touches; empty for an empty rectangle
    // or without an image.
    QRect mapRectToWidget(const QRect &imageRect) const;

    // Display scale, always within lowestZoom() to maxZoom.
    float zoomFactor() const { return zoom; }
    // The image shown; null while there is none.
    const QImage *shownImage() const { return shown; }

signals:
    void zoomFactorChanged(float zoomFactor);

protected:
    // Shows image, held by the caller until another is shown; null shows none. The zoom and the
    // viewport stay as they are.
    void setShownImage(const QImage *image) { shown = image; }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Offset of the image's top-left corner in the widget: it is centred where it is smaller.
    QPointF imageOffset() const;
    // The same offset as painting uses it, truncated.
    QPoint paintOrigin() const;
    // The image pixels that painting the widget rectangle needs, so that a small repaint of a
    // large photo draws only its exposed part.
    QRect exposedImageRect(const QRect &widgetRect) const;

private:
    // The scale at which the image just fits into the viewport; 0 for an empty viewport.
    float fitFactor(const QSize &viewport) const;

    const QImage *shown = nullptr;
    float zoom = 1.0f;
    QSize viewportSize;
};

#endif
