#ifndef GUIDANCEMAP_H
#define GUIDANCEMAP_H

#include <QImage>
#include <QLine>
#include <QRect>
#include <QVector>

// Paints the guidance image from which the fill reads its guide luminance. Without lines it is a
// vertical black-to-white ramp; every guide line lays a colour ramp across itself, reflected
// every max(width, height) of donorRect, in colours drawn from rand().
void renderGuidance(QImage &guidance, const QVector<QLine> &lines, const QRect &donorRect);

#endif // GUIDANCEMAP_H
