/*
 * Drives the dialogs through the main window's own actions and checks what the window and the
 * stored settings hold afterwards. A modal dialog blocks the code that triggered it, so a test
 * first registers a handler with whenModal and then triggers the action. The handler notes what
 * the dialog shows, changes it and closes it, and the comparisons follow once the trigger returns.
 * Settings are wiped before each test, so expected start values are the program's defaults unless
 * a test stores its own.
 */
#include "test_mainwindow_helpers.h"

#include "app/aboutdlg.h"
#include "app/qualitydlg.h"
#include "app/settingsdlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

using namespace TestWindow;

// The quality, Preferences and about dialogs as the main window runs them.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogsHaveAFixedSizeAndNoHelpButton();
    void qualityIsRememberedAsAccepted();
    void preferencesListsTheLanguagesInCatalogueOrder();
    void preferencesChangeOnlyWhenAccepted_data();
    void preferencesChangeOnlyWhenAccepted();
    void systemLanguageIsPreselected();
    void aboutBoxShowsAgainAfterOk();

private:
    // Saves the photo through Save As as a JPEG; quality is what to do in the quality dialog:
    // accept that value, or move the slider there and cancel (negative).
    int saveAsJpeg(int quality, bool *saved);

    // Turns null when the window is destroyed, which lets cleanup() tell whether there is still
    // one to close.
    QPointer<MainWindow> window;
};

