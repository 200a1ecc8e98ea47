/*
 * Places the window by trying the saved geometry first and, if that fails or ends up off every
 * screen, centring it on the primary screen.
 */
#include "app/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QRect WindowPlace::firstPlace(const QRect &available, const QSize &minimum)
{
    // Each direction is settled separately: 1920x1040 gives 1536x832, which a minimum of 1600x700
    // turns into 1600x832.
    const QSize size = (available.size() * 0.8).expandedTo(minimum);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
}

bool WindowPlace::onScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen *screen) {
        // A single shared pixel is enough.
        return screen->availableGeometry().intersects(frame);
    });
}

void WindowPlace::restore(QWidget *window, const QByteArray &saved)
{
    // A screen that was unplugged since leaves a place nobody could reach.
    if (window->restoreGeometry(saved) && onScreen(window->frameGeometry()))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(firstPlace(screen->availableGeometry(), window->minimumSize()));
}
