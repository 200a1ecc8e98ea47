/*
 * Drives a real main window through its actions, buttons, keys and synthetic events, then reads
 * the outcome back from the widgets and from the document behind the scribble area. Each test
 * opens its own window and keeps it in one shared pointer, which the cleanup closes again; the
 * stored settings are wiped before each run. A test with a matching _data function runs once per
 * row of that table. Where a command opens a modal dialog, the answer is registered with whenModal
 * before the command is triggered, because the dialog is answered while that command, or an event
 * after it, is still running.
 */
#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "app/settingsdlg.h"
#include "app/sliderspinbox.h"
#include "mask/layercolours.h"
#include "object/objectfinder.h"
#include "tools/lassotool.h"
#include "tools/linetool.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"
#include "tools/objecttool.h"
#include "temporaryfiles.h"
#include "tools/polygonallassotool.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace TestWindow;

// The main window as the user meets it: what is enabled when, the tools dock, the shortcuts,
// drag and drop, zooming and closing with unsaved changes.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void enabledStatesFollowTheDocument();
    void failedLoadKeepsTheDocument();
    void loadResetsTheTools();
    void loadEndsTheSelection();
    void toolButtons_data();
    void toolButtons();
    void objectEllipseIsToldInStatusBar();
    void objectGrowsByGrowSelection();
    void modeButtons_data();
    void modeButtons();
    void markerSizeShortcuts_data();
    void markerSizeShortcuts();
    void deleteClearsTheSelectionOnlyWithAnImage();
    void undoThatCannotRestoreSaysSo();
    void growSelectionIsOneMaskStep();
    void fillMethodIsChosenInTheDock();
    void everyShortcutIsBoundOnce();
    void drops_data();
    void drops();
    void zoomCommands_data();
    void zoomCommands();
    void zoomToFit_data();
    void zoomToFit();
    void wheelKeepsThePixelUnderThePointer();
    void zoomFloorOfALargePhoto_data();
    void zoomFloorOfALargePhoto();
    void closeWithUnsavedChanges_data();
    void closeWithUnsavedChanges();

private:
    // Becomes null by itself when the window is destroyed, so cleanup can tell whether there is
    // still a window to close.
    QPointer<MainWindow> window;
};

// Runs once before all tests. A default-constructed QSettings finds its storage by these two
// names, so they must be set before init makes the first one.
void TestMainWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

// Runs before every test and every data row. Without it, values stored by an earlier window, such
// as a marker size or fill method, would become the starting state of the next one.
void TestMainWindow::init()
{
    QSettings().clear();
}

// Runs even after a failed check. A failing QVERIFY returns from the test at once, so a close at
// the end of the test itself would be skipped.
void TestMainWindow::cleanup()
{
    if (window)
        closeWindow(window);
}

// Opens the window without a photo: whatever needs an image must be off, and whatever works
// without one must be on.
void TestMainWindow::startState()
{
    window = openWindow();

    QVERIFY(!window->toolsDock->isVisible());
    for (QAction *action :
         {window->saveAsAct, window->loadMaskAct, window->saveMaskAct, window->zoomInAct,
          window->zoomOutAct, window->normalSizeAct, window->zoomToFitAct})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QAction *action :
         {window->openAct, window->exitAct, window->settingsAct, window->aboutAct, window->helpAct})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!window->undoAct->isEnabled());
    QVERIFY(!window->redoAct->isEnabled());
    QVERIFY(!window->viewOriginalButton->isEnabled());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Ready"));
    // Without a photo the title is the last part of the first Pictures location, so a folder
    // ending in /Pictures gives "Pictures[*]". The [*] is the place where Qt shows the modified
    // mark.
    const QString pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    QCOMPARE(window->windowTitle(), QFileInfo(pictures).fileName() + QStringLiteral("[*]"));

    // The tool buttons that the style sheet addresses by name.
    for (const char *name :
         {"undoBtn", "redoBtn", "zoomInBtn", "zoomOutBtn", "normalSizeBtn", "zoomToFitBtn"})
        QVERIFY2(window->findChild<QToolButton *>(QLatin1String(name)), name);
    // Separators are recorded as "|", so the comparison also fixes the place of the separator
    // before Help.
    QStringList menus;
    for (QAction *menu : window->menuBar()->actions())
        menus << (menu->isSeparator() ? QStringLiteral("|") : menu->text());
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "|", "&Help"}));
    const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>();
    QCOMPARE(toolBars.size(), 4);
    for (QToolBar *toolBar : toolBars)
        QVERIFY(!toolBar->isMovable());

    // Right-clicking a tool bar offers no menu of tool bars and docks.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5));
    // sendEvent returns only after the event is handled, so a menu popped up by it would already
    // be the active popup on the next line.
    QApplication::sendEvent(toolBars.first(), &rightClick);
    QVERIFY(!QApplication::activePopupWidget());

    // A progress dialog shows itself after its minimum duration unless it is reset.
    QTest::qWait(window->progressDialog->minimumDuration() + 300);
    QVERIFY(!window->progressDialog->isVisible());
}

