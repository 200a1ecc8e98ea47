#ifndef MAGICWANDTOOL_H
#define MAGICWANDTOOL_H

#include "mask/pixelregion.h"
#include "tools/abstracttool.h"

#include <QPoint>
#include <QRgb>

#include <memory>

class MaskChangeCommand;

// Selects, with one click, the region of similar colour around the clicked pixel: every pixel
// reached from it through horizontal and vertical neighbours whose red, green and blue each differ
// from the clicked pixel's by no more than the tolerance, widened by two pixels all round.
class MagicWandTool : public AbstractTool {
    Q_OBJECT

public:
    explicit MagicWandTool(ScribbleArea *area);
    ~MagicWandTool() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paint(QPainter *painter) override;
    void updateCursor() override;

    // The largest accepted difference in any colour channel, 0 to 255.
    float tolerance = 0.0f;

public slots:
    void setTolerance(int tolerance);

private:
    // The word the click paints: the layer colour, or 0 in deselect mode.
    QRgb value() const;
    // Paints the region around the seed into the target layer and returns the pixels painted.
    PixelRegion fill();

    QPoint seed;
    QRgb seedColour = 0;
    std::unique_ptr<MaskChangeCommand> command;
};

#endif
