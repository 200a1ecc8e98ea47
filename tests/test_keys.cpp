// The keys of the window and how the view moves: every action's key triggers it and no key is
// taken twice, Save writes the opened file after one question, the recent files, the key that
// shows the original while held, and panning with Space + drag and with a touchpad.
#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "app/recentfiles.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

using namespace TestWindow;

namespace {

QScrollArea *scrollAreaOf(MainWindow *window)
{
    return qobject_cast<QScrollArea *>(window->centralWidget());
}

QPoint scrollPosition(MainWindow *window)
{
    QScrollArea *area = scrollAreaOf(window);
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The entries of the recent-files menu that name files, and their paths.
QList<QAction *> recentActions(MainWindow *window)
{
    QList<QAction *> entries;
    for (QAction *action : qobject_cast<QMenu *>(window->recentFiles->parent())->actions())
        if (!action->statusTip().isEmpty())
            entries << action;
    return entries;
}

QStringList recentEntries(MainWindow *window)
{
    QStringList paths;
    for (QAction *action : recentActions(window))
        paths << action->statusTip();
    return paths;
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noKeyIsTakenTwice();
    void zoomKeys_data();
    void zoomKeys();
    void toolKeys_data();
    void toolKeys();
    void saveAsProposesTheCurrentFile();
    void saveAsksOncePerPhoto_data();
    void saveAsksOncePerPhoto();
    void saveAfterSaveAsAsksNothing();
    void recentFilesKeepTheLastTen();
    void missingRecentFileLeavesTheList();
    void originalShowsWhileTheKeyIsHeld();
    void spaceDragPans_data();
    void spaceDragPans();
    void touchpadPansAndWheelZooms_data();
    void touchpadPansAndWheelZooms();

private:
    QPointer<MainWindow> window;
};

void TestKeys::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestKeys::init()
{
    QSettings().clear();
}

void TestKeys::cleanup()
{
    if (window)
        closeWindow(window);
}

// Every key of an action or a shortcut of the window is taken once: none hides another.
void TestKeys::noKeyIsTakenTwice()
{
    window = openWindow(samplePhoto());
    QMap<QString, QString> owners;
    const auto take = [&owners](const QKeySequence &key, const QString &owner) {
        const QString text = key.toString();
        QVERIFY2(
            !owners.contains(text),
            qPrintable(
                QStringLiteral("%1 belongs to %2 and %3").arg(text, owners.value(text), owner)));
        owners.insert(text, owner);
    };
    for (QAction *action : window->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            take(key, action->text());
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        take(shortcut->key(), QLatin1String(shortcut->parent()->metaObject()->className()));
    // The keys a user of other editors expects.
    for (const char *key : {"Ctrl+S", "Ctrl+Shift+S", "Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+1", "M",
                            "L", "P", "W", "G", "O"})
        QVERIFY2(owners.contains(QLatin1String(key)), key);
    QCOMPARE(owners.value(QStringLiteral("Ctrl+S")), window->saveAct->text());
    QCOMPARE(owners.value(QStringLiteral("Ctrl+Shift+S")), window->saveAsAct->text());
}

void TestKeys::zoomKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("expected"); // 0 for the scale that fits the photo

    QTest::newRow("Ctrl++ zooms in") << QKeySequence(QStringLiteral("Ctrl++")) << 1.0f << 1.12f;
    QTest::newRow("Ctrl+= zooms in") << QKeySequence(QStringLiteral("Ctrl+=")) << 1.0f << 1.12f;
    QTest::newRow("Ctrl+- zooms out") << QKeySequence(QStringLiteral("Ctrl+-")) << 1.0f << 0.88f;
    QTest::newRow("Ctrl+1 shows 100 %") << QKeySequence(QStringLiteral("Ctrl+1")) << 0.5f << 1.0f;
    QTest::newRow("Ctrl+0 fits") << QKeySequence(QStringLiteral("Ctrl+0")) << 1.0f << 0.0f;
}

void TestKeys::zoomKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(float, start);
    QFETCH(float, expected);

    window = openWindow(samplePhoto());
    ScribbleArea *area = window->scribbleArea;
    const float fit = area->zoomFactor(); // opening fits the photo
    area->setZoomFactor(start);
    QTest::keySequence(area, key);
    QCOMPARE(area->zoomFactor(), expected == 0.0f ? fit : expected);
}

void TestKeys::toolKeys_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");