// Follows one photo through marking, undo, redo, guide lines and clearing, and checks after each
// step that the controls match what the document then holds.
void TestMainWindow::enabledStatesFollowTheDocument()
{
    window = openWindow(samplePhoto());
    auto *clearBtn = child<QPushButton>(window, "clearBtn");
    auto *vantifyBtn = child<QPushButton>(window, "vantifyBtn");
    auto *clearLineBtn = child<QPushButton>(window, "clearLineBtn");

    QVERIFY(window->toolsDock->isVisible());
    for (QAction *action : {window->saveAsAct, window->loadMaskAct, window->zoomInAct,
                            window->zoomOutAct, window->zoomToFitAct})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window->viewOriginalButton->isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("sample.jpg[*]"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("File loaded"));
    // A photo alone has neither mask nor guide lines, so the controls that need one of them are
    // still off.
    QVERIFY(!window->saveMaskAct->isEnabled());
    QVERIFY(!clearBtn->isEnabled());
    QVERIFY(!vantifyBtn->isEnabled());
    QVERIFY(!clearLineBtn->isEnabled());

    markAt(window, QPoint(300, 200));
    QVERIFY(window->saveMaskAct->isEnabled());
    QVERIFY(clearBtn->isEnabled());
    QVERIFY(vantifyBtn->isEnabled());
    QVERIFY(window->undoAct->isEnabled());
    // A selection is no change to the photo itself, so closing after this would not ask to save.
    QVERIFY(!window->isWindowModified());

    // The mark was the only selection. Undoing it empties the mask, and the controls must go off
    // again without any click on Clear.
    window->undoAct->trigger();
    QVERIFY(!window->saveMaskAct->isEnabled());
    QVERIFY(!clearBtn->isEnabled());
    QVERIFY(!vantifyBtn->isEnabled());
    QVERIFY(window->redoAct->isEnabled());
    window->redoAct->trigger();
    QVERIFY(vantifyBtn->isEnabled());

    drawLine(window, QPoint(100, 100), QPoint(200, 150));
    QVERIFY(clearLineBtn->isEnabled());
    window->undoAct->trigger();
    QVERIFY(!clearLineBtn->isEnabled());
    // The line has just been undone. It is brought back first because click() does nothing on a
    // disabled button, and Clear would then have nothing to remove.
    window->redoAct->trigger();
    child<QPushButton>(window, "lineBtn")->click();
    clearLineBtn->click();
    QVERIFY(window->scribbleArea->document()->lines().isEmpty());
    QVERIFY(!clearLineBtn->isEnabled());

    clearBtn->click();
    QVERIFY(window->scribbleArea->document()->maskRect().isEmpty());
    QVERIFY(!vantifyBtn->isEnabled());
    QVERIFY(!window->saveMaskAct->isEnabled());
}

// A file that cannot be read replaces nothing: the photo, its history, its modified state and
// every control stay as they were, and Undo still works on the photo.
void TestMainWindow::failedLoadKeepsTheDocument()
{
    window = openWindow(samplePhoto());
    markAt(window, QPoint(300, 200));
    // The name ends like an image but the content is text, so the load fails at reading the
    // picture and not because the file is missing.
    const QString notAnImage = QDir::temp().filePath(QStringLiteral("notes.png"));
    QFile file(notAnImage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered text to disk before the window tries to read the file.
    file.close();
    // The state to compare with is taken before the failing load. The mark made above gives it a
    // mask and a history that could be lost.
    const QString openFile = window->windowFilePath();
    const QRect maskRect = window->scribbleArea->document()->maskRect();
    const int steps = window->scribbleArea->document()->undoStack()->count();

    QString message;
    // The message is compared right after loadFile returns, so the box has to be answered during
    // that call and its handler must be in place beforehand.
    whenModal(window, [&message](QWidget *modal) {
        message = qobject_cast<QMessageBox *>(modal)->text();
        clickMessageButton(modal, QStringLiteral("OK"));
    });
    window->loadFile(notAnImage);

    QCOMPARE(message, QStringLiteral("Cannot read file %1.").arg(notAnImage));
    QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(600, 400));
    QCOMPARE(window->windowFilePath(), openFile);
    QVERIFY(!window->isWindowModified());
    QVERIFY(window->toolsDock->isVisible());
    for (QAction *action : {window->saveAsAct, window->loadMaskAct, window->zoomInAct,
                            window->zoomToFitAct, window->saveMaskAct})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window->viewOriginalButton->isEnabled());
    QCOMPARE(window->scribbleArea->document()->maskRect(), maskRect);
    QCOMPARE(window->scribbleArea->document()->undoStack()->count(), steps);
    // Undo empties the mask, which shows that the kept step still acts on the kept photo and is
    // not just counted.
    window->undoAct->trigger();
    QVERIFY(window->scribbleArea->document()->maskRect().isEmpty());
}

