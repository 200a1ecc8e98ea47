#ifndef QUALITYDLG_H
#define QUALITYDLG_H

#include <QDialog>

class QLabel;
class QSlider;

// Asks for the JPEG quality, 10 to 100. The slider keeps its last position between runs, whether
// the run was accepted or not.
class QualityDlg : public QDialog {
    Q_OBJECT

public:
    explicit QualityDlg(QWidget *parent = nullptr);

    QSlider *slider;
    QLabel *valueLabel;

public slots:
    void valueChanged(int value);
};

#endif
