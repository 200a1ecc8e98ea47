#ifndef DRAGGABLESCROLLAREA_H
#define DRAGGABLESCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

// The scroll area around the canvas: the view pans while the middle mouse button is held, and
// with the left button while the canvas says so (the pan key).
class DraggableScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit DraggableScrollArea(QWidget *parent = nullptr);

    // Scrolls the middle of the widget into the middle of the viewport.
    void centreWidget();
    // Scrolls so that the widget point pos lies under the screen point globalPos, as far as the
    // scroll range allows.
    void scrollPointUnder(const QPoint &pos, const QPoint &globalPos);
    // Moves the view by step pixels, as far as the scroll range allows.
    void scrollBy(const QPoint &step);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool pans(const QMouseEvent *event) const;

    QPoint lastPos;
    bool dragging = false;
};

#endif