// Moves the tool, both modes and the marker size away from their defaults, so that the next load
// has something to reset.
void TestMainWindow::loadResetsTheTools()
{
    window = openWindow(samplePhoto());
    child<QPushButton>(window, "lassoBtn")->click();
    child<QPushButton>(window, "deselectBtn")->click();
    child<QPushButton>(window, "donorBtn")->click();
    window->markerSizeBox->slider->setValue(7);

    window->loadFile(samplePhoto());
    QVERIFY(window->markerBtn->isChecked());
    QVERIFY(window->selectBtn->isChecked());
    QVERIFY(window->maskBtn->isChecked());
    QCOMPARE(window->toolPages->currentIndex(), 0);
    QCOMPARE(window->scribbleArea->tool(), window->markerTool.get());
    QCOMPARE(window->scribbleArea->selectionMode(), SelectionMode::Select);
    QCOMPARE(window->scribbleArea->layerMode(), Layer::Mask);
    // The size follows the photo: the sample is 600 x 400, and 600 / 20 gives 30 in place of the 7
    // set above.
    QCOMPARE(window->markerSizeBox->slider->value(), 600 / 20);

    // With the automatic size off, a load leaves the slider alone. The second photo measures 1000
    // x 100, whose twentieths are 50 and 5, so a size still taken from the photo could not pass
    // for the 7.
    window->autoAdjustMarkerSize = false;
    window->markerSizeBox->slider->setValue(7);
    window->loadFile(writePhoto(QStringLiteral("wide.png"), 1000, 100));
    QCOMPARE(window->markerSizeBox->slider->value(), 7);
}

// Another photo has no mask or guide lines: nothing that acts on them stays enabled, and the
// previous photo's history is gone.
void TestMainWindow::loadEndsTheSelection()
{
    window = openWindow(samplePhoto());
    markAt(window, QPoint(300, 200));
    drawLine(window, QPoint(100, 100), QPoint(200, 150));
    // The list mixes buttons with an action, which share only QObject as a base. Both have an
    // "enabled" property, so it is read by name.
    const QList<QObject *> selectionControls = {
        child<QPushButton>(window, "clearBtn"), child<QPushButton>(window, "vantifyBtn"),
        child<QPushButton>(window, "clearLineBtn"), window->saveMaskAct};
    // The controls must be on before the second load, otherwise finding them off afterwards would
    // prove nothing.
    for (QObject *control : selectionControls)
        QVERIFY2(control->property("enabled").toBool(), qPrintable(control->objectName()));

    // The size differs from the sample's 600 x 400, so the next check shows that the photo was
    // really replaced.
    window->loadFile(writePhoto(QStringLiteral("other.png"), 300, 200));
    QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(300, 200));
    for (QObject *control : selectionControls)
        QVERIFY2(!control->property("enabled").toBool(), qPrintable(control->objectName()));
    QVERIFY(!window->scribbleArea->document()->undoStack()->canUndo());
}

// Ties each button to the index of its page in toolPages and to the class of the tool it
// activates. Moving a page or renaming a tool class means changing its row here.
void TestMainWindow::toolButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("toolClass");

    QTest::newRow("marker") << "markerBtn" << 0 << "MarkerTool";
    QTest::newRow("lasso") << "lassoBtn" << 1 << "LassoTool";
    QTest::newRow("polygonal lasso") << "polygonalLassoBtn" << 2 << "PolygonalLassoTool";
    QTest::newRow("magic wand") << "magicWandBtn" << 3 << "MagicWandTool";
    QTest::newRow("guide lines") << "lineBtn" << 4 << "LineTool";
    QTest::newRow("object") << "objectBtn" << 5 << "ObjectTool";
}

void TestMainWindow::toolButtons()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, toolClass);

    window = openWindow(samplePhoto());
    // Start from another tool, so that every button has something to switch.
    child<QPushButton>(window, page == 4 ? "markerBtn" : "lineBtn")->click();

    auto *pushButton = window->findChild<QPushButton *>(button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QVERIFY(pushButton->isChecked());
    QCOMPARE(window->toolPages->currentIndex(), page);
    // The meta-object gives the class of the actual tool behind the base pointer. This works only
    // while each tool class has its own Q_OBJECT; without it the name of the base class would come
    // back.
    QCOMPARE(QString::fromLatin1(window->scribbleArea->tool()->metaObject()->className()),
             toolClass);
    // The guide lines are on no layer and are neither selected nor deselected.
    QCOMPARE(window->selectionModePanel->isVisible(), page != 4);
    QCOMPARE(window->layerModePanel->isVisible(), page != 4);
}

// A box that holds no object is said to have taken its ellipse.
void TestMainWindow::objectEllipseIsToldInStatusBar()
{
    // One flat colour leaves nothing to tell an object from its background, so the search has to
    // end in the ellipse.
    QImage plain(200, 150, QImage::Format_RGB32);
    plain.fill(qRgb(90, 90, 90));
    const QString path = QDir::temp().filePath(QStringLiteral("plain.png"));
    QVERIFY(plain.save(path));
    window = openWindow(path);

    child<QPushButton>(window, "objectBtn")->click();
    dragAt(window, QPoint(40, 30), QPoint(120, 100));
    // The result can arrive after the drag has returned, so the message is waited for. The mask is
    // read only after that.
    QTRY_COMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("No object found in the box: its inscribed ellipse was selected "
                                "instead."));
    // Both corners of the drag belong to the box: 120 - 40 + 1 = 81 pixels wide and 100 - 30 + 1 =
    // 71 high, and the inscribed ellipse touches all four sides.
    QCOMPARE(window->scribbleArea->document()->maskRect(), QRect(40, 30, 81, 71));
}

