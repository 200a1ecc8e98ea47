// The window keeps what the fills did not change: the document's map of changed pixels follows
// the history, and a JPEG saved at its original quality keeps every block outside them.
#include "app/qualitydlg.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "files/jpegrecoder.h"
#include "jpegfixture.h"
#include "test_mainwindow_helpers.h"

#include <QCheckBox>
#include <QSlider>
#include <QUndoStack>

#include <cstring>

using namespace TestWindow;

namespace {

// Checks, first on a bare document and then through the main window, that a save changes only what
// an edit changed. erase() plays the part of a fill: it writes pixels and pushes them as one undo
// step, and the document's map of changed pixels has to follow that history. saveAs() answers the
// dialogs, after which the tests read the written file back and compare JPEG coefficients block by
// block or 16-bit pixels one by one. Two of the window tests edit this same rectangle, x 50 to 69
// and y 40 to 55.
const QRect hole(50, 40, 20, 16);

// What a completed fill records: the rectangle painted over, pushed with the clearing.
void erase(Document *document, const QRect &r, QRgb colour)
{
    auto *command = new ImageChangeCommand(document);
    QImage &image = *document->editableImage();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            image.setPixel(x, y, colour);
    command->setRect(r);
    // The macro joins the command with whatever clearMask() records, so a single undo() takes back
    // one whole erase. push() runs the command's redo() at once, so the pixels and the rectangle
    // are set before it.
    document->undoStack()->beginMacro(QString());
    document->undoStack()->push(command);
    document->clearMask();
    document->undoStack()->endMacro();
}

int changedCount(const Document *document)
{
    const PixelRegion *region = document->changedPixels().region();
    int count = 0;
    for (int y = 0; y < region->height(); ++y)
        for (int x = 0; x < region->width(); ++x)
            count += region->contains(x, y) ? 1 : 0;
    return count;
}

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as empty, just as an empty file does, so a caller has to
    // check for that itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the quality dialog showed when it came up: whether the box for keeping the original was
// visible, and whether it was ticked. Both stay false if the dialog never appears.
struct QualityRun {
    bool offered = false;
    bool chosen = false;
};

// Save As through the dialogs, the extension naming the format; the quality dialog is expected
// unless quality is negative, and its slider is moved to quality unless it is 0.
QualityRun saveAs(MainWindow *window, const QString &fileName, int quality)
{
    QualityRun run;
    // No question whether to replace a file of an earlier case.
    QFile::remove(fileName);
    // The handler is set up before trigger(), because the dialogs are answered while the action
    // runs. It writes to the local run by reference, so it must have finished before this function
    // returns.
    whenModal(window, [window, fileName, quality, &run](QWidget *modal) {
        if (quality < 0) {
            acceptFileDialog(modal, fileName);
            return;
        }
        // Set up before the file dialog is accepted, since accepting it is what leads on to the
        // quality dialog.
        whenModal(window, [window, quality, &run](QWidget *qualityModal) {
            QualityDlg *dialog = window->qualityDlg;
            QCOMPARE(qualityModal, dialog);
            // Both states are read before the slider moves, so they show what the dialog proposed.
            // The "quality chosen" row depends on this: the box is ticked at first, yet moving the
            // slider to 60 must lead to a new encoding.
            run.offered = dialog->keepOriginal->isVisible();
            run.chosen = dialog->keepOriginal->isChecked();
            if (quality > 0)
                dialog->slider->setValue(quality);
            dialog->accept();
        });
        acceptFileDialog(modal, fileName);
    });
    window->saveAsAct->trigger();
    return run;
}

} // namespace

class TestKeptBlocks : public QObject {
    Q_OBJECT

private slots:
    void changedPixelsFollowTheHistory();
    void savedJpegKeepsUntouchedBlocks_data();
    void savedJpegKeepsUntouchedBlocks();
    void photoFromAnotherFormatUsesTheSlider();
    void deepPhotoKeepsItsBitsOutsideTheFill();
};

void TestKeptBlocks::changedPixelsFollowTheHistory()
{
    Document document;
    auto *photo = new QImage(90, 70, QImage::Format_RGB32);
    photo->fill(qRgb(10, 20, 30));
    QVERIFY(document.setImage(photo));
    QCOMPARE(changedCount(&document), 0);

    const QRect first(10, 10, 20, 10);
    const QRect second(20, 15, 30, 20);
    erase(&document, first, qRgb(200, 0, 0));
    QCOMPARE(changedCount(&document), first.width() * first.height());
    // Painting the same colour again changes nothing.
    erase(&document, first, qRgb(200, 0, 0));
    erase(&document, second, qRgb(0, 200, 0));
    // The rectangles have 200 and 600 pixels and share 10x5, x 20 to 29 and y 15 to 19, so 750
    // pixels count as changed. Adding up the areas would count the 50 shared ones twice.
    const int both = changedCount(&document);
    QCOMPARE(both, first.width() * first.height() + second.width() * second.height() -
                       (first & second).width() * (first & second).height());
    QVERIFY(document.changedPixels().region()->contains(first.left(), first.top()));
    QVERIFY(document.changedPixels().region()->contains(second.right(), second.bottom()));

    // Three erases make three undo steps, including the repeated one that changed no pixel. The
    // first undo leaves the 200 pixels of the first rectangle, and it takes two more to reach 0.
    document.undoStack()->undo();
    QCOMPARE(changedCount(&document), first.width() * first.height());
    QVERIFY(!document.changedPixels().region()->contains(second.right(), second.bottom()));
    document.undoStack()->undo();
    document.undoStack()->undo();
    QCOMPARE(changedCount(&document), 0);
    document.undoStack()->redo();
    document.undoStack()->redo();
    document.undoStack()->redo();
    QCOMPARE(changedCount(&document), both);

    auto *next = new QImage(90, 70, QImage::Format_RGB32);
    next->fill(qRgb(1, 2, 3));
    // A new picture starts with an empty map, even though it has the same size as the one before.
    QVERIFY(document.setImage(next));
    QCOMPARE(changedCount(&document), 0);
}

