#include "app/keyhold.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

KeyHold::KeyHold(int key, QWidget *window, QWidget *area)
    : QObject(window)
    , key(key)
    , window(window)
    , area(area)
{
    // Key events go to the widget with the focus, which may be any of the window's.
    qApp->installEventFilter(this);
}

KeyHold::~KeyHold()
{
    qApp->removeEventFilter(this);
}

bool KeyHold::pointerInArea() const
{
    return !area ||
           (area->isVisible() && area->rect().contains(area->mapFromGlobal(QCursor::pos())));
}

void KeyHold::setHeld(bool down)
{
    if (held == down)
        return;
    held = down;
    emit changed(held);
}

bool KeyHold::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == window && (type == QEvent::WindowDeactivate || type == QEvent::Hide)) {
        setHeld(false);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (!widget || widget->window() != window || keyEvent->key() != key)
        return false;
    // A key held down repeats as pairs of release and press; only the first press and the last
    // release count, and the repeats are taken too.
    if (keyEvent->isAutoRepeat())
        return held;
    if (type == QEvent::KeyRelease) {
        const bool wasHeld = held;
        setHeld(false);
        return wasHeld;
    }
    if (held)
        return true;
    if (keyEvent->modifiers() != Qt::NoModifier || !pointerInArea())
        return false;
    setHeld(true);
    return true;
}