// The object found in a box is grown by the pixels of Grow Selection: as stored, and as the
// Preferences change them.
void TestMainWindow::objectGrowsByGrowSelection()
{
    // A red disc on green gives the finder a clear object. PNG is lossless, so the window loads
    // the same pixels that are searched directly below.
    QImage photo(200, 150, QImage::Format_RGB32);
    photo.fill(qRgb(60, 150, 70));
    QPainter painter(&photo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRect(60, 40, 70, 60));
    // The painter must be finished before the image is saved and read.
    painter.end();
    const QString path = QDir::temp().filePath(QStringLiteral("disc.png"));
    QVERIFY(photo.save(path));
    // The box spans x 45 to 144 and y 25 to 114, the disc x 60 to 129 and y 40 to 99. That leaves
    // 15 pixels on each side, more than the largest growth of 9 tried here.
    const QRect box(45, 25, 100, 90);
    // Builds the mask that the finder itself gives for this photo, box and growth. The test
    // therefore checks that the window passes on the right box and growth, not how well the finder
    // works. The format has to match the document's mask, since images of different formats do not
    // compare equal.
    const auto expected = [&photo, &box](int grow) {
        QImage mask(photo.size(), QImage::Format_ARGB32);
        mask.fill(0u);
        // The runs include both ends, hence the <= in the loop.
        ObjectFinder::find(photo, box, grow).region(photo.size()).forEachRun(
            [&mask](int y, int x1, int x2) {
                for (int x = x1; x <= x2; ++x)
                    mask.setPixel(x, y, maskColour);
            });
        return mask;
    };

    // Stored before the window opens, so the first search shows the growth taken from the settings
    // and not one set in the dialog.
    QSettings().setValue(QStringLiteral("Settings/GrowSelection"), 0);
    window = openWindow(path);
    child<QPushButton>(window, "objectBtn")->click();
    Document *document = window->scribbleArea->document();
    dragAt(window, box.topLeft(), box.bottomRight());
    // The search goes on after the mouse is released, so the mask is compared only once it has
    // ended.
    QTRY_VERIFY(!window->objectTool->isSearching());
    QCOMPARE(*document->mask(), expected(0));

    // Takes the first object back, so that the second search starts from an empty mask as well.
    document->undoStack()->undo();
    // The new growth is set while Preferences is open and accepted there. The same window must use
    // it for the next box without being reopened.
    whenModal(window, [this](QWidget *) {
        window->settingsDlg->growSpin->setValue(9);
        window->settingsDlg->accept();
    });
    window->settingsAct->trigger();
    dragAt(window, box.topLeft(), box.bottomRight());
    QTRY_VERIFY(!window->objectTool->isSearching());
    QCOMPARE(*document->mask(), expected(9));
    // If both growths gave the same mask, the two comparisons above could not tell whether the
    // setting was used.
    QVERIFY(expected(9) != expected(0));
}

// The two modes are stored as numbers and cast back to their enums in the test. The colour belongs
// to the layer: deselecting still shows the red of the mask, while the donor layer shows green.
void TestMainWindow::modeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selectionMode");
    QTest::addColumn<int>("layerMode");
    QTest::addColumn<uint>("colour");

    QTest::newRow("deselect") << "deselectBtn" << 1 << 0 << 0xffff0000u;
    QTest::newRow("donor") << "donorBtn" << 0 << 1 << 0xff00ff00u;
}

void TestMainWindow::modeButtons()
{
    QFETCH(QString, button);
    QFETCH(int, selectionMode);
    QFETCH(int, layerMode);
    QFETCH(uint, colour);

    window = openWindow(samplePhoto());
    ScribbleArea *area = window->scribbleArea;
    QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(area->selectionMode(), SelectionMode(selectionMode));
    QCOMPARE(area->layerMode(), Layer(layerMode));
    QCOMPARE(area->layerColour(), QRgb(colour));

    // In each row one of these two buttons is already checked. Clicking it again must leave its
    // mode on, not toggle it off.
    QTest::mouseClick(window->selectBtn, Qt::LeftButton);
    QTest::mouseClick(window->maskBtn, Qt::LeftButton);
    QCOMPARE(area->selectionMode(), SelectionMode::Select);
    QCOMPARE(area->layerMode(), Layer::Mask);
    QCOMPARE(area->layerColour(), QRgb(0xffff0000));
}

// A step is 10 and the result is kept within 1 to 500: 495 + 10 = 505 becomes 500, and 5 - 10 = -5
// becomes 1. In the last row the lasso page is showing, so the key must leave the 40 alone.
void TestMainWindow::markerSizeShortcuts_data()
{
    QTest::addColumn<QString>("toolButton");
    QTest::addColumn<int>("before");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("after");

    QTest::newRow("] steps up") << "markerBtn" << 40 << ']' << 50;
    QTest::newRow("] stops at 500") << "markerBtn" << 495 << ']' << 500;
    QTest::newRow("[ steps down") << "markerBtn" << 40 << '[' << 30;
    QTest::newRow("[ stops at 1") << "markerBtn" << 5 << '[' << 1;
    QTest::newRow("only on the marker page") << "lassoBtn" << 40 << ']' << 40;
}

void TestMainWindow::markerSizeShortcuts()
{
    QFETCH(QString, toolButton);
    QFETCH(int, before);
    QFETCH(char, key);
    QFETCH(int, after);

    window = openWindow(samplePhoto());
    window->findChild<QPushButton *>(toolButton)->click();
    window->markerSizeBox->slider->setValue(before);
    QTest::keyClick(window->scribbleArea, key);
    QCOMPARE(window->markerSizeBox->slider->value(), after);
    // The slider and the spin box show one value, so a change by key has to reach both.
    QCOMPARE(window->markerSizeBox->spinBox->value(), after);
}

