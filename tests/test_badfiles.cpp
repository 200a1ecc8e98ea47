#include "badfiles.h"
#include "document/document.h"
#include "exiffixture.h"
#include "files/photometadata.h"
#include "test_mainwindow_helpers.h"

#include <QDockWidget>
#include <QSettings>

#include <algorithm>
#include <sys/resource.h>

using namespace TestWindow;

// Damaged and hostile files opened in a real window: each one loads or is refused with the read
// error, and none takes the process down or its memory beyond a cap.
class TestBadFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void openBadFile_data();
    void openBadFile();
    void refusedFileKeepsTheHistory_data();
    void refusedFileKeepsTheHistory();

private:
    // Answers the message boxes of the window with OK, keeping their texts.
    void answerMessages(QStringList &messages);

    QPointer<MainWindow> window;
};

// A decoded decompression bomb would need tens of gigabytes; with the address space capped it
// fails here rather than starving the machine. Sanitizer builds reserve terabytes of address
// space and run uncapped.
void TestBadFiles::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QSettings().clear();
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    rlimit cap;
    getrlimit(RLIMIT_AS, &cap);
    cap.rlim_cur = std::min<rlim_t>(cap.rlim_max, rlim_t(2) << 30);
    QCOMPARE(setrlimit(RLIMIT_AS, &cap), 0);
#endif
}

void TestBadFiles::cleanup()
{
    if (window)
        closeWindow(window);
}

void TestBadFiles::answerMessages(QStringList &messages)
{
    whenModal(window, [&messages](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            messages << box->text();
        clickMessageButton(modal, QStringLiteral("OK"));
    });
}

void TestBadFiles::openBadFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("loadedSize");
    for (const BadFiles::File &file : BadFiles::all())
        QTest::newRow(qPrintable(file.description)) << file.name << file.bytes << file.loadedSize;
}

void TestBadFiles::openBadFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, loadedSize);
    const QString path = QDir::temp().filePath(name);
    QVERIFY(ExifFixture::writeFile(path, bytes));

    // A photo is open before, so that a refused file is seen to leave it in place.
    window = openWindow(samplePhoto());
    QVERIFY(window->scribbleArea->document()->image());
    const QString before = window->windowFilePath();
    QStringList messages;
    answerMessages(messages);
    window->loadFile(path);

    if (!loadedSize.isValid()) {
        QCOMPARE(messages, QStringList{QStringLiteral("Cannot read file %1.").arg(path)});
        QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(600, 400));
        QCOMPARE(window->windowFilePath(), before);
        QVERIFY(window->toolsDock->isVisible());
        QVERIFY(window->saveAsAct->isEnabled());
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(window->scribbleArea->document()->image()->size(), loadedSize);
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
    QVERIFY(window->toolsDock->isVisible());
    // What is damaged of the metadata is dropped, not half read.
    QVERIFY(PhotoMetadata::fromFile(path).isEmpty());
}

void TestBadFiles::refusedFileKeepsTheHistory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << "notes.png" << QByteArray("not a picture");
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Decoded it fits under the cap; its layers do not.
    const BadFiles::File oversized = BadFiles::oversized();
    QTest::newRow("no memory for the layers") << oversized.name << oversized.bytes;
#endif
}

// A file refused for whatever reason ends alike: the read error, and the open photo with its
// layers and history as they were, Undo included.
void TestBadFiles::refusedFileKeepsTheHistory()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = QDir::temp().filePath(name);
    QVERIFY(ExifFixture::writeFile(path, bytes));

    window = openWindow(samplePhoto());
    ScribbleArea *area = window->scribbleArea;
    clickAt(window, QPoint(100, 100));
    const QImage mask = *area->document()->mask();
    const QRect maskRect = area->document()->maskRect();
    const int history = area->document()->undoStack()->count();
    QVERIFY(!maskRect.isEmpty());

    QStringList messages;
    answerMessages(messages);
    window->loadFile(path);
    QCOMPARE(messages, QStringList{QStringLiteral("Cannot read file %1.").arg(path)});
    QCOMPARE(area->document()->image()->size(), QSize(600, 400));
    QCOMPARE(window->windowFilePath(), QFileInfo(samplePhoto()).canonicalFilePath());
    QVERIFY(window->toolsDock->isVisible());
    QVERIFY(window->zoomInAct->isEnabled());
    QVERIFY(*area->document()->mask() == mask);
    QCOMPARE(area->document()->maskRect(), maskRect);
    QCOMPARE(area->document()->undoStack()->count(), history);
    window->undoAct->trigger();
    QVERIFY(area->document()->maskRect().isEmpty());
    QFile::remove(path);
}

QTEST_MAIN(TestBadFiles)
#include "test_badfiles.moc"
