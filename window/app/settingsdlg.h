#ifndef SETTINGSDLG_H
#define SETTINGSDLG_H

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
    // The fill method by its name ("classic" or "structure"); an unknown name selects the first.
    void selectMethod(const QString &name);
    QString selectedMethod() const;

    QComboBox *languageCombo;
    QCheckBox *autoAdjustCheck;
    QComboBox *methodCombo;
};

#endif
