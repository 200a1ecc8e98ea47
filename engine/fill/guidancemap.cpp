#include "fill/guidancemap.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <cstdlib>

namespace {

// Blue, green and red, in that order of drawing, each 0 ... 254.
QColor randomColour(int alpha)
{
    const int blue = std::rand() % 255;
    const int green = std::rand() % 255;
    const int red = std::rand() % 255;
    return QColor(red, green, blue, alpha);
}

} // namespace

void renderGuidance(QImage &guidance, const QVector<QLine> &lines, const QRect &donorRect)
{
    guidance.fill(0u);
    QPainter painter(&guidance);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect all = guidance.rect();
    if (lines.isEmpty()) {
        QLinearGradient ramp(0, 0, 0, guidance.height() + 1);
        ramp.setColorAt(0.0, Qt::black);
        ramp.setColorAt(1.0, Qt::white);
        painter.fillRect(all, ramp);
        return;
    }

    const int alpha = 255 / lines.size();
    const qreal length = qMax(donorRect.width(), donorRect.height());
    for (const QLine &line : lines) {
        // setLength leaves a normal of zero length (a line whose ends coincide) as it is.
        QLineF normal = QLineF(line).normalVector();
        normal.setLength(length);
        QLinearGradient ramp(normal.p1(), normal.p2());
        ramp.setSpread(QGradient::ReflectSpread);
        ramp.setColorAt(0.0, randomColour(alpha));
        ramp.setColorAt(1.0, randomColour(alpha));
        painter.fillRect(all, ramp);
    }
}
