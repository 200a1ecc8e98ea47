#ifndef SLIDERSPINBOX_H
#define SLIDERSPINBOX_H

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A caption above a horizontal slider and a spin box that are kept in step. The slider holds the
// value; the owner sets the range on both and the caption with setCaption.
class SliderSpinBox : public QWidget {
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget *parent = nullptr);

    // Shows the caption on the label and makes it the name by which screen readers announce
    // the slider and the spin box.
    void setCaption(const QString &caption);

    QLabel *label;
    QSlider *slider;
    QSpinBox *spinBox;

signals:
    void valueChanged(int value);
};

#endif
