/*
 * Operates a real main window the way a user does: it opens a photo, drags a marker stroke, clicks
 * the button and compares the document with a snapshot taken beforehand. The window's
 * pendingImageChange flag tells the tests that a fill is under way. It is cleared on the GUI
 * thread, so a test has to keep the event loop turning while it waits. Settings and collected
 * debug lines are emptied before each test, and the window is closed after it; only the message
 * handler stays installed for the whole run.
 */
#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "addressspacecap.h"
#include "threadstarvation.h"
#include "app/sliderspinbox.h"
#include "app/vantifythread.h"

#include <QMutex>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

using namespace TestWindow;

// "Erase" from the window: the fill on its worker thread behind the progress dialog, Cancel,
// the undo step, the debug line, and closing the window while a fill runs.
class TestFillWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eraseIsOneUndoStep_data();
    void eraseIsOneUndoStep();
    void cancelLeavesEverythingAsItWas();
    void lateCancelAgreesWithTheWorker();
    void canvasPaintsTheUntouchedImageWhileFilling();
    void debugLine_data();
    void debugLine();
    void closingWhileFilling_data();
    void closingWhileFilling();
    void outOfMemoryIsReported_data();
    void outOfMemoryIsReported();

private:
    // The state that a fill changes and that its undo step must bring back.
    struct Document {
        QImage image;
        QImage mask;
        QImage donor;
        QVector<QLine> lines;
        QRect maskRect;
        // Position in the undo stack. compareDocument leaves it out, so a test that cares about it
        // compares it itself.
        int history;
    };
    Document snapshot() const;
    void compareDocument(const Document &expected) const;
    // A photo (the sample unless named) with an object marked by a marker stroke.
    void openMarkedPhoto(const QString &photo = QString());
    void waitForTheFill() const;
    QPushButton *cancelButton() const;

    // Becomes null when the window is deleted, which cleanup() and closingWhileFilling() rely on.
    QPointer<MainWindow> window;
};

namespace {

// Guards debugLines, which the worker thread appends to and the GUI thread empties.
QMutex debugLinesMutex;
QStringList debugLines;
QtMessageHandler otherMessages = nullptr;

// The debug line comes from the worker thread.
void collectDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Everything but the timing line goes on to the previous handler, so warnings and the test's
    // own output still appear.
    if (type != QtDebugMsg || !message.startsWith(QLatin1String("vantify took"))) {
        otherMessages(type, context, message);
        return;
    }
    QMutexLocker locker(&debugLinesMutex);
    debugLines << message;
}

QStringList takeDebugLines()
{
    QMutexLocker locker(&debugLinesMutex);
    QStringList lines;
    // Swapping with an empty list hands over the lines and clears the store in one step under the
    // lock; init() uses this to drop what an earlier test left behind.
    lines.swap(debugLines);
    return lines;
}

} // namespace

void TestFillWindow::initTestCase()
{
    // A default-constructed QSettings takes its location from these two names, so they must be set
    // before init() first uses one.
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    otherMessages = qInstallMessageHandler(collectDebugLines);
}

void TestFillWindow::cleanupTestCase()
{
    qInstallMessageHandler(otherMessages);
}

void TestFillWindow::init()
{
    // Without this, the Debug switch that debugLine() stores would carry over into later tests.
    QSettings().clear();
    takeDebugLines();
}

void TestFillWindow::cleanup()
{
    // The window is already gone when the test itself closed or deleted it.
    if (window)
        closeWindow(window);
}

TestFillWindow::Document TestFillWindow::snapshot() const
{
    ScribbleArea *area = window->scribbleArea;
    // copy() makes deep copies, so nothing painted into the document's own images later can reach
    // the snapshot.
    return {area->document()->image()->copy(), area->document()->mask()->copy(),
            area->document()->donor()->copy(), area->document()->lines(),
            area->document()->maskRect(),      area->document()->undoStack()->index()};
}

