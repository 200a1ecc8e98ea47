/*
 * Couples a slider and a spin box through their signals, so that a change in either one moves the
 * other. Only the slider feeds this widget's own valueChanged(), so an edit in the spin box is
 * reported by way of the slider.
 */
#include "app/sliderspinbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

SliderSpinBox::SliderSpinBox(QWidget *parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , slider(new QSlider(Qt::Horizontal, this))
    , spinBox(new QSpinBox(this))
{
    label->setWordWrap(true);
    // This copies the range once. Were only the slider widened to 255 later, moving it to 200
    // would clamp the box to its old maximum of 99, and the box would pull the slider back to 99.
    spinBox->setRange(slider->minimum(), slider->maximum());

    // Qt emits nothing for an unchanged value, which ends the exchange between the two.
    connect(slider, &QSlider::valueChanged, this, &SliderSpinBox::valueChanged);
    connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);

    auto *row = new QHBoxLayout;
    row->addWidget(slider);
    row->addWidget(spinBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
}

void SliderSpinBox::setCaption(const QString &caption)
{
    label->setText(caption);
    slider->setAccessibleName(caption);
    spinBox->setAccessibleName(caption);
}
