#ifndef SETTINGSDLG_H
#define SETTINGSDLG_H

#include "fill/fillrequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// Preferences: the interface language (English plus one entry per bundled translation), whether
// the marker size follows the width of every opened photo, the fill method of "Erase", the
// pixels "Grow Selection" adds and how strongly the donor area tints the photo.
class SettingsDlg : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDlg(QWidget *parent = nullptr);

    // Makes the language with exactly this code current; false (and no change) when none has it.
    bool selectLocale(const QString &code);
    QString selectedLocale() const;
    void selectMethod(FillMethod method);
    FillMethod selectedMethod() const;

    // A fill method's short name and what it does best, as the dock shows them too.
    static QString methodName(FillMethod method);
    static QString methodToolTip(FillMethod method);

    QComboBox *languageCombo;
    QCheckBox *autoAdjustCheck;
    QComboBox *methodCombo;
    QSpinBox *growSpin;
    QSpinBox *donorTintBox; // percent

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
