/*
 * Builds the preferences form and translates between its combo boxes and the values behind them.
 * Each entry of the language and method boxes carries its locale code or method number as item
 * data, and the select and selected functions work on that data, so neither the order nor the
 * translated text of the entries matters. The dialog stores nothing itself; its owner fills the
 * controls and reads them back.
 */
#include "app/settingsdlg.h"

#include "mask/maskgrowth.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

SettingsDlg::SettingsDlg(QWidget *parent)
    : QDialog(parent)
    , languageCombo(new QComboBox(this))
    , autoAdjustCheck(new QCheckBox(this))
    , methodCombo(new QComboBox(this))
    , growSpin(new QSpinBox(this))
    , donorTintBox(new QSpinBox(this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Preferences"));

    // English is built in; every other language is a catalogue "vantify_<code>.qm".
    languageCombo->addItem(QStringLiteral("English"), QStringLiteral("en"));
    const QStringList catalogues =
        QDir(QStringLiteral(":/translations"))
            .entryList({QStringLiteral("vantify*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : catalogues) {
        const QString base = file.left(file.lastIndexOf(QLatin1Char('.')));
        // The code starts after the first underscore: "vantify_de.qm" gives the base "vantify_de"
        // and the code "de". A code with an underscore of its own stays whole.
        const QString code = base.mid(base.indexOf(QLatin1Char('_')) + 1);
        languageCombo->addItem(QLocale::languageToString(QLocale(code).language()), code);
    }
    const QString system = QLocale::system().name();
    // The country is cut off, so "de_DE" looks for "de"; a name without an underscore, such as
    // "C", is used whole. If no entry matches, English stays current, being the first one added.
    selectLocale(system.left(system.lastIndexOf(QLatin1Char('_'))));

    for (const FillMethod method : {FillMethod::Classic, FillMethod::Structure}) {
        methodCombo->addItem(methodName(method), int(method));
        // addItem() takes no tool tip, so it is set afterwards on the entry just added, the last
        // one.
        methodCombo->setItemData(methodCombo->count() - 1, methodToolTip(method), Qt::ToolTipRole);
    }
    // The same limit to which the main window clamps the stored value, so that value fits the box
    // unchanged.
    growSpin->setRange(0, maxMaskGrowth);
    growSpin->setSuffix(tr(" px"));

    donorTintBox->setRange(0, 100);
    donorTintBox->setSingleStep(5);
    donorTintBox->setSuffix(tr(" %"));

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("Application Language"), languageCombo);
    form->addRow(tr("Auto Adjust Marker Size"), autoAdjustCheck);
    form->addRow(tr("Fill method"), methodCombo);
    form->addRow(tr("Grow Selection by"), growSpin);
    form->addRow(tr("Donor Area Tint"), donorTintBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SettingsDlg::showEvent(QShowEvent *event)
{
    // A pop-up list is as wide as its box, and the style sheet's room around each entry (margin,
    // padding and border, 7 pixels a side, and the list's own frame) would cut the longest
    // ("Norwegian Bokmal"): it gets the width its entries need.
    for (QComboBox *combo : {languageCombo, methodCombo}) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest =
                qMax(widest, combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)));
        // This is only a lower limit: a list that is wider already keeps its width.
        combo->view()->setMinimumWidth(widest + 40);
    }
    QDialog::showEvent(event);
}

bool SettingsDlg::selectLocale(const QString &code)
{
    const int index = languageCombo->findData(code);
    // The match is exact and case-sensitive, with no fallback from "de_DE" to "de"; the caller has
    // to shorten the code itself.
    if (index < 0)
        return false;
    languageCombo->setCurrentIndex(index);
    return true;
}

QString SettingsDlg::selectedLocale() const
{
    return languageCombo->currentData().toString();
}

void SettingsDlg::selectMethod(FillMethod method)
{
    // Both methods listed in the constructor are found. One missing there would give index -1 and
    // leave the box with no selection, so a new method must be added to that loop too.
    methodCombo->setCurrentIndex(methodCombo->findData(int(method)));
}

FillMethod SettingsDlg::selectedMethod() const
{
    return FillMethod(methodCombo->currentData().toInt());
}

// The classic method is shown as "Texture", as is anything else that is not Structure. The text is
// translated, so it is for display only and no key for the settings.
QString SettingsDlg::methodName(FillMethod method)
{
    return method == FillMethod::Structure ? tr("Structure") : tr("Texture");
}

QString SettingsDlg::methodToolTip(FillMethod method)
{
    return method == FillMethod::Structure
               ? tr("Lets whole patches vote over several scales: edges, lines and wires run on "
                    "through the hole. Best for buildings, horizons, fences and railings.")
               : tr("Copies one pixel after the other from where the surroundings match best: "
                    "fine texture stays sharp. Best for grass, sand, foliage, water and skin.");
}