void TestFillWindow::compareDocument(const Document &expected) const
{
    ScribbleArea *area = window->scribbleArea;
    // A failed check leaves only this function: the calling test runs on, with the failure
    // recorded.
    QVERIFY(*area->document()->image() == expected.image);
    QVERIFY(*area->document()->mask() == expected.mask);
    QVERIFY(*area->document()->donor() == expected.donor);
    QCOMPARE(area->document()->lines(), expected.lines);
    QCOMPARE(area->document()->maskRect(), expected.maskRect);
}

void TestFillWindow::openMarkedPhoto(const QString &photo)
{
    window = openWindow(photo.isEmpty() ? samplePhoto() : photo);
    window->markerSizeBox->slider->setValue(40);
    child<QPushButton>(window, "markerBtn")->click();
    dragAt(window, QPoint(250, 150), QPoint(350, 250));
    QVERIFY(!window->scribbleArea->document()->maskRect().isEmpty());
}

void TestFillWindow::waitForTheFill() const
{
    // Spins the event loop and returns as soon as the flag clears; the two minutes are only an
    // upper limit. The two checks after it do not wait, so the window has to hide the dialog and
    // see its thread finished before it clears the flag.
    QTRY_VERIFY_WITH_TIMEOUT(!window->pendingImageChange, 120000);
    QVERIFY(!window->progressDialog->isVisible());
    QVERIFY(window->vantifyThread->isFinished());
}

QPushButton *TestFillWindow::cancelButton() const
{
    // QProgressDialog has no getter for its button, hence the search among its children.
    return window->progressDialog->findChild<QPushButton *>();
}

void TestFillWindow::eraseIsOneUndoStep_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("method");
    QTest::newRow("opaque photo") << false << "classic";
    // Either method makes the hole opaque and keeps the transparency outside it; Undo gives the
    // hole's back.
    QTest::newRow("photo with transparent pixels, classic") << true << "classic";
    QTest::newRow("photo with transparent pixels, structure") << true << "structure";
}

