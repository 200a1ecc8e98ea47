#ifndef REGIONGROWER_H
#define REGIONGROWER_H

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <memory>
#include <vector>

// The region of similar colour around a seed pixel of a 32-bit photo: every pixel reached from the
// seed through horizontal and vertical neighbours whose red, green and blue each differ from the
// seed colour by no more than a limit. Found as a scan-line span fill with an explicit stack, so
// that its depth does not grow with the region, and a byte per pixel recording that it was tested,
// so that no pixel is tested twice.
class RegionGrower {
public:
    // A run of accepted pixels in row y, first to last inclusive.
    struct Span {
        int x1;
        int x2;
        int y;
    };

    // The region's runs, each once, in the order they were found; none when the seed lies outside
    // the photo or limit is negative.
    static std::vector<Span> grow(const QImage &photo, const QPoint &seed, QRgb seedColour,
                                  int limit);

private:
    RegionGrower(const QImage &photo, QRgb seedColour, int limit);

    // Takes the run of accepted pixels through (x, y), if (x, y) is accepted and new.
    void takeSpan(int x, int y);
    // Tests a pixel once against the seed colour and marks it visited.
    bool testPixel(int x, int y);

    const uchar *photoBits;
    size_t photoStride;
    int width;
    int height;
    QRgb seedColour;
    int limit;
    std::unique_ptr<quint8[]> visited;
    std::vector<Span> found;
    // Spans still to be grown from, used as a stack.
    std::vector<Span> pending;
};

#endif