void TestDialogs::initTestCase()
{
    // A default-constructed QSettings finds its store by these two names, so they have to be set
    // before init() first clears it.
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestDialogs::init()
{
    QSettings().clear();
}

void TestDialogs::cleanup()
{
    // Null after a test that opened no window, such as the one that builds a SettingsDlg by itself
    // or a skipped one.
    if (window)
        closeWindow(window);
}

void TestDialogs::dialogsHaveAFixedSizeAndNoHelpButton()
{
    window = openWindow();
    const QList<QDialog *> dialogs = {window->qualityDlg, window->settingsDlg, window->aboutDlg};
    for (QDialog *dialog : dialogs) {
        QCOMPARE(dialog->parentWidget(), window.data());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Equal limits are what makes the size fixed. They are read after the dialog is exposed
        // because a layout may set them only on showing.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        dialog->hide();
    }
}

int TestDialogs::saveAsJpeg(int quality, bool *saved)
{
    // Every call saves under a new name, and a leftover from an earlier run is removed first, so a
    // file found afterwards was written by this call.
    static int count = 0;
    const QString target = QDir::temp().filePath(QStringLiteral("saved%1.jpg").arg(++count));
    QFile::remove(target);
    // Stays -1 if the quality dialog never opens, which matches none of the expected positions.
    int shownAt = -1;
    // Two modal dialogs come one after the other. The handler for the quality dialog must be
    // registered before the file dialog is accepted, since accepting is what leads to it.
    whenModal(window, [&](QWidget *modal) {
        whenModal(window, [&](QWidget *qualityModal) {
            QCOMPARE(qualityModal, window->qualityDlg);
            shownAt = window->qualityDlg->slider->value();
            window->qualityDlg->slider->setValue(qAbs(quality));
            // The sign carries the choice: 60 moves the slider to 60 and accepts, -50 moves it to
            // 50 and cancels.
            if (quality > 0)
                window->qualityDlg->accept();
            else
                window->qualityDlg->reject();
        });
        acceptFileDialog(modal, target);
    });
    // The handlers write to locals of this function, so both dialogs have to be finished when
    // trigger() returns.
    window->saveAsAct->trigger();
    *saved = QFile::exists(target);
    return shownAt;
}

void TestDialogs::qualityIsRememberedAsAccepted()
{
    window = openWindow(samplePhoto());
    bool saved = false;
    // 80 is the default, shown because the settings are empty.
    QCOMPARE(saveAsJpeg(95, &saved), 80);
    QVERIFY(saved);
    QCOMPARE(window->lastQuality, 95);

    // The dialog opens at 95, is moved to 50 and cancelled: no file appears and the accepted 95
    // stays.
    QCOMPARE(saveAsJpeg(-50, &saved), 95);
    QVERIFY(!saved);
    QCOMPARE(window->lastQuality, 95);
    // The slider keeps what the user left, the setting what was accepted.
    QCOMPARE(saveAsJpeg(60, &saved), 50);
    QCOMPARE(window->lastQuality, 60);

    // The stored value is read after closing, and a second window then has to start from it, in
    // the slider as well as in its label.
    closeWindow(window);
    QCOMPARE(QSettings().value(QStringLiteral("Settings/DefaultQuality")).toInt(), 60);
    window = openWindow();
    QCOMPARE(window->qualityDlg->slider->value(), 60);
    QCOMPARE(window->qualityDlg->valueLabel->text(), QStringLiteral("60%"));
}

void TestDialogs::preferencesListsTheLanguagesInCatalogueOrder()
{
    SettingsDlg dialog;
    QStringList codes;
    for (int i = 0; i < dialog.languageCombo->count(); ++i)
        codes << dialog.languageCombo->itemData(i).toString();
    QCOMPARE(codes, QStringList({"en", "de", "es", "fr", "hu", "it", "ja", "ko", "nb_NO", "nl",
                                 "pt_BR", "ru", "zh"}));
    QCOMPARE(dialog.languageCombo->itemText(0), QStringLiteral("English"));
    QCOMPARE(dialog.languageCombo->itemText(1), QStringLiteral("German"));
    QCOMPARE(dialog.languageCombo->itemText(10), QStringLiteral("Portuguese"));
    QCOMPARE(dialog.languageCombo->itemText(12), QStringLiteral("Chinese"));

    QVERIFY(dialog.selectLocale(QStringLiteral("nb_NO")));
    QCOMPARE(dialog.selectedLocale(), QStringLiteral("nb_NO"));
    // Exact codes only.
    QVERIFY(!dialog.selectLocale(QStringLiteral("NB_no")));
    QVERIFY(!dialog.selectLocale(QStringLiteral("nb")));
    // Neither refused code has moved the selection.
    QCOMPARE(dialog.selectedLocale(), QStringLiteral("nb_NO"));
}

void TestDialogs::preferencesChangeOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestDialogs::preferencesChangeOnlyWhenAccepted()
{
    QFETCH(bool, accept);

    // Stored before the window opens, so that the dialog has a language other than the default to
    // show.
    QSettings().setValue(QStringLiteral("Settings/Locale"), QStringLiteral("fr"));
    window = openWindow();
    QString shownLocale;
    // These start values differ from the ones expected below, so a dialog that never opens fails
    // the test.
    FillMethod shownMethod = FillMethod::Structure;
    bool shownAutoAdjust = false;
    int shownGrowth = -1;
    whenModal(window, [&](QWidget *modal) {
        QCOMPARE(modal, window->settingsDlg);
        shownLocale = window->settingsDlg->selectedLocale();
        shownAutoAdjust = window->settingsDlg->autoAdjustCheck->isChecked();
        shownMethod = window->settingsDlg->selectedMethod();
        shownGrowth = window->settingsDlg->growSpin->value();
        // Each value set here differs from the one just noted, so a change that is lost, or one
        // kept after cancelling, shows up below.
        window->settingsDlg->growSpin->setValue(9);
        window->settingsDlg->selectLocale(QStringLiteral("ja"));
        window->settingsDlg->autoAdjustCheck->setChecked(false);
        window->settingsDlg->selectMethod(FillMethod::Structure);
        // A new language is announced for the next start.
        if (accept)
            whenModal(window, [](QWidget *box) { static_cast<QDialog *>(box)->accept(); });
        // The announcement comes up in the course of accept(), so its handler has to be waiting
        // already. Cancelling brings no such box, and a handler left over would catch some later
        // dialog.
        if (accept)
            window->settingsDlg->accept();
        else
            window->settingsDlg->reject();
    });
    window->settingsAct->trigger();

    QCOMPARE(shownLocale, QStringLiteral("fr"));
    QVERIFY(shownAutoAdjust);
    QCOMPARE(window->localeName, accept ? QStringLiteral("ja") : QStringLiteral("fr"));
    // The box starts checked and is unchecked in the dialog: accepting gives false, cancelling
    // keeps true.
    QCOMPARE(window->autoAdjustMarkerSize, !accept);
    QVERIFY(shownMethod == FillMethod::Classic);
    QVERIFY(window->fillMethod == (accept ? FillMethod::Structure : FillMethod::Classic));
    QVERIFY(window->structureMethodBtn->isChecked() == accept);
    QCOMPARE(shownGrowth, 4);
    QCOMPARE(window->growSelection, accept ? 9 : 4);
}

// Run by CTest under several system locales (see tests/CMakeLists.txt).
void TestDialogs::systemLanguageIsPreselected()
{
    // The dialog preselects the system's language; the window then selects the stored code,
    // which by default is the system locale's full name.
    const QMap<QString, QString> expected = {
        {"pt_BR", "pt_BR"}, // no "pt" entry, but the full name matches
        {"de_DE", "de"},    // "de" matches, "de_DE" does not
        {"en_US", "en"},
        {"C", "en"},
    };
    const QString system = QLocale::system().name();
    if (!expected.contains(system))
        QSKIP(qPrintable(QStringLiteral("no expectation for the system locale ") + system));

    window = openWindow();
    QString shown;
    whenModal(window, [&](QWidget *) {
        shown = window->settingsDlg->selectedLocale();
        window->settingsDlg->reject();
    });
    window->settingsAct->trigger();
    // A code without an entry leaves the selection alone. Under de_DE the dialog preselects "de",
    // selecting "de_DE" then fails, and "de" remains.
    QCOMPARE(shown, expected.value(system));
}

void TestDialogs::aboutBoxShowsAgainAfterOk()
{
    window = openWindow();
    // The second round shows that OK only hides the box: the window's pointer must still lead to a
    // usable dialog.
    for (int round = 0; round < 2; ++round) {
        window->aboutAct->trigger();
        QVERIFY(window->aboutDlg->isVisible());
        QVERIFY(window->aboutDlg->isModal());
        QVERIFY(window->aboutDlg->findChild<QLabel *>()->text().contains(
            QStringLiteral("<b>Vantify 5.5</b>")));
        window->aboutDlg->findChild<QPushButton *>()->click();
        QVERIFY(!window->aboutDlg->isVisible());
    }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
