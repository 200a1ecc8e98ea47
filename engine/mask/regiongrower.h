#ifndef REGIONGROWER_H
#define REGIONGROWER_H

#include "mask/pixelregion.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <vector>

// The region of similar colour around a seed pixel of a 32-bit photo: every pixel reached from the
// seed through horizontal and vertical neighbours whose red, green and blue each differ from the
// seed colour by no more than a limit. Found as a scan-line span fill with an explicit stack, so
// that its depth does not grow with the region, over a bit per pixel: whether it is accepted and
// not yet taken. A row's bits are tested the first time the fill reaches the row, four pixels at
// a time, and runs are then found and taken a word of 64 pixels at a time.
class RegionGrower {
public:
    // A run of accepted pixels in row y, first to last inclusive.
    struct Span {
        int x1;
        int x2;
        int y;
    };

    // The region as a set of the photo's pixels; empty when the seed lies outside the photo or
    // limit is negative.
    static PixelRegion region(const QImage &photo, const QPoint &seed, QRgb seedColour, int limit);
    // The region's runs, each once, row by row from the top and from left to right.
    static std::vector<Span> grow(const QImage &photo, const QPoint &seed, QRgb seedColour,
                                  int limit);

private:
    RegionGrower(const QImage &photo, QRgb seedColour, int limit);

    // The bits of row y of the pixels not yet taken, tested against the seed colour once.
    quint64 *openRow(int y);
    // Takes the run of open pixels through (x, y), which is open, and returns its last pixel.
    int takeSpan(int x, int y);

    const uchar *photoBits;
    size_t photoStride;
    int width;
    int height;
    QRgb seedColour;
    int limit;
    // Accepted pixels not yet taken, in the rows already tested.
    PixelRegion open;
    std::vector<bool> tested;
    PixelRegion taken;
    // Spans still to be grown from, used as a stack.
    std::vector<Span> pending;
};

#endif
