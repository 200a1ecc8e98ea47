#ifndef MAGICWANDTOOL_H
#define MAGICWANDTOOL_H

#include "tools/abstracttool.h"

#include <QPoint>
#include <QRgb>

#include <memory>
#include <vector>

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
    // A run of accepted pixels in row y, first to last inclusive.
    struct Span {
        int x1;
        int x2;
        int y;
    };

    void fill();
    // Takes the run of accepted pixels through (x, y), if (x, y) is accepted and new.
    void fillSpan(int x, int y);
    // Tests a pixel once against the seed colour and marks it visited.
    bool testPixel(int x, int y);

    QPoint seed;
    QRgb seedColour = 0;
    std::unique_ptr<MaskChangeCommand> command;

    // Working state of one fill, valid only while it runs.
    QImage *target = nullptr;
    // The working image's pixel rows.
    const uchar *photoBits = nullptr;
    size_t photoStride = 0;
    int width = 0;
    int height = 0;
    int limit = 0;  // the tolerance as a whole channel difference
    QRgb value = 0; // what accepted pixels and their neighbourhood become in the layer
    std::unique_ptr<quint8[]> visited;
    // Spans still to be grown from, used as a stack.
    std::vector<Span> spans;
};

#endif