    QTest::newRow("M: marker") << 'M' << "markerBtn" << 0;
    QTest::newRow("L: lasso") << 'L' << "lassoBtn" << 1;
    QTest::newRow("P: polygonal lasso") << 'P' << "polygonalLassoBtn" << 2;
    QTest::newRow("W: magic wand") << 'W' << "magicWandBtn" << 3;
    QTest::newRow("G: guide lines") << 'G' << "lineBtn" << 4;
    QTest::newRow("O: object") << 'O' << "objectBtn" << 5;
}

// A tool's key chooses it as its button does, tells so in the button's tool tip, and leaves
// the focus where it was.
void TestKeys::toolKeys()
{
    QFETCH(char, key);
    QFETCH(QString, button);
    QFETCH(int, page);

    window = openWindow();
    QTest::keyClick(window->scribbleArea, key);
    QCOMPARE(window->toolPages->currentIndex(), 0); // no photo, no tools

    window->loadFile(samplePhoto());
    // Start from another tool, so that the key has something to change.
    (page == 4 ? window->markerBtn : child<QPushButton>(window, "lineBtn"))->click();
    window->scribbleArea->setFocus();
    QTest::keyClick(window->scribbleArea, key);
    auto *toolButton = child<QPushButton>(window, qPrintable(button));
    QVERIFY(toolButton->isChecked());
    QCOMPARE(window->toolPages->currentIndex(), page);
    QVERIFY2(toolButton->toolTip().endsWith(QStringLiteral(" (%1)").arg(QLatin1Char(key))),
             qPrintable(toolButton->toolTip()));
    QCOMPARE(QApplication::focusWidget(), window->scribbleArea);
}

void TestKeys::saveAsProposesTheCurrentFile()
{
    const QString photo = writePhoto(QStringLiteral("proposed.png"), 60, 40);
    window = openWindow(photo);
    QString proposed;
    bool asked = false;
    whenModal(window, [&](QWidget *modal) {
        asked = true;
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        proposed = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    QTest::keySequence(window->scribbleArea, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QTRY_VERIFY(asked);
    QCOMPARE(QFileInfo(proposed).canonicalFilePath(), QFileInfo(photo).canonicalFilePath());
}

void TestKeys::saveAsksOncePerPhoto_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");

    QTest::newRow("PNG, replaced") << "once.png"
                                   << "Replace";
    // A JPEG goes through the quality dialog, as with Save As.
    QTest::newRow("JPEG, replaced") << "once.jpg"
                                    << "Replace";
    QTest::newRow("cancelled") << "kept.png"
                               << "Cancel";
}

// Ctrl+S writes over the opened file after the user agreed once; cancelled, the file is as it
// was and the next Save asks again.
void TestKeys::saveAsksOncePerPhoto()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);

    const QString photo = QDir::temp().filePath(name);
    QVERIFY(QImage(writePhoto(QStringLiteral("source.png"), 60, 40)).save(photo));
    window = openWindow(photo);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    int questions = 0;
    const auto answerQuestion = [&] {
        whenModal(window, [&, answer](QWidget *modal) {
            ++questions;
            clickMessageButton(modal, answer);
            if (jpeg && answer == QLatin1String("Replace"))
                whenModal(window, [](QWidget *quality) {
                    QVERIFY(!qobject_cast<QMessageBox *>(quality));
                    static_cast<QDialog *>(quality)->accept();
                });
        });
    };

    // Marks on the file show whether Save wrote it.
    overwrite(photo, "not written");
    answerQuestion();
    QTest::keySequence(window->scribbleArea, QKeySequence::Save);
    QTRY_COMPARE(questions, 1);
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(readAll(photo), QByteArray("not written"));
        answerQuestion();
        window->saveAct->trigger();
        QTRY_COMPARE(questions, 2);
        QCOMPARE(readAll(photo), QByteArray("not written"));
        return;
    }
    QTRY_COMPARE(QImage(photo).size(), QSize(60, 40));
    QCOMPARE(window->statusBar()->currentMessage(), window->tr("File saved"));

    // No second question for the same photo, and no dialog at all for a PNG.
    overwrite(photo, "not written");
    if (jpeg)
        whenModal(window, [](QWidget *quality) { static_cast<QDialog *>(quality)->accept(); });
    window->saveAct->trigger();
    QTRY_COMPARE(QImage(photo).size(), QSize(60, 40));
    QCOMPARE(questions, 1);
}