void TestFillWindow::eraseIsOneUndoStep()
{
    QFETCH(bool, transparent);
    QFETCH(QString, method);
    QString photo;
    // Declared outside the block because the folder is deleted together with this object, and the
    // photo in it must outlast the block.
    QTemporaryDir folder;
    if (transparent) {
        QImage pixels = QImage(samplePhoto()).convertToFormat(QImage::Format_ARGB32);
        // Every third row becomes half transparent: an alpha of 255 masked with 0x80 leaves 128.
        // The other rows stay opaque, so the photo has both kinds of pixel inside and outside the
        // hole.
        for (int y = 0; y < pixels.height(); y += 3)
            for (int x = 0; x < pixels.width(); ++x)
                pixels.setPixel(x, y, pixels.pixel(x, y) & 0x80FFFFFFu);
        photo = folder.filePath(QStringLiteral("transparent.png"));
        QVERIFY(pixels.save(photo));
    }
    openMarkedPhoto(photo);
    QVERIFY(fillMethodNamed(method, window->fillMethod));
    // Crosses the marker stroke at its middle, (300, 200). It is drawn before the snapshot, so
    // Undo has to bring the guide line back too.
    drawLine(window, QPoint(200, 300), QPoint(400, 100));
    const Document before = snapshot();
    QVERIFY(!before.lines.isEmpty());

    QList<int> shown;
    // Connected before the click, so that the first value is recorded as well.
    connect(window->progressDialog->findChild<QProgressBar *>(), &QProgressBar::valueChanged,
            window, [&shown](int value) { shown << value; });
    child<QPushButton>(window, "vantifyBtn")->click();

    QProgressDialog *dialog = window->progressDialog;
    // No events are processed between the click and these checks, so the dialog has to be up when
    // the click returns, not after QProgressDialog's usual delay.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->labelText(), QStringLiteral("Vantifying..."));
    QCOMPARE(cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->minimum(), 0);
    QCOMPARE(dialog->maximum(), 100);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    waitForTheFill();

    ScribbleArea *area = window->scribbleArea;
    QVERIFY(!shown.isEmpty());
    // A reset QProgressBar stands at -1, one below its minimum of 0. The maximum of 100 must not
    // be reported, since by default a QProgressDialog resets itself on reaching it.
    for (int value : qAsConst(shown))
        QVERIFY(value >= -1 && value < 100);
    // The new image, the emptied mask and the removed lines together make up a single undo step.
    QCOMPARE(area->document()->undoStack()->index(), before.history + 1);
    QVERIFY(window->isWindowModified());
    QVERIFY(area->document()->maskRect().isEmpty());
    QVERIFY(area->document()->lines().isEmpty());
    QVERIFY(!child<QPushButton>(window, "vantifyBtn")->isEnabled());
    // Only masked pixels change, and they become opaque.
    const QImage filled = area->document()->image()->copy();
    QVERIFY(filled != before.image);
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            const bool masked = before.mask.pixel(x, y) != 0;
            // Inside the mask only the alpha is checked, outside it the whole pixel. In row 3 of
            // the transparent photo, a masked pixel must end at alpha 255 while its neighbour
            // outside the mask keeps 128.
            if (masked ? qAlpha(filled.pixel(x, y)) != 255
                       : filled.pixel(x, y) != before.image.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(masked ? QStringLiteral("in the mask is not opaque")
                                                 : QStringLiteral("outside the mask changed"))));
        }
    }

    window->undoAct->trigger();
    compareDocument(before);
    QVERIFY(child<QPushButton>(window, "vantifyBtn")->isEnabled());
    window->redoAct->trigger();
    QVERIFY(*area->document()->image() == filled);
    QVERIFY(area->document()->maskRect().isEmpty());
    QVERIFY(area->document()->lines().isEmpty());
}

void TestFillWindow::cancelLeavesEverythingAsItWas()
{
    openMarkedPhoto();
    const Document before = snapshot();

    child<QPushButton>(window, "vantifyBtn")->click();
    // At once, while the worker is still on the coarse levels.
    cancelButton()->click();
    // The dialog disappears at once, though the worker may still be running; that is why the test
    // waits before it compares.
    QVERIFY(!window->progressDialog->isVisible());
    waitForTheFill();

    compareDocument(before);
    QCOMPARE(window->scribbleArea->document()->undoStack()->index(), before.history);
    QVERIFY(!window->isWindowModified());
    QVERIFY(child<QPushButton>(window, "vantifyBtn")->isEnabled());
    // The same dialog serves the next fill, so its cancelled state must not linger.
    QVERIFY(!window->progressDialog->wasCanceled());

    // The mask stays, so the user can press "Erase" again.
    child<QPushButton>(window, "vantifyBtn")->click();
    waitForTheFill();
    QCOMPARE(window->scribbleArea->document()->undoStack()->index(), before.history + 1);
}

