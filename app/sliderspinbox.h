#ifndef SLIDERSPINBOX_H
#define SLIDERSPINBOX_H

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A caption above a horizontal slider and a spin box that are kept in step. The slider holds the
// value; the owner sets the range on both and the caption on the label.
class SliderSpinBox : public QWidget {
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget *parent = nullptr);

    QLabel *label;
    QSlider *slider;
    QSpinBox *spinBox;

signals:
    void valueChanged(int value);
};

#endif