// A file the user named in Save As is the user's own: Save writes over it without a question.
void TestKeys::saveAfterSaveAsAsksNothing()
{
    window = openWindow(writePhoto(QStringLiteral("first.png"), 60, 40));
    const QString copy = QDir::temp().filePath(QStringLiteral("copy.png"));
    QFile::remove(copy);
    whenModal(window, [copy](QWidget *modal) { acceptFileDialog(modal, copy); });
    QVERIFY(QMetaObject::invokeMethod(window, "saveAs"));
    QTRY_COMPARE(QImage(copy).size(), QSize(60, 40));

    overwrite(copy, "not written");
    bool asked = false;
    whenModal(window, [&asked](QWidget *modal) {
        asked = true;
        static_cast<QDialog *>(modal)->reject();
    });
    window->saveAct->trigger();
    QCOMPARE(QImage(copy).size(), QSize(60, 40));
    QVERIFY(!asked);
}

void TestKeys::recentFilesKeepTheLastTen()
{
    window = openWindow();
    QStringList photos;
    for (int i = 0; i < 12; ++i) {
        photos << QFileInfo(writePhoto(QStringLiteral("recent-%1.png").arg(i), 20, 20))
                      .canonicalFilePath();
        window->loadFile(photos.last());
    }
    // Opening one again puts it first, once.
    window->loadFile(photos.at(5));
    QStringList expected = {photos.at(5)};
    for (int i = 11; i >= 2; --i)
        if (i != 5)
            expected << photos.at(i);
    QCOMPARE(expected.size(), RecentFiles::MaxFiles);
    QCOMPARE(window->recentFiles->files(), expected);
    QCOMPARE(recentEntries(window), expected);

    // The list is in the settings: another window, as after the next start, shows it too.
    closeWindow(window);
    window = openWindow();
    QCOMPARE(recentEntries(window), expected);

    // An entry opens its file.
    recentActions(window).at(1)->trigger();
    QCOMPARE(window->windowFilePath(), expected.at(1));
}

// A file that is gone when it is picked leaves the list, with a message, and the window keeps
// the photo it shows.
void TestKeys::missingRecentFileLeavesTheList()
{
    const QString kept = writePhoto(QStringLiteral("kept.png"), 20, 20);
    const QString gone = writePhoto(QStringLiteral("gone.png"), 30, 20);
    window = openWindow(gone);
    window->loadFile(kept);
    const QString gonePath = window->recentFiles->files().value(1);
    QVERIFY(QFile::remove(gone));
    QString message;
    whenModal(window, [&message](QWidget *modal) {
        message = qobject_cast<QMessageBox *>(modal)->text();
        static_cast<QDialog *>(modal)->accept();
    });
    recentActions(window).at(1)->trigger();
    QCOMPARE(QFileInfo(gonePath).fileName(), QStringLiteral("gone.png"));
    QVERIFY2(message.contains(QStringLiteral("gone.png")), qPrintable(message));
    QCOMPARE(recentEntries(window), QStringList(QFileInfo(kept).canonicalFilePath()));
    QCOMPARE(window->windowFilePath(), QFileInfo(kept).canonicalFilePath());
}

// Held down, V shows the photo as opened, through the repeats of a held key; let go, the edit
// comes back. The button's tool tip says so.
void TestKeys::originalShowsWhileTheKeyIsHeld()
{
    window = openWindow();
    QTest::keyPress(window->scribbleArea, Qt::Key_V);
    QVERIFY(!window->scribbleArea->viewsOriginal()); // nothing to show without a photo
    QTest::keyRelease(window->scribbleArea, Qt::Key_V);

    window->loadFile(samplePhoto());
    QVERIFY(window->viewOriginalButton->toolTip().contains(QLatin1String(" V ")));
    // Whichever widget has the focus.
    window->markerBtn->setFocus();
    QTest::keyPress(window->markerBtn, Qt::Key_V);
    QVERIFY(window->scribbleArea->viewsOriginal());
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window->markerBtn, &release);
        QVERIFY(window->scribbleArea->viewsOriginal());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window->markerBtn, &press);
    }
    QTest::keyRelease(window->markerBtn, Qt::Key_V);
    QVERIFY(!window->scribbleArea->viewsOriginal());
}