// Cancel pressed at every stage of the finest level, up to the moment the worker decides about
// the write-back: what is recorded always matches what the worker did.
void TestFillWindow::lateCancelAgreesWithTheWorker()
{
    openMarkedPhoto();
    const Document before = snapshot();
    ScribbleArea *area = window->scribbleArea;
    auto *bar = window->progressDialog->findChild<QProgressBar *>();

    int written = 0;
    const QList<int> thresholds = {0, 10, 20, 30, 40, 48, 50, 60, 70, 80, 90, 95, 97, 98, 99};
    for (int threshold : thresholds) {
        const QMetaObject::Connection early =
            connect(bar, &QProgressBar::valueChanged, window, [this, threshold](int value) {
                // Each value from the threshold on would click again; the first click hides the
                // dialog, and the visibility test then holds back the rest.
                if (value >= threshold && window->progressDialog->isVisible())
                    cancelButton()->click();
            });
        child<QPushButton>(window, "vantifyBtn")->click();
        waitForTheFill();
        disconnect(early);

        // Cancel may come too late, so both outcomes are allowed. The image shows which one
        // happened, and the history, the modified flag and the mask must all agree with it.
        const bool changed = *area->document()->image() != before.image;
        QCOMPARE(area->document()->undoStack()->index(), before.history + (changed ? 1 : 0));
        QCOMPARE(window->isWindowModified(), changed);
        QCOMPARE(area->document()->maskRect().isEmpty(), changed);
        if (changed) {
            ++written;
            // Returns to the starting state for the next threshold. The next written fill replaces
            // the undone step in the stack, so before.history + 1 is right in each round.
            window->undoAct->trigger();
            window->setWindowModified(false);
        }
        compareDocument(before);
    }
    // The count depends on timing, so it is reported and not checked.
    qInfo("%d of %d fills were written", written, int(thresholds.size()));
}

// The worker fills its own copy: the document's image, which the canvas paints, stays as it was
// until the GUI thread installs the result.
void TestFillWindow::canvasPaintsTheUntouchedImageWhileFilling()
{
    openMarkedPhoto();
    ScribbleArea *area = window->scribbleArea;
    const QImage before = area->document()->image()->copy();

    child<QPushButton>(window, "vantifyBtn")->click();
    int paints = 0;
    while (window->pendingImageChange) {
        // repaint() paints immediately, where update() would only schedule it, so the canvas
        // really reads the image in each round.
        area->repaint();
        ++paints;
        QVERIFY(*area->document()->image() == before);
        // Events are handled here, after the comparison. Once the result is installed, the loop
        // condition sees the cleared flag before the image is compared again.
        QTest::qWait(1);
    }
    // Fails if the flag was not yet set when the click returned, in which case the loop would have
    // checked nothing.
    QVERIFY(paints > 0);
    QVERIFY(*area->document()->image() != before);
    area->repaint();
}

void TestFillWindow::debugLine_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("lines");

    QTest::newRow("completed fill") << true << "complete" << 1;
    // A cancelled fill still logs its time; a call with nothing to fill logs none.
    QTest::newRow("cancelled fill") << true << "cancel" << 1;
    QTest::newRow("empty mask") << true << "empty" << 0;
    QTest::newRow("debug off") << false << "complete" << 0;
}

void TestFillWindow::debugLine()
{
    QFETCH(bool, debug);
    QFETCH(QString, how);
    QFETCH(int, lines);

    // Stored before the window opens, so the window finds it whenever it reads the setting.
    QSettings().setValue(QStringLiteral("Settings/Debug"), debug);
    if (how == QLatin1String("empty"))
        window = openWindow(samplePhoto());
    else
        openMarkedPhoto();
    const int history = window->scribbleArea->document()->undoStack()->index();

    // "Erase" is disabled without a mask; the slot itself must cope as well.
    QVERIFY(QMetaObject::invokeMethod(window, "vantify"));
    if (how == QLatin1String("cancel"))
        cancelButton()->click();
    waitForTheFill();

    // waitForTheFill() has checked that the worker finished, so a line it logged is already in the
    // list.
    const QStringList logged = takeDebugLines();
    QCOMPARE(logged.size(), lines);
    if (lines)
        QVERIFY2(QRegularExpression(QStringLiteral("^vantify took \\d+ milliseconds$"))
                     .match(logged.first())
                     .hasMatch(),
                 qPrintable(logged.first()));
    if (how == QLatin1String("empty")) {
        QCOMPARE(window->scribbleArea->document()->undoStack()->index(), history);
        QVERIFY(!window->isWindowModified());
    }
}

void TestFillWindow::closingWhileFilling_data()
{
    QTest::addColumn<bool>("deleteInstead");

    QTest::newRow("close") << false;
    QTest::newRow("delete") << true;
}

