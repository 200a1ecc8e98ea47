#ifndef SETTINGSDLG_H
#define SETTINGSDLG_H

#include "fill/fillrequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// Preferences: the interface language (English plus one entry per bundled translation), whether
// the marker size follows the width of every opened photo, and the fill method of "Erase".
class SettingsDlg : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDlg(QWidget *parent = nullptr);

    // Makes the language with exactly this code current; false (and no change) when none has it.
    bool selectLocale(const QString &code);
    QString selectedLocale() const;
    void selectMethod(FillMethod method);
    FillMethod selectedMethod() const;

    QComboBox *languageCombo;
    QCheckBox *autoAdjustCheck;
    QComboBox *methodCombo;
};

#endif
