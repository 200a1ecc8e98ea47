#ifndef LAYERCOLOURS_H
#define LAYERCOLOURS_H

#include <QRgb>

// The words of the overlay layers: a pixel of the mask (red) or of the donor area (green) is set
// to its layer's word, and every other pixel is 0. Shown at 60 % opacity over the photo.
constexpr QRgb maskColour = 0xffff0000u;
constexpr QRgb donorColour = 0xff00ff00u;

#endif
