#ifndef QUALITYDLG_H
#define QUALITYDLG_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QSlider;

// Asks for the JPEG quality, 10 to 100. The slider keeps its last position between runs, whether
// the run was accepted or not. For a photo opened from a JPEG it first offers to keep that file's
// quality, chosen at every run until the slider is moved.
class QualityDlg : public QDialog {
    Q_OBJECT

public:
    explicit QualityDlg(QWidget *parent = nullptr);

    // Shows or hides the choice of the original quality, and chooses it when shown.
    void offerOriginal(bool offered);
    // The original quality was offered and is still chosen.
    bool keepsOriginal() const;

    QSlider *slider;
    QLabel *valueLabel;
    QCheckBox *keepOriginal;

public slots:
    void valueChanged(int value);
};

#endif
