#ifndef LUMA_H
#define LUMA_H

#include <QRgb>

// The luminance (11 R + 16 G + 5 B) / 32 of a colour word, in integer arithmetic: the pixel grid
// compares it, and the mask's and donor's scans read a set pixel by it.
inline int lumaOf(QRgb word)
{
    return (11 * qRed(word) + 16 * qGreen(word) + 5 * qBlue(word)) >> 5;
}

#endif // LUMA_H