// Without an image the key must not even add an empty step to the history, so the index stays at
// 0.
void TestMainWindow::deleteClearsTheSelectionOnlyWithAnImage()
{
    window = openWindow();
    QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(window->scribbleArea->document()->undoStack()->index(), 0);

    window->loadFile(samplePhoto());
    markAt(window, QPoint(300, 200));
    QVERIFY(!window->scribbleArea->document()->maskRect().isEmpty());
    QTest::keyClick(window->scribbleArea, Qt::Key_Delete);
    QVERIFY(window->scribbleArea->document()->maskRect().isEmpty());
    // The mark is step 1 and the clearing step 2, so clearing by key can itself be undone.
    QCOMPARE(window->scribbleArea->document()->undoStack()->index(), 2);
}

// The history's files of the last step cut short: Undo changes nothing, and once it has returned
// a message says so; the step is still there to undo.
void TestMainWindow::undoThatCannotRestoreSaysSo()
{
    window = openWindow(samplePhoto());
    // The temporary files open before and after the mark are compared. Those that are new hold the
    // data of that step, and only they are emptied.
    const QHash<QString, QString> before = openTemporaryFiles();
    markAt(window, QPoint(300, 200));
    const QHash<QString, QString> after = openTemporaryFiles();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            QVERIFY(QFile::resize(it.value(), 0));
    Document *document = window->scribbleArea->document();
    // The document hands out a pointer to its live mask, so a separate copy is needed to show that
    // the failed undo left it alone.
    const QImage mask = document->mask()->copy();

    QString message;
    whenModal(window, [&message](QWidget *modal) {
        message = qobject_cast<QMessageBox *>(modal)->text();
        clickMessageButton(modal, QStringLiteral("OK"));
    });
    window->undoAct->trigger();
    QCOMPARE(*document->mask(), mask);
    // The index stays at 1: the failed step still counts as done and can be tried again.
    QCOMPARE(document->undoStack()->index(), 1);
    QVERIFY(window->undoAct->isEnabled());
    // The message appears only after trigger() has returned, so it is waited for here, unlike the
    // one in failedLoadKeepsTheDocument.
    QTRY_VERIFY(message.startsWith(QLatin1String("Undo failed:")));
}

// "Grow Selection" from its key and from its button: the mask grows into every pixel within the
// pixels of the Preferences, as one step with its default donor that Undo takes back whole;
// without a mask the controls are off, and growing by 0 makes no step.
void TestMainWindow::growSelectionIsOneMaskStep()
{
    window = openWindow(writePhoto(QStringLiteral("grow.png"), 120, 90));
    Document *document = window->scribbleArea->document();
    auto *growBtn = child<QPushButton>(window, "growBtn");
    QVERIFY(!window->growSelectionAct->isEnabled());
    QVERIFY(!growBtn->isEnabled());
    // Two neighbouring pixels make one area that grows freely. The third lies one pixel from the
    // right and bottom edges, where the growth has to be cut off.
    QImage loaded(120, 90, QImage::Format_ARGB32);
    loaded.fill(0);
    for (const QPoint &p : {QPoint(40, 30), QPoint(41, 30), QPoint(118, 88)})
        loaded.setPixel(p, maskColour);
    document->setMaskFromImage(loaded);
    QVERIFY(growBtn->isEnabled());
    // Copies of the state before growing, which the two undos below have to restore exactly.
    const QImage mask = document->mask()->copy();
    const QImage donor = document->donor()->copy();
    const QRect bounds = document->maskRect();
    const int steps = document->undoStack()->count();

    window->growSelection = 3;
    // The key and the button each grow once, so the history must gain exactly two steps.
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    growBtn->click();
    QCOMPARE(document->undoStack()->count(), steps + 2);
    // Two growths of 3 reach 6 pixels, corners included, so each pixel becomes a square: x from 40
    // - 6 = 34 to 41 + 6 = 47, y from 30 - 6 = 24 to 36. The third pixel begins at 118 - 6 = 112
    // and 88 - 6 = 82 and ends at the edges, 119 and 89. Under the mask the donor has to be empty.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            // Two growths of 3 about (40, 30), (41, 30) and (118, 88).
            const bool near = (x >= 34 && x <= 47 && y >= 24 && y <= 36) || (x >= 112 && y >= 82);
            QCOMPARE(document->mask()->pixel(x, y), near ? maskColour : 0u);
            if (near)
                QCOMPARE(document->donor()->pixel(x, y), 0u);
        }
    QCOMPARE(document->maskRect(), QRect(QPoint(34, 24), QPoint(119, 89)));
    // After growing, the donor is still the default one and not an area the user chose, and it is
    // not empty.
    QVERIFY(document->donorIsDefault());
    QVERIFY(!document->donorRect().isEmpty());

    document->undoStack()->undo();
    document->undoStack()->undo();
    QCOMPARE(*document->mask(), mask);
    QCOMPARE(*document->donor(), donor);
    QCOMPARE(document->maskRect(), bounds);
    window->growSelection = 0;
    window->growSelectionAct->trigger();
    // The two undone steps are still in the history, so its count would not show plainly whether a
    // step was added. The index would move to steps + 1 if growing by 0 made one.
    QCOMPARE(document->undoStack()->index(), steps);
}

