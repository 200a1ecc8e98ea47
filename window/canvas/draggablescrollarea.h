#ifndef DRAGGABLESCROLLAREA_H
#define DRAGGABLESCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

// The scroll area around the canvas: the view pans while the middle mouse button is held.
class DraggableScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit DraggableScrollArea(QWidget *parent = nullptr);

    // Scrolls the middle of the widget into the middle of the viewport.
    void centreWidget();
    // Scrolls so that the widget point pos lies under the screen point globalPos, as far as the
    // scroll range allows.
    void scrollPointUnder(const QPoint &pos, const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint lastPos;
    bool dragging = false;
};

#endif