void TestKeys::spaceDragPans_data()
{
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("pointerOverPhoto");
    QTest::addColumn<bool>("pans");

    QTest::newRow("Space + drag pans") << true << true << true;
    QTest::newRow("a drag alone paints") << false << true << false;
    // Over the dock, Space is the buttons' key and the drag that follows paints.
    QTest::newRow("Space away from the photo") << true << false << false;
}

void TestKeys::spaceDragPans()
{
    QFETCH(bool, space);
    QFETCH(bool, pointerOverPhoto);
    QFETCH(bool, pans);

    window = openWindow(writePhoto(QStringLiteral("wide.png"), 3000, 2000));
    ScribbleArea *area = window->scribbleArea;
    Document *document = area->document();
    area->setZoomFactor(1.0f);
    QWidget *viewport = scrollAreaOf(window)->viewport();
    scrollAreaOf(window)->horizontalScrollBar()->setValue(1000);
    scrollAreaOf(window)->verticalScrollBar()->setValue(800);
    const QPoint before = scrollPosition(window);
    QCursor::setPos(pointerOverPhoto ? viewport->mapToGlobal(viewport->rect().center())
                                     : window->toolsDock->mapToGlobal(QPoint(5, 5)));
    area->setFocus();

    if (space)
        QTest::keyPress(area, Qt::Key_Space);
    // The pointer moves over the viewport; the canvas below it moves with the view.
    const QPoint from = viewport->rect().center();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, area->mapFrom(viewport, from));
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, area->mapFrom(viewport, from - step * QPoint(10, 5)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier,
                        area->mapFrom(viewport, from - QPoint(40, 20)));
    if (space)
        QTest::keyRelease(area, Qt::Key_Space);

    if (pans) {
        // The picture follows the pointer, and nothing is painted or recorded.
        QCOMPARE(scrollPosition(window), before + QPoint(40, 20));
        QVERIFY(document->maskRect().isEmpty());
        QCOMPARE(document->undoStack()->count(), 0);
    } else {
        QCOMPARE(scrollPosition(window), before);
        QVERIFY(!document->maskRect().isEmpty());
    }
    // After the pan the marker paints again.
    clickAt(window, QPoint(100, 100));
    QVERIFY(!document->maskRect().isEmpty());
}

void TestKeys::touchpadPansAndWheelZooms_data()
{
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QPoint>("scrolled"); // (0, 0): the wheel zooms instead

    const int none = Qt::NoModifier;
    const int noPhase = Qt::NoScrollPhase;
    QTest::newRow("touchpad with pixels")
        << QPoint(-12, -30) << QPoint(-24, -60) << none << int(Qt::ScrollUpdate) << QPoint(12, 30);
    QTest::newRow("touchpad in small steps")
        << QPoint() << QPoint(0, -36) << none << noPhase << QPoint(0, 18);
    QTest::newRow("touchpad sideways")
        << QPoint() << QPoint(-120, 0) << none << noPhase << QPoint(60, 0);
    QTest::newRow("wheel notch zooms") << QPoint() << QPoint(0, 120) << none << noPhase << QPoint();
    QTest::newRow("Ctrl + touchpad zooms")
        << QPoint(0, 30) << QPoint(0, 60) << int(Qt::ControlModifier) << int(Qt::ScrollUpdate)
        << QPoint();
}

void TestKeys::touchpadPansAndWheelZooms()
{
    QFETCH(QPoint, pixels);
    QFETCH(QPoint, angle);
    QFETCH(int, modifiers);
    QFETCH(int, phase);
    QFETCH(QPoint, scrolled);

    window = openWindow(writePhoto(QStringLiteral("wide.png"), 3000, 2000));
    ScribbleArea *area = window->scribbleArea;
    area->setZoomFactor(1.0f);
    scrollAreaOf(window)->horizontalScrollBar()->setValue(1000);
    scrollAreaOf(window)->verticalScrollBar()->setValue(800);
    const QPoint before = scrollPosition(window);
    const QPoint pointer = area->mapFrom(scrollAreaOf(window)->viewport(),
                                         scrollAreaOf(window)->viewport()->rect().center());

    QWheelEvent wheel(pointer, area->mapToGlobal(pointer), pixels, angle, Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::ScrollPhase(phase), false);
    QApplication::sendEvent(area, &wheel);

    if (scrolled.isNull()) {
        QVERIFY(area->zoomFactor() > 1.0f);
    } else {
        QCOMPARE(area->zoomFactor(), 1.0f);
        QCOMPARE(scrollPosition(window), before + scrolled);
    }
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