// The two methods side by side under "Erase", by the names Preferences gives them: a click
// chooses the method, Preferences shows it, and the next window starts with it.
void TestMainWindow::fillMethodIsChosenInTheDock()
{
    window = openWindow(samplePhoto());
    auto *texture = child<QPushButton>(window, "textureMethodBtn");
    auto *structure = child<QPushButton>(window, "structureMethodBtn");
    QVERIFY(texture->isChecked());
    // The names are looked up by the method stored with each entry, so reordering the combo box
    // does not break the test.
    const QComboBox *combo = window->settingsDlg->methodCombo;
    QCOMPARE(texture->text(), combo->itemText(combo->findData(int(FillMethod::Classic))));
    QCOMPARE(structure->text(), combo->itemText(combo->findData(int(FillMethod::Structure))));
    QVERIFY(!texture->toolTip().isEmpty() && !structure->toolTip().isEmpty());

    structure->click();
    QVERIFY(window->fillMethod == FillMethod::Structure);
    QVERIFY(!texture->isChecked());
    // The tool and the modes stay as they were.
    QVERIFY(window->markerBtn->isChecked() && window->selectBtn->isChecked() &&
            window->maskBtn->isChecked());
    // Checks both directions: the dialog opens with the method chosen in the dock, and the method
    // accepted in the dialog must move the dock's button back.
    whenModal(window, [this](QWidget *) {
        QVERIFY(window->settingsDlg->selectedMethod() == FillMethod::Structure);
        window->settingsDlg->selectMethod(FillMethod::Classic);
        window->settingsDlg->accept();
    });
    window->settingsAct->trigger();
    QVERIFY(texture->isChecked());
    // Structure is chosen again because Classic is checked in the first window too; a new window
    // starting with Classic would not show that the choice was stored.
    structure->click();
    closeWindow(window);

    // init does not run between the two windows, so the second one reads what the first one
    // stored.
    window = openWindow();
    QVERIFY(window->fillMethod == FillMethod::Structure);
    QVERIFY(child<QPushButton>(window, "structureMethodBtn")->isChecked());
}

// No key sequence starts two commands.
void TestMainWindow::everyShortcutIsBoundOnce()
{
    window = openWindow(samplePhoto());
    // Maps each key sequence to the command that has it, so that a clash can name both commands.
    QHash<QKeySequence, QString> bound;
    const auto bind = [&bound](const QKeySequence &key, const QString &what) {
        // An empty sequence binds nothing. Without this return, two commands without a key would
        // be reported as a clash.
        if (key.isEmpty())
            return;
        QVERIFY2(!bound.contains(key), qPrintable(key.toString() + QStringLiteral(": ") + what +
                                                  QStringLiteral(" and ") + bound.value(key)));
        bound.insert(key, what);
    };
    // An action shown both in a menu and on a tool bar is one object and is found once, so it does
    // not clash with itself. An action can have several sequences, and each is checked.
    for (const QAction *action : window->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            bind(key, action->text());
    // A QShortcut has no text, so the object name of its parent stands for it in the message.
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>())
        bind(shortcut->key(), shortcut->parent()->objectName());
    // A known shortcut must be among those collected, which shows that the search did not come
    // back empty.
    QVERIFY(bound.contains(QKeySequence(Qt::CTRL | Qt::Key_G)));
}

// An empty "opened" means that the drop must change nothing. Of several files only the first is
// opened.
void TestMainWindow::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("opened");

    const QString first = writePhoto(QStringLiteral("first.png"), 40, 30);
    const QString second = writePhoto(QStringLiteral("second.png"), 40, 30);
    const QString third = writePhoto(QStringLiteral("third.png"), 40, 30);
    QTest::newRow("text without a URL") << QList<QUrl>() << QString();
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.jpg"))}
                                 << QString();
    QTest::newRow("three files") << QList<QUrl>{QUrl::fromLocalFile(first),
                                                QUrl::fromLocalFile(second),
                                                QUrl::fromLocalFile(third)}
                                 << first;
}

void TestMainWindow::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, opened);

    window = openWindow();
    const QString startPath = window->windowFilePath();
    QMimeData data;
    data.setText(QStringLiteral("dropped text"));
    data.setUrls(urls);

    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // The drag is accepted in every row, even with plain text or a web address. Whether there is
    // something to open is decided only at the drop.
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);

    if (opened.isEmpty()) {
        QVERIFY(!window->scribbleArea->document()->image());
        QCOMPARE(window->windowFilePath(), startPath);
    } else {
        QVERIFY(window->scribbleArea->document()->image());
        // The window keeps the canonical path. The written path can lead through a symbolic link,
        // as temporary folders do on some systems, so it is resolved before comparing.
        QCOMPARE(window->windowFilePath(), QFileInfo(opened).canonicalFilePath());
    }
}

// A step is 0.12 and the factor stays within 0.125 and 8 for a photo of this size: 7.95 + 0.12 =
// 8.07 becomes 8, and 0.2 - 0.12 = 0.08 becomes 0.125. At a limit the command leading further is
// off, and at 1.0 Normal Size is off.
void TestMainWindow::zoomCommands_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("zoomInEnabled");
    QTest::addColumn<bool>("zoomOutEnabled");
    QTest::addColumn<bool>("normalEnabled");

    QTest::newRow("zoom in to the limit") << 7.95f << "zoomIn" << 8.0f << false << true << true;
    QTest::newRow("zoom in") << 1.0f << "zoomIn" << 1.12f << true << true << true;
    QTest::newRow("zoom out to the limit") << 0.2f << "zoomOut" << 0.125f << true << false << true;
    QTest::newRow("normal view") << 2.5f << "normalSize" << 1.0f << true << true << false;
}

