/*
 * Walks the accessibility tree of the main window and its dialogs and fails when a visible control
 * has no name, then checks that chosen controls carry the captions of the interface language. Each
 * data row opens a window of its own, and cleanup closes it. collectNameless does the walking,
 * isControl picks the roles that need a name, and describe words the failure. The tree is read
 * while the window is shown, because hidden parts are skipped.
 */
#include "test_mainwindow_helpers.h"

#include "app/aboutdlg.h"
#include "app/qualitydlg.h"
#include "app/settingsdlg.h"
#include "app/sliderspinbox.h"
#include "app/startup.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QProgressDialog>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

using namespace TestWindow;

namespace {

// The roles of what a user operates: a screen reader has to say what each one is for.
bool isControl(QAccessible::Role role)
{
    // Other roles, such as plain text and groups, need no name of their own, but their children
    // are still looked at.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *control)
{
    // Some parts of a widget, such as the items of a list, have no QObject behind them, hence
    // "item" and an empty object name. A QPushButton called markerBtn is described as QPushButton
    // "markerBtn" (role 0x2b).
    const QObject *object = control->object();
    return QStringLiteral("%1 \"%2\" (role 0x%3)")
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("item"),
             object ? object->objectName() : QString())
        .arg(int(control->role()), 0, 16);
}

// The controls without a name among the shown parts of an accessible object's tree.
void collectNameless(QAccessibleInterface *node, QStringList &nameless, int &controls)
{
    // An invisible node ends the walk with everything below it, so the tool pages that are not
    // current add no controls.
    if (!node || node->state().invisible)
        return;
    if (isControl(node->role())) {
        ++controls;
        // A name of nothing but spaces counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(node);
    }
    // Controls are descended into as well, since a spin box or combo box may have controls inside.
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), nameless, controls);
}

} // namespace

// What the accessibility interface (and through it a screen reader) tells about the controls of
// the window, its tools dock and its dialogs.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, cleanup after each data row, and a _data slot to
    // supply the rows of the test it is named after.
    void initTestCase();
    void cleanup();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void captionsNameTheirControls_data();
    void captionsNameTheirControls();

private:
    // Becomes null by itself when the window is deleted, so cleanup does not touch a window that
    // is gone.
    QPointer<MainWindow> window;
};

void TestAccessibility::initTestCase()
{
    Startup::registerResources();
    // A QSettings made without arguments finds its storage by these two names, so they are set
    // before the first window opens.
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestAccessibility::cleanup()
{
    // Runs after a failed check too, when the test has returned early and left its window open.
    if (window)
        closeWindow(window);
}

void TestAccessibility::everyControlHasAName_data()
{
    // Names what to show; toolPage is an index into the window's tool pages and is read for
    // "window" rows alone, so the other rows put 0 there.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("toolPage");

    // Each tool page shows controls of its own; the guide-line page hides the mode rows.
    const char *pages[] = {"marker", "lasso", "polygonal lasso", "magic wand", "guide lines"};
    // The position in pages is the page's index, so the names must stay in the order of the
    // window's tool pages.
    for (int page = 0; page < 5; ++page)
        QTest::addRow("window, %s page", pages[page]) << "window" << page;
    QTest::newRow("window without a photo") << "empty window" << 0;
    QTest::newRow("quality dialog") << "quality" << 0;
    QTest::newRow("preferences dialog") << "preferences" << 0;
    QTest::newRow("about box") << "about" << 0;
    QTest::newRow("progress dialog") << "progress" << 0;
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, shown);
    QFETCH(int, toolPage);

    // An empty path opens the window without a photo.
    window = openWindow(shown == QLatin1String("empty window") ? QString() : samplePhoto());
    // The "window" and "empty window" rows examine the main window itself; the others replace top
    // with a dialog that the window owns.
    QWidget *top = window;
    if (shown == QLatin1String("window")) {
        // In a hidden dock the walk would skip the very controls this row is about.
        QVERIFY(window->toolsDock->isVisible());
        window->toolPages->setCurrentIndex(toolPage);
    } else if (shown == QLatin1String("quality")) {
        top = window->qualityDlg;
    } else if (shown == QLatin1String("preferences")) {
        top = window->settingsDlg;
    } else if (shown == QLatin1String("about")) {
        top = window->aboutDlg;
    } else if (shown == QLatin1String("progress")) {
        top = window->progressDialog;
    }
    top->show();
    // Showing is not immediate on every platform, and the tree should be read once the window is
    // really up.
    QVERIFY(QTest::qWaitForWindowExposed(top));

    QStringList nameless;
    int controls = 0;
    collectNameless(QAccessible::queryAccessibleInterface(top), nameless, controls);
    // Hidden before the checks, because a failing QVERIFY returns from the test at once.
    top->hide();
    // Without this an empty tree, or a null interface, would pass as having no nameless controls.
    QVERIFY(controls > 0);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
}

void TestAccessibility::captionsNameTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

// The names are the texts a sighted user reads for the same control, in the interface language.
void TestAccessibility::captionsNameTheirControls()
{
    QFETCH(QString, language);
    QTranslator translator; // uninstalls itself when the test ends
    // Installed before the window is built, so that the texts set during construction are already
    // translated.
    if (Startup::loadTranslation(translator, language))
        QCoreApplication::installTranslator(&translator);
    window = openWindow(samplePhoto());
    const auto name = [](QObject *control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    const auto text = [](const char *context, const char *source) {
        // Looks a caption up by context and source text, and returns the source text when there is
        // no translation. The expected names thus follow the language without being spelled out
        // here.
        return QCoreApplication::translate(context, source);
    };

    // Object name of the button and the source text of its caption.
    const QList<QPair<const char *, const char *>> tools = {
        {"markerBtn", "Marker"},
        {"lassoBtn", "Lasso"},
        {"polygonalLassoBtn", "Polygonal Lasso"},
        {"magicWandBtn", "Magic Wand"},
        {"lineBtn", "Guide Lines"},
        {"objectBtn", "Object"}};
    for (const auto &tool : tools)
        QCOMPARE(name(child<QPushButton>(window, tool.first)), text("MainWindow", tool.second));
    QCOMPARE(name(window->viewOriginalButton), text("MainWindow", "View Original"));
    // The slider and the spin box are two controls for one value, and a screen reader meets them
    // separately, so both must carry the caption.
    QCOMPARE(name(window->markerSizeBox->slider), text("MainWindow", "Marker Size"));
    QCOMPARE(name(window->markerSizeBox->spinBox), text("MainWindow", "Marker Size"));
    QCOMPARE(name(window->toleranceBox->slider), text("MainWindow", "Tolerance"));
    QCOMPARE(name(window->toleranceBox->spinBox), text("MainWindow", "Tolerance"));
    QCOMPARE(name(window->qualityDlg->slider), text("QualityDlg", "Quality"));
    QCOMPARE(name(window->settingsDlg->autoAdjustCheck),
             text("SettingsDlg", "Auto Adjust Marker Size"));
    // A combo box is named by its current item; its caption is announced as its label.
    const auto labels = QAccessible::queryAccessibleInterface(window->settingsDlg->languageCombo)
                            ->relations(QAccessible::Label);
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name),
             text("SettingsDlg", "Application Language"));
    // If the translation were missing, both sides of the comparisons above would be English and
    // agree; this shows that it was really in use.
    if (language != QLatin1String("en"))
        QVERIFY(name(window->viewOriginalButton) != QLatin1String("View Original"));
}

// Supplies a main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
