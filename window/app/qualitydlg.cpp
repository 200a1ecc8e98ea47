/*
 * Builds a fixed-size dialog around a quality slider and a check box for keeping the original
 * quality. Each change of the slider's value rewrites the percent label and unticks the box.
 * offerOriginal() sets the box up before a run, and keepsOriginal() reads the choice back.
 */
#include "app/qualitydlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

QualityDlg::QualityDlg(QWidget *parent)
    : QDialog(parent)
    , slider(new QSlider(Qt::Horizontal, this))
    , valueLabel(new QLabel(this))
    , keepOriginal(new QCheckBox(tr("Keep the original quality"), this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Quality"));

    slider->setRange(10, 100);
    slider->setValue(80);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTracking(true);
    connect(slider, &QSlider::valueChanged, this, &QualityDlg::valueChanged);
    // Moving the slider picks its quality.
    connect(slider, &QSlider::valueChanged, keepOriginal,
            [this] { keepOriginal->setChecked(false); });
    keepOriginal->setVisible(false);
    // The slider took its 80 before it was connected, so the label must be filled by hand or it
    // would start empty.
    valueChanged(slider->value());
    // Room for the widest value, so that the fixed-size dialog does not jump while dragging.
    valueLabel->setMinimumWidth(
        valueLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *caption = new QLabel(tr("Quality"), this);
    slider->setAccessibleName(caption->text());
    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(slider);
    row->addWidget(valueLabel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keepOriginal);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void QualityDlg::valueChanged(int value)
{
    valueLabel->setText(QString::number(value) + QLatin1Char('%'));
}

// Code that sets the slider to a new value unticks the box just as a drag does, so set the slider
// before this call.
void QualityDlg::offerOriginal(bool offered)
{
    keepOriginal->setVisible(offered);
    keepOriginal->setChecked(offered);
}

bool QualityDlg::keepsOriginal() const
{
    // isHidden() asks about the box's own state; isVisible() would also be false once the dialog
    // has closed.
    return !keepOriginal->isHidden() && keepOriginal->isChecked();
}