void TestMainWindow::zoomCommands()
{
    QFETCH(float, start);
    QFETCH(QString, command);
    QFETCH(float, expected);
    QFETCH(bool, zoomInEnabled);
    QFETCH(bool, zoomOutEnabled);
    QFETCH(bool, normalEnabled);

    window = openWindow(samplePhoto());
    ScribbleArea *area = window->scribbleArea;
    area->setZoomFactor(start);
    const QMap<QString, QAction *> actions = {{"zoomIn", window->zoomInAct},
                                              {"zoomOut", window->zoomOutAct},
                                              {"normalSize", window->normalSizeAct}};
    actions.value(command)->trigger();

    // QCOMPARE compares floats with a small tolerance, so the rounding of 1.0 + 0.12 does not
    // matter.
    QCOMPARE(area->zoomFactor(), expected);
    QCOMPARE(window->zoomInAct->isEnabled(), zoomInEnabled);
    QCOMPARE(window->zoomOutAct->isEnabled(), zoomOutEnabled);
    QCOMPARE(window->normalSizeAct->isEnabled(), normalEnabled);

    // The commands centre the view, as far as the scroll range allows.
    auto *scrollArea = qobject_cast<QScrollArea *>(window->centralWidget());
    const QWidget *viewport = scrollArea->viewport();
    const QScrollBar *horizontal = scrollArea->horizontalScrollBar();
    const QScrollBar *vertical = scrollArea->verticalScrollBar();
    // Half the area minus half the viewport, kept within the scroll range. At factor 8 the sample
    // is 4800 wide; with a viewport of 800 that gives 4799 / 2 - 400 = 1999. An area smaller than
    // the viewport has a range of 0 and stays at 0.
    QCOMPARE(horizontal->value(),
             qBound(horizontal->minimum(), (area->width() - 1) / 2 - viewport->width() / 2,
                    horizontal->maximum()));
    QCOMPARE(vertical->value(),
             qBound(vertical->minimum(), (area->height() - 1) / 2 - viewport->height() / 2,
                    vertical->maximum()));
    // Only the row that ends at 8.0 gets here. It makes sure that in one case there was really
    // something to scroll.
    if (expected > 2.0f)
        QVERIFY(horizontal->value() > 0);
}

void TestMainWindow::zoomToFit_data()
{
    QTest::addColumn<QSize>("photo");

    QTest::newRow("small photo is enlarged up to the limit") << QSize(10, 10);
    QTest::newRow("wide photo") << QSize(3000, 500);
    QTest::newRow("tall photo") << QSize(300, 2000);
}

void TestMainWindow::zoomToFit()
{
    QFETCH(QSize, photo);

    window = openWindow(writePhoto(QStringLiteral("fit.png"), photo.width(), photo.height()));
    ScribbleArea *area = window->scribbleArea;
    // Opening a photo already fits it, so the factor is moved away first and the action has to do
    // the work itself.
    area->setZoomFactor(1.0f);
    window->zoomToFitAct->trigger();

    auto *scrollArea = qobject_cast<QScrollArea *>(window->centralWidget());
    // This is the viewport without scroll bars. At factor 1.0 the large photos show them, and the
    // current viewport would be too small by their width.
    const QSize viewport = scrollArea->maximumViewportSize();
    // The tighter side decides. In a viewport of 900 x 600, a photo of 3000 x 500 gives 0.3 and
    // 1.2, so 0.3 is used; one of 10 x 10 gives 60, which the comparison below caps at 8.
    const float fit =
        qMin(float(viewport.width()) / photo.width(), float(viewport.height()) / photo.height());
    QCOMPARE(area->zoomFactor(), qMin(fit, 8.0f));
    // The photo fits without scroll bars.
    QVERIFY(int(photo.width() * area->zoomFactor()) <= viewport.width());
    QVERIFY(int(photo.height() * area->zoomFactor()) <= viewport.height());
    QCOMPARE(scrollArea->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scrollArea->verticalScrollBar()->maximum(), 0);
}

void TestMainWindow::wheelKeepsThePixelUnderThePointer()
{
    window = openWindow(samplePhoto());
    ScribbleArea *area = window->scribbleArea;
    area->setZoomFactor(2.0f);
    // The pointer is fixed at the middle of the central widget, but the area moves under it when
    // the view scrolls. Its position within the area therefore goes through global coordinates,
    // and is worked out again after the zoom.
    const QPoint pointer = area->mapFromGlobal(
        window->centralWidget()->mapToGlobal(window->centralWidget()->rect().center()));
    const QPoint pixel = area->mapToImage(pointer);

    // An angle of 120 is one notch of a usual wheel, turned away from the user, and zooms in by
    // one step of 0.12.
    QWheelEvent wheel(pointer, area->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);

    QCOMPARE(area->zoomFactor(), 2.12f);
    const QPoint after = area->mapFromGlobal(
        window->centralWidget()->mapToGlobal(window->centralWidget()->rect().center()));
    QCOMPARE(area->mapToImage(after), pixel);
}

