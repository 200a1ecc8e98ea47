#ifndef TEST_TOOLCANVAS_H
#define TEST_TOOLCANVAS_H

// Mouse events enter through the window system interface, as the platform delivers them, so that
// the held buttons, the modifiers and the mouse grab are those of a real gesture.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "canvas/scribblearea.h"
#include "document/document.h"

#include <cmath>

// A canvas on screen showing a photo at a zoom, centred with a margin on every side, and mouse
// gestures aimed at image pixels.
class ToolCanvas {
public:
    static constexpr int margin = 40;

    ToolCanvas(const QImage &photo, float zoom)
    {
        area.resize(int(std::ceil(photo.width() * zoom)) + 2 * margin,
                    int(std::ceil(photo.height() * zoom)) + 2 * margin);
        area.document()->setImage(new QImage(photo));
        // A viewport of one pixel: the photo fits into it only below any zoom a test asks for,
        // so that zooms under ImageViewer::minZoom hold too.
        area.setViewportSize(QSize(1, 1));
        area.setZoomFactor(zoom);
        area.show();
        if (!QTest::qWaitForWindowExposed(&area))
            qFatal("the canvas was not shown");
    }

    static QImage plainPhoto(int w, int h, QRgb colour = 0xff808080)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        return img;
    }

    // The widget point of an image pixel. At zooms below 1 only some pixels have one of their own.
    QPoint at(const QPoint &imagePoint) const
    {
        const QPoint q = area.mapToWidget(imagePoint);
        if (area.mapToImage(q) != imagePoint)
            qFatal("image pixel (%d, %d) has no widget point at zoom %g", imagePoint.x(),
                   imagePoint.y(), double(area.zoomFactor()));
        return q;
    }

    void press(const QPoint &p, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&area, button, mods, at(p));
    }
    void move(const QPoint &p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseEvent(QTest::MouseMove, &area, Qt::NoButton, mods, at(p));
    }
    void release(const QPoint &p, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&area, button, mods, at(p));
    }
    void click(const QPoint &p) { QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, at(p)); }
    // Presses at the first point, moves through the others and releases at the last.
    void drag(const QVector<QPoint> &path, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        press(path.constFirst(), mods);
        for (int i = 1; i < path.size(); ++i)
            move(path.at(i), mods);
        release(path.constLast(), mods);
    }

    static QImage emptyLayer(const QSize &size)
    {
        QImage layer(size, QImage::Format_ARGB32);
        layer.fill(0);
        return layer;
    }

    static int countSet(const QImage &layer, const QRect &r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += layer.pixel(x, y) != 0;
        return n;
    }

    // Tight bounds of the non-zero words of a layer.
    static QRect setBounds(const QImage &layer)
    {
        QRect r;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (layer.pixel(x, y) != 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    ScribbleArea area;
};

#endif