void TestKeptBlocks::savedJpegKeepsUntouchedBlocks_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("filled") << false << 0 << true;
    QTest::newRow("filled, then undone") << true << 0 << true;
    QTest::newRow("quality chosen") << false << 60 << false;
}

void TestKeptBlocks::savedJpegKeepsUntouchedBlocks()
{
    QFETCH(bool, undo);
    QFETCH(int, quality);
    QFETCH(bool, takenOver);
    // 4:4:4, which the image writer never makes: the sampling tells a file taken over.
    JpegFixture::Coding coding;
    coding.quality = 88;
    coding.lumaWidth = coding.lumaHeight = 1;
    const QByteArray original = JpegFixture::encode(JpegFixture::texture(160, 120), coding);
    const QString path = QDir::temp().filePath(QStringLiteral("photo.jpg"));
    {
        // The inner scope closes the file, so its bytes are on disk before the window opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    }
    MainWindow *window = openWindow(path);
    Document *document = window->scribbleArea->document();
    erase(document, hole, qRgb(250, 20, 20));
    if (undo)
        document->undoStack()->undo();

    const QString saved = QDir::temp().filePath(QStringLiteral("saved.jpg"));
    const QualityRun run = saveAs(window, saved, quality);
    QVERIFY(run.offered);
    QVERIFY(run.chosen);
    const QByteArray result = readFile(saved);
    QVERIFY(!result.isEmpty());
    const JpegFixture::Coefficients before = JpegFixture::coefficientsOf(original);
    const JpegFixture::Coefficients after = JpegFixture::coefficientsOf(result);
    QCOMPARE(after.components[0].samplingWidth, takenOver ? 1 : 2);
    if (takenOver) {
        int differing = 0;
        for (size_t c = 0; c < before.components.size(); ++c) {
            const JpegFixture::Component &was = before.components[c];
            for (int row = 0; row < was.blocksDown; ++row) {
                for (int column = 0; column < was.blocksAcross; ++column) {
                    const bool same =
                        std::memcmp(was.block(column, row), after.components[c].block(column, row),
                                    64 * sizeof(short)) == 0;
                    // After an undo no block counts as touched, so every one must match the
                    // original. Otherwise a block may differ only where it meets the hole: with
                    // 8x8 blocks these are columns 6 to 8 in rows 5 and 6.
                    const bool touched =
                        !undo &&
                        JpegFixture::footprint(before, int(c), column, row).intersects(hole);
                    QVERIFY(same || touched);
                    differing += same ? 0 : 1;
                }
            }
        }
        // Without this, a save that ignored the edit and copied the original would pass the loop
        // above.
        QCOMPARE(differing > 0, !undo);
    } else {
        QCOMPARE(JpegRecoder::estimateQuality(result), quality);
    }
    closeWindow(window);
}

void TestKeptBlocks::photoFromAnotherFormatUsesTheSlider()
{
    MainWindow *window = openWindow(writePhoto(QStringLiteral("photo.png"), 64, 48));
    const QString saved = QDir::temp().filePath(QStringLiteral("saved.jpg"));
    // Set before the dialog opens; the 0 passed to saveAs() leaves the slider alone, so the file
    // must come out at 70.
    window->qualityDlg->slider->setValue(70);
    const QualityRun run = saveAs(window, saved, 0);
    QVERIFY(!run.offered);
    QCOMPARE(JpegRecoder::estimateQuality(readFile(saved)), 70);
    closeWindow(window);
}

void TestKeptBlocks::deepPhotoKeepsItsBitsOutsideTheFill()
{
    QImage deep(120, 90, QImage::Format_RGBX64);
    for (int y = 0; y < deep.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(deep.scanLine(y));
        // No value wraps: the largest red is 119 * 541 + 1 = 64380. Blue is a multiple of 257 plus
        // 3, while an 8-bit value widened to 16 bits is an exact multiple of 257, so a detour
        // through 8 bits would show.
        for (int x = 0; x < deep.width(); ++x)
            line[x] = QRgba64::fromRgba64(quint16(x * 541 + 1), quint16(y * 719 + 2),
                                          quint16((x ^ y) * 257 + 3), 0xffff);
    }
    const QString path = QDir::temp().filePath(QStringLiteral("deep.png"));
    QVERIFY(deep.save(path));
    MainWindow *window = openWindow(path);
    erase(window->scribbleArea->document(), hole, qRgb(250, 20, 20));
    const QString saved = QDir::temp().filePath(QStringLiteral("deep-saved.png"));
    saveAs(window, saved, -1);

    const QImage result = QImage(saved);
    QCOMPARE(result.format(), QImage::Format_RGBX64);
    for (int y = 0; y < deep.height(); ++y) {
        for (int x = 0; x < deep.width(); ++x) {
            // The fill's colour has 8 bits per channel and is widened for the comparison: 250
            // becomes 64250 and 20 becomes 5140. Outside the hole the full 16 bits must match.
            const QRgba64 expected = hole.contains(x, y) ? QRgba64::fromArgb32(qRgb(250, 20, 20))
                                                         : deep.pixelColor(x, y).rgba64();
            QCOMPARE(quint64(result.pixelColor(x, y).rgba64()), quint64(expected));
        }
    }
    closeWindow(window);
}

// The window and its dialogs are widgets and need the QApplication that this macro creates.
QTEST_MAIN(TestKeptBlocks)
#include "test_keptblocks.moc"
