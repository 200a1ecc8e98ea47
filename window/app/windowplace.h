#ifndef WINDOWPLACE_H
#define WINDOWPLACE_H

#include <QByteArray>
#include <QRect>

class QWidget;

// Where the main window appears: where it was closed last time, or, the first time and whenever
// that place is no longer on a connected screen, large and in the middle of the main screen.
namespace WindowPlace {

// The first place: four fifths of the available area in each direction (the minimum where that
// is more), centred in it.
QRect firstPlace(const QRect &available, const QSize &minimum);

// Whether some of the frame lies on the available area of a connected screen.
bool onScreen(const QRect &frame);

// Gives the window, not yet shown, the place saveGeometry() stored, or the first place when
// nothing usable is stored.
void restore(QWidget *window, const QByteArray &saved);

} // namespace WindowPlace

#endif