void TestFillWindow::closingWhileFilling()
{
    QFETCH(bool, deleteInstead);

    openMarkedPhoto();
    // Should the fill complete before Cancel is seen, the window asks about saving it.
    whenModal(window, [](QWidget *modal) {
        if (qobject_cast<QMessageBox *>(modal))
            clickMessageButton(modal, QStringLiteral("No"));
    });
    // Watches the thread object itself, so that the test can tell when it has been destroyed along
    // with the window.
    QPointer<QThread> thread(window->vantifyThread.get());
    child<QPushButton>(window, "vantifyBtn")->click();
    QVERIFY(thread->isRunning());

    // Deleting skips the close event, so here the window's destruction alone has to deal with the
    // running worker.
    if (deleteInstead)
        delete window;
    else
        window->close();
    // Closing may take effect only after the worker has stopped, hence the wait.
    QTRY_VERIFY(window.isNull());
    // Qt aborts the program when a QThread is destroyed while still running, so getting here also
    // shows that the worker ended first.
    QVERIFY(thread.isNull());
}

void TestFillWindow::outOfMemoryIsReported_data()
{
    QTest::addColumn<bool>("threadRefused");
    QTest::newRow("no memory for the grid") << false;
    QTest::newRow("no thread for the worker") << true;
}

// The fill of a 12-megapixel photo does not fit into the address space left, or the system
// refuses the fill its thread: the user is told in the usual failure box, and the photo, the
// mask, the history and the modified flag stay as they were.
void TestFillWindow::outOfMemoryIsReported()
{
    QFETCH(bool, threadRefused);
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    // 4000 x 3000 pixels at 20 bytes each need 240,000,000 bytes for the grid, more than the 200
    // MiB (209,715,200 bytes) that the cap below leaves.
    window = openWindow(writePhoto(QStringLiteral("large.png"), 4000, 3000));
    child<QPushButton>(window, "markerBtn")->click();
    dragAt(window, QPoint(1000, 1000), QPoint(2000, 1500));
    // Taken before memory is restricted, because the copies need room of their own.
    const Document before = snapshot();
    QVERIFY(!before.maskRect.isEmpty());

    // The progress dialog is modal too: wait for the message box itself.
    QStringList shown;
    QTimer answer;
    // Keeps polling until the box turns up, whether that happens during the click or later in the
    // event loop.
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [this, &answer, &shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the click so that the box is recorded only once; the comparison below
        // expects exactly three entries.
        answer.stop();
        shown << box->windowTitle() << box->text() << QString::number(box->buttons().size());
        QCOMPARE(box->parentWidget(), window.data());
        clickMessageButton(box, QStringLiteral("OK"));
    });
    answer.start();
    if (threadRefused) {
        const ThreadStarvation starvation(qint64(1) << 30);
        QVERIFY(starvation.isActive());
        child<QPushButton>(window, "vantifyBtn")->click();
        // No worker ever ran, so the window must be back to normal when the click returns; nothing
        // is waited for.
        QVERIFY(!window->pendingImageChange);
        QVERIFY(!window->progressDialog->isVisible());
    } else {
        // Room for the worker, not for the grid of cells (20 bytes a pixel).
        const AddressSpaceCap cap = AddressSpaceCap::above(qint64(200) << 20);
        QVERIFY(cap.isActive());
        child<QPushButton>(window, "vantifyBtn")->click();
        waitForTheFill();
    }
    // The box may not have been answered yet, so this keeps the event loop going until the timer
    // has recorded it: an empty title, the text and a single button.
    QTRY_COMPARE(shown, (QStringList{QString(),
                                     QStringLiteral("Not enough memory to fill the "
                                                    "selection."),
                                     QStringLiteral("1")}));
    compareDocument(before);
    QVERIFY(!window->isWindowModified());
}

QTEST_MAIN(TestFillWindow)
#include "test_fill_window.moc"
