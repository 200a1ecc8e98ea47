#ifndef KEYHOLD_H
#define KEYHOLD_H

#include <QObject>

class QWidget;

// One key that does something while it is held down in a window, whichever of the window's
// widgets has the focus: it reports the key going down and coming up again, not the repeats of
// a held key, and lets it come up when the window loses the focus while it is down. The events
// it takes reach no widget.
class KeyHold : public QObject {
    Q_OBJECT

public:
    // Watches key (pressed without modifiers) in window. With area, only a press made while the
    // pointer is over that widget counts; elsewhere the key does what it always does.
    KeyHold(int key, QWidget *window, QWidget *area = nullptr);
    ~KeyHold() override;

    bool isHeld() const { return held; }

signals:
    void changed(bool held);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pointerInArea() const;
    void setHeld(bool down);

    int key;
    QWidget *window;
    QWidget *area;
    bool held = false;
};

#endif
