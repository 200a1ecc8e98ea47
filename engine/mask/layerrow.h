#ifndef LAYERROW_H
#define LAYERROW_H

#include "mask/luma.h"

#include <QImage>

// One row of a layer image, which is either 32-bit (the canvas keeps 0xAARRGGBB words) or 8-bit
// grey (the command-line filler keeps one byte per pixel: 0 not set, 255 set).
class LayerRow {
public:
    LayerRow(const QImage &layer, int y)
        : bytes(layer.constScanLine(y))
        , wide(layer.depth() == 32)
    {
    }

    // Set means any non-zero word or byte.
    bool isSet(int x) const { return wide ? words()[x] != 0 : bytes[x] != 0; }
    // A painted mask pixel: the word 0xFFFF0000, or a non-zero byte.
    bool isMaskColour(int x) const { return wide ? words()[x] == 0xFFFF0000u : bytes[x] != 0; }
    // Luminance of a 32-bit word; an 8-bit pixel is its own luminance.
    int luma(int x) const { return wide ? lumaOf(words()[x]) : bytes[x]; }

private:
    const quint32 *words() const { return reinterpret_cast<const quint32 *>(bytes); }

    const uchar *bytes;
    bool wide;
};

// Writes one pixel of a row of a layer of either depth; value is cut to a byte in 8-bit layers.
inline void setLayerPixel(uchar *row, int depth, int x, uint value)
{
    if (depth == 32)
        reinterpret_cast<quint32 *>(row)[x] = value;
    else
        row[x] = uchar(value);
}

// The value a set pixel gets in a layer of either depth.
inline uint layerSetValue(const QImage &layer, QRgb wideValue)
{
    return layer.depth() == 32 ? wideValue : 255u;
}

#endif // LAYERROW_H