// With a photo this wide the lower limit is the fit, not 0.125. From 0.2 a step ends at 0.08,
// still above the fit; from 0.125 it would end at 0.005 and stops at the fit.
void TestMainWindow::zoomFloorOfALargePhoto_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("toFit");

    // 16000 pixels wide fits into the window's viewport only at about 0.06.
    QTest::newRow("zoom to fit") << 1.0f << "zoomToFit" << true;
    QTest::newRow("zoom out above the fit") << 0.2f << "zoomOut" << false;
    QTest::newRow("zoom out from 0.125 to the fit") << 0.125f << "zoomOut" << true;
    QTest::newRow("wheel from 0.125 to the fit") << 0.125f << "wheel" << true;
}

void TestMainWindow::zoomFloorOfALargePhoto()
{
    QFETCH(float, start);
    QFETCH(QString, command);
    QFETCH(bool, toFit);

    const QSize photo(16000, 300);
    window = openWindow(writePhoto(QStringLiteral("wide.png"), photo.width(), photo.height()));
    ScribbleArea *area = window->scribbleArea;
    const QSize viewport =
        qobject_cast<QScrollArea *>(window->centralWidget())->maximumViewportSize();
    // The photo is only 300 high, so the width alone decides the fit.
    const float fit = float(viewport.width()) / photo.width();
    // The test makes sense only if the fit lies below the usual minimum. A viewport of 2000 pixels
    // or more would break this condition.
    QVERIFY(fit < ImageViewer::minZoom);
    // Opening fits the photo.
    QCOMPARE(area->zoomFactor(), fit);
    area->setZoomFactor(start);
    // This holds at 0.125 too, where an ordinary photo could not be zoomed out any further.
    QVERIFY(window->zoomOutAct->isEnabled());

    if (command == QLatin1String("wheel")) {
        // At 0.125 the photo is 2000 pixels wide and reaches beyond the viewport, so the pointer
        // is placed in the middle of the part that can be seen.
        const QPoint pointer = area->visibleRegion().boundingRect().center();
        QWheelEvent wheel(pointer, area->mapToGlobal(pointer), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    } else {
        (command == QLatin1String("zoomOut") ? window->zoomOutAct : window->zoomToFitAct)
            ->trigger();
    }

    QCOMPARE(area->zoomFactor(), toFit ? fit : float(double(start) - 0.12));
    // Zoom Out goes off only once the fit is reached; at 0.08 there is still room below.
    QCOMPARE(window->zoomOutAct->isEnabled(), !toFit);
    QVERIFY(window->zoomInAct->isEnabled());
    QVERIFY(window->normalSizeAct->isEnabled());
    if (toFit)
        QVERIFY(int(photo.width() * area->zoomFactor()) <= viewport.width());
}

// The window closes only if the changes are discarded or really saved. Cancelling Save As after
// "Yes" counts as cancelling the close.
void TestMainWindow::closeWithUnsavedChanges_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveTheFile");
    QTest::addColumn<bool>("closes");

    QTest::newRow("no: discard") << "No" << false << true;
    QTest::newRow("cancel: stay") << "Cancel" << false << false;
    QTest::newRow("yes, then cancel Save As: stay") << "Yes" << false << false;
    QTest::newRow("yes and save") << "Yes" << true << true;
}

void TestMainWindow::closeWithUnsavedChanges()
{
    QFETCH(QString, answer);
    QFETCH(bool, saveTheFile);
    QFETCH(bool, closes);

    window = openWindow(samplePhoto());
    // A completed fill is what marks the document modified.
    window->setWindowModified(true);
    // A value chosen so that the last check can recognise it in the settings.
    window->markerSizeBox->slider->setValue(77);
    const QString target = QDir::temp().filePath(QStringLiteral("saved-on-close.png"));
    // A file left by an earlier run would make the check for a saved file pass without any saving.
    QFile::remove(target);

    QString question;
    whenModal(window, [&](QWidget *modal) {
        question = qobject_cast<QMessageBox *>(modal)->text();
        if (answer == QLatin1String("Yes")) {
            // Registered before "Yes" is clicked, since that click leads on to the Save As dialog,
            // which has to find its answer waiting. The other answers open no second dialog, so
            // nothing is registered for them.
            whenModal(window, [&](QWidget *fileDialog) {
                if (saveTheFile)
                    acceptFileDialog(fileDialog, target, QStringLiteral("PNG images (*.png)"));
                else
                    qobject_cast<QDialog *>(fileDialog)->reject();
            });
        }
        clickMessageButton(modal, answer);
    });
    // Closing can destroy the window. The guard then turns null, so it can be asked afterwards
    // without touching a deleted object.
    QPointer<MainWindow> guard(window);
    window->close();
    // Lets pending events run, a delayed deletion of the window among them, before its state is
    // read.
    QTest::qWait(50);

    QCOMPARE(question, QStringLiteral("The image has been modified.\nDo you want to save your "
                                      "changes?"));
    // Closed means either destroyed or merely hidden; both are accepted.
    QCOMPARE(guard.isNull() || !guard->isVisible(), closes);
    QCOMPARE(QFile::exists(target), saveTheFile);
    // The settings are stored first, whatever the answer.
    QCOMPARE(QSettings().value(QStringLiteral("Settings/MarkerSize")).toInt(), 77);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
