/*
 * Drives the main window through its load, Save As and mask actions and checks the resulting
 * files, messages and window state. For each data row, init() opens a fresh window with a
 * DialogDriver. The test gives the driver a file name and triggers an action, and the driver's
 * timer answers the modal dialogs from within their own event loops, so the results can be checked
 * as soon as trigger() returns. Input pictures are built in memory and written to the temporary
 * folder. Tests that change process-wide state, such as resource limits, signal handling or
 * mounts, must restore it, because later tests run in the same process.
 */
#include "addressspacecap.h"
#include "app/qualitydlg.h"
#include "document/document.h"
#include "exiffixture.h"
#include "files/imagefileio.h"
#include "mask/layercolours.h"
#include "test_mainwindow_helpers.h"
#include "threadstarvation.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestWindow;

// Answers every modal dialog that the file operations run and records what they showed: the file
// dialog gets fileToChoose (or is cancelled when that is empty), the quality dialog is accepted,
// the file dialog's own "replace?" question gets Yes and message boxes get OK.
class DialogDriver : public QObject {
public:
    // Copied while the box is still open, because the box may be gone by the time a test looks.
    // The parent pointer is only compared, not followed, and buttons is their number.
    struct Message {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QWidget *parent;
        int buttons;
    };

    explicit DialogDriver(QObject *owner)
        : QObject(owner)
    {
        // The timer is a child of the driver, so deleting the driver also ends the polling.
        auto *timer = new QTimer(this);
        // The class has no Q_OBJECT macro, so the slot has to be connected by member pointer; a
        // string-based SLOT() would not find it.
        connect(timer, &QTimer::timeout, this, &DialogDriver::answer);
        // Timers also fire in the nested loop of a modal dialog, which is how a dialog gets
        // answered while the test itself is blocked inside trigger().
        timer->start(5);
    }

    // Stays set after use, so each later file dialog gets the same file until the test changes it.
    QString fileToChoose;
    // Empty keeps the filter that the dialog preselected. Otherwise it has to be spelled exactly
    // like one of the dialog's own filters.
    QString filterToChoose;
    // This list and the next get one entry per file dialog answered, taken before the driver
    // changes the selection, so they show what the window itself proposed.
    QStringList shownFilters;
    QStringList proposedFiles;
    int qualityRuns = 0;
    // Grows until a test clears it. The file dialog's own replace question is not recorded here.
    QVector<Message> messages;

private:
    // Handles one dialog per tick, the active modal one. A replace question lies above its file
    // dialog and so is answered before the file dialog is looked at again.
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog that is not on screen is left for a later tick.
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // A box whose parent is a file dialog is that dialog's own question, not a message
            // from the window, so it is answered without being recorded.
            if (qobject_cast<QFileDialog *>(box->parentWidget())) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            // Must come before the click, which closes the box.
            messages.append({box->text(), box->windowTitle(), box->icon(), box->parentWidget(),
                             int(box->buttons().size())});
            box->buttons().first()->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            shownFilters.append(files->selectedNameFilter());
            // value(0) gives an empty string when nothing is selected, where first() would need a
            // non-empty list.
            proposedFiles.append(files->selectedFiles().value(0));
            if (fileToChoose.isEmpty()) {
                files->reject();
                return;
            }
            // The filter goes first, because a Qt save dialog may rewrite the suffix in its name
            // field when the filter changes. Selecting the file last keeps the test's name.
            if (!filterToChoose.isEmpty())
                files->selectNameFilter(filterToChoose);
            files->selectFile(fileToChoose);
            // Queued: accepting may ask whether to replace the file, in a loop of its own.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto *quality = qobject_cast<QualityDlg *>(modal)) {
            // Accepts whatever value the slider holds, so a test chooses the quality by setting
            // the slider beforehand.
            ++qualityRuns;
            quality->accept();
        }
    }
};

// Opening, saving and the mask files, driven through the window's actions and dialogs.
class TestImageFiles : public QObject, private ExifFixture {
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase() runs once before the tests, init() and
    // cleanup() around each data row, so that no row inherits the window of another.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot named without that ending, which then
    // runs once per row and reads its values with QFETCH.
    void savedPhotoKeepsExif_data();
    void savedPhotoKeepsExif();
    void savedPhotoKeepsEveryBlock_data();
    void savedPhotoKeepsEveryBlock();
    void nonAsciiNamesKeepExif();
    void paletteImageIsSavedAsPalette();
    void saveDialogPreselectsFilterOfSuffix_data();
    void saveDialogPreselectsFilterOfSuffix();
    void unknownExtensionCannotBeWritten();
    void pathThroughLinkBecomesCanonical();
    void saveMaskWritesPng_data();
    void saveMaskWritesPng();
    void loadMask_data();
    void loadMask();
    void failedLoadLeavesNoImage();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void badInput_data();
    void badInput();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void saveWithoutMemoryKeepsDocument();
    void openWithoutThreads();

private:
    // Only builds the path; it neither creates nor checks the file.
    static QString tempPath(const QString &name) { return QDir::temp().filePath(name); }
    // The one warning or critical message the window showed, checked for its form.
    static void verifyOneMessage(const DialogDriver &driver, MainWindow *window,
                                 QMessageBox::Icon icon, const QString &text);
    static QByteArray noisyPhoto(int w, int h);
    static QByteArray fileBytes(const QString &fileName);

    MainWindow *window = nullptr;
    // A child of the window, but deleted on its own, before the window, in cleanup().
    DialogDriver *driver = nullptr;
    // Folders on which a test mounted a file system. They are kept here rather than in the test
    // because a failed check returns from the test at once, and cleanup() still has to unmount
    // them.
    QStringList mounts;
};

// A decompression bomb that got through would take many gigabytes; the address space is capped so
// that it fails here instead of starving the machine (not in sanitizer builds, which reserve
// terabytes of address space).
void TestImageFiles::initTestCase()
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    rlimit cap;
    getrlimit(RLIMIT_AS, &cap);
    // Only the soft limit is lowered, to 4 GiB or to the hard limit if that is smaller, since a
    // soft limit above the hard one is rejected. The cast comes before the shift because 4 << 30
    // does not fit an int.
    cap.rlim_cur = std::min<rlim_t>(cap.rlim_max, rlim_t(4) << 30);
    QCOMPARE(setrlimit(RLIMIT_AS, &cap), 0);
#endif
}

void TestImageFiles::init()
{
    window = openWindow();
    driver = new DialogDriver(window);
}

void TestImageFiles::cleanup()
{
    // The driver goes first: as a child of the window it would be destroyed along with it, and
    // this pointer would then dangle. From here on no dialog is answered.
    delete driver;
    closeWindow(window);
    // Unmounting comes after closing the window. MNT_DETACH takes the folder out of the tree at
    // once, even if something still has a file open in it.
    for (const QString &dir : qAsConst(mounts))
        umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
    mounts.clear();
}

// A failed check returns from this helper alone: the test is marked as failed, but its caller goes
// on with the next statement.
void TestImageFiles::verifyOneMessage(const DialogDriver &driver, MainWindow *window,
                                      QMessageBox::Icon icon, const QString &text)
{
    // Also guards first() below, which needs a non-empty list.
    QCOMPARE(driver.messages.size(), 1);
    const DialogDriver::Message &message = driver.messages.first();
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, QString());
    QCOMPARE(message.icon, icon);
    QCOMPARE(message.parent, window);
    QCOMPARE(message.buttons, 1);
}

// Random pixels compress badly, so the encoded file stays large enough to overrun the small disks
// and limits of failedWriteKeepsOldFile(). The photo carries a camera block with a plain green
// thumbnail.
QByteArray TestImageFiles::noisyPhoto(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same picture in every run.
    QRandomGenerator random(7);
    // The top byte is forced to 0xff because Format_RGB32 expects its pixels as 0xffRRGGBB.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return withBlock(encode(image, "JPEG"),
                     cameraBlock(encode(filled(160, 120, 0xff00ff00), "JPEG")));
}

// An unreadable file and an empty one both give an empty array, so a comparison is only telling
// against content known not to be empty.
QByteArray TestImageFiles::fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestImageFiles::savedPhotoKeepsExif_data()
{
    QTest::addColumn<QString>("name");
    // Passed to selectNameFilter(), so it must match the text of the Save As dialog's filter
    // exactly.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("asksQuality");
    QTest::addColumn<bool>("keepsExif");
    QTest::newRow("JPEG") << "saved.jpg"
                          << "JPEG images (*.jpg *.jpeg)" << true << true;
    QTest::newRow("PNG") << "saved.png"
                         << "PNG images (*.png)" << false << true;
    QTest::newRow("BMP") << "saved.bmp"
                         << "BMP images (*.bmp)" << false << false;
    QTest::newRow("TIFF") << "saved.tif"
                          << "TIFF images (*.tif *.tiff)" << false << true;
    QTest::newRow("WebP") << "saved.webp"
                          << "WebP images (*.webp)" << true << true;
}

// The camera photo shows upright; saved, it keeps maker, model, date and position, its thumbnail
// shows the saved picture and its orientation says upright. Only the lossy formats ask for a
// quality. BMP cannot hold the block, and the status bar says so.
void TestImageFiles::savedPhotoKeepsExif()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(bool, asksQuality);
    QFETCH(bool, keepsExif);
    // Which writers exist depends on the installed plugins, so this is asked at run time. QSKIP
    // ends this row only; the other formats are still tested.
    if (!QImageWriter::supportedImageFormats().contains(QFileInfo(name).suffix().toLatin1()))
        QSKIP("Qt has no writer for this format here (its image plugins are not installed)");
    QVERIFY(writeFile(tempPath("camera.jpg"), cameraPhoto()));
    window->loadFile(tempPath("camera.jpg"));
    QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(80, 120));
    // The size alone would also fit a picture turned upside down; the red pixel near the top tells
    // the two apart.
    QCOMPARE(qRed(window->scribbleArea->document()->image()->pixel(40, 10)) > 200, true);

    // Slider and last quality start at different values, so the check below can tell whether the
    // dialog's value was taken over: 55 after a JPEG or WebP save, an untouched 80 after the
    // others.
    window->qualityDlg->slider->setValue(55);
    window->lastQuality = 80;
    // Set by hand so that the later check proves that saving cleared it.
    window->setWindowModified(true);
    driver->fileToChoose = tempPath(name);
    driver->filterToChoose = filter;
    window->saveAsAct->trigger();

    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(driver->qualityRuns, asksQuality ? 1 : 0);
    QCOMPARE(window->lastQuality, asksQuality ? 55 : 80);
    // Compared in canonical form, because the temporary folder may itself be reached through a
    // link.
    QCOMPARE(window->windowFilePath(), QFileInfo(tempPath(name)).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(),
             QString(keepsExif ? "File saved" : "File saved. Not kept: EXIF."));
    QCOMPARE(QImage(tempPath(name)).size(), QSize(80, 120));

    const Exiv2::ExifData saved = blockOfFile(tempPath(name));
    QCOMPARE(saved.empty(), !keepsExif);
    if (!keepsExif)
        return;
    QCOMPARE(field(saved, "Exif.Image.Make"), std::string("Quorvane Optics"));
    QCOMPARE(field(saved, "Exif.Image.Model"), std::string("QX-7"));
    QCOMPARE(field(saved, "Exif.Photo.DateTimeOriginal"), std::string("2021:06:15 10:20:30"));
    // Degrees, minutes and seconds as fractions: 2400/100 is 24, so this reads 48 degrees 51
    // minutes 24 seconds. The fractions must come through unreduced.
    QCOMPARE(field(saved, "Exif.GPSInfo.GPSLatitude"), std::string("48/1 51/1 2400/100"));
    QCOMPARE(field(saved, "Exif.Image.Orientation"), std::string("1"));
    const QImage thumbnail = thumbnailOf(saved);
    QCOMPARE(thumbnail.size(), QSize(80, 120));
    // Thresholds instead of exact colours, because a lossy thumbnail does not give back the exact
    // red.
    QVERIFY(qRed(thumbnail.pixel(40, 5)) > 200 && qGreen(thumbnail.pixel(40, 5)) < 60);

    // The block travels on through further saves until the next load.
    driver->fileToChoose = tempPath("again.png");
    driver->filterToChoose = "PNG images (*.png)";
    window->saveAsAct->trigger();
    QCOMPARE(field(blockOfFile(tempPath("again.png")), "Exif.Image.Model"), std::string("QX-7"));
}

void TestImageFiles::savedPhotoKeepsEveryBlock_data()
{
    QTest::addColumn<QString>("name");
    // The complete status bar text, so the order in which the lost blocks are named is checked
    // too.
    QTest::addColumn<QString>("status");
    // At the original quality, from the file's own coefficients.
    QTest::newRow("JPEG") << "blocks-saved.jpg"
                          << "File saved";
    QTest::newRow("PNG") << "blocks.png"
                         << "File saved";
    QTest::newRow("WebP") << "blocks.webp"
                          << "File saved. Not kept: IPTC.";
    QTest::newRow("BMP") << "blocks.bmp"
                         << "File saved. Not kept: EXIF, XMP, IPTC, ICC profile.";
}

// The blocks that a photo editor leaves in a JPEG travel with the photo into the saved file, and
// the status bar names those that its format cannot hold.
void TestImageFiles::savedPhotoKeepsEveryBlock()
{
    QFETCH(QString, name);
    QFETCH(QString, status);
    if (ImageFileIO::formatFor(name).isEmpty())
        QSKIP("Qt has no writer for this format here (its image plugins are not installed)");
    const QByteArray photo = photoWithBlocks("jpeg", iccProfile(), xmpPacket(), iptcBlock());
    QVERIFY(writeFile(tempPath("blocks.jpg"), photo));
    window->loadFile(tempPath("blocks.jpg"));
    // No filter is set, so the dialog keeps the one it preselected and the suffix of the chosen
    // name has to decide the format, as in blocks.webp for a photo opened from blocks.jpg.
    driver->fileToChoose = tempPath(name);
    window->saveAsAct->trigger();
    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(window->statusBar()->currentMessage(), status);

    // The expected model, XMP and IPTC come from a photo built without the colour profile; the
    // profile is compared with iccProfile() directly.
    const Blocks before = blocksOf(photoWithBlocks("jpeg", {}, xmpPacket(), iptcBlock()));
    const Blocks after = blocksOf(fileBytes(tempPath(name)));
    const bool bmp = name.endsWith(".bmp");
    // These expectations mirror the status texts in the table: BMP loses all four blocks, WebP
    // loses only IPTC.
    QCOMPARE(after.model, bmp ? std::string("(none)") : before.model);
    QCOMPARE(after.xmp, bmp ? std::string() : before.xmp);
    QCOMPARE(after.iptc, bmp || name.endsWith(".webp") ? QByteArray() : before.iptc);
    QCOMPARE(after.icc, bmp ? QByteArray() : iccProfile());
}

void TestImageFiles::nonAsciiNamesKeepExif()
{
    // Each name mixes accented Latin letters, East Asian characters and spaces, so a detour
    // through a single-byte encoding would lose part of it. Opening and saving are both covered,
    // each with its own name.
    const QString opened = tempPath(QStringLiteral("Ferien Ærø ñ 写真.jpg"));
    const QString saved = tempPath(QStringLiteral("Ergebnis ü 結果.jpg"));
    QVERIFY(writeFile(opened, cameraPhoto()));
    window->loadFile(opened);
    QCOMPARE(window->windowFilePath(), QFileInfo(opened).canonicalFilePath());
    driver->fileToChoose = saved;
    window->saveAsAct->trigger();
    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(field(blockOfFile(saved), "Exif.GPSInfo.GPSLongitude"),
             std::string("2/1 21/1 300/100"));
}

void TestImageFiles::paletteImageIsSavedAsPalette()
{
    QImage palette(40, 30, QImage::Format_Indexed8);
    // The table has to be set before the pixels, because setPixel() takes an index on this format
    // and rejects one outside the table.
    palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(0, 255, 0)});
    // Tiles of 10 x 10 pixels that use all three entries: at x = 25, y = 10 the index is (2 + 1) %
    // 3 = 0.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            palette.setPixel(x, y, (x / 10 + y / 10) % 3);
    QVERIFY(palette.save(tempPath("palette.png")));
    window->loadFile(tempPath("palette.png"));
    // The document works on 32-bit pixels, so the palette in the saved file has to be found again
    // at saving time.
    QCOMPARE(window->scribbleArea->document()->image()->format(), QImage::Format_RGB32);

    driver->fileToChoose = tempPath("palette-saved.png");
    window->saveAsAct->trigger();
    const QImage saved(tempPath("palette-saved.png"));
    QCOMPARE(saved.format(), QImage::Format_Indexed8);
    // Compares colours instead of indexes, since the saved palette may list its entries in another
    // order.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             palette.convertToFormat(QImage::Format_RGB32));
}

void TestImageFiles::saveDialogPreselectsFilterOfSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("filter");
    // Written out by hand because Qt has no GIF writer. The length, 35, is given because the zero
    // bytes would otherwise end the string early.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);
    const QImage picture = filled(30, 20, 0xff808080);
    // The suffix in capitals checks that the filter is chosen without regard to case.
    QTest::newRow("photo.JPG") << "photo.JPG" << encode(picture, "JPEG") << "JPEG images (*.jpg *.jpeg)";
    QTest::newRow("scan.png") << "scan.png" << encode(picture, "PNG") << "PNG images (*.png)";
    QTest::newRow("art.bmp") << "art.bmp" << encode(picture, "BMP") << "BMP images (*.bmp)";
    QTest::newRow("picture.gif") << "picture.gif" << gif << "JPEG images (*.jpg *.jpeg)";
    // The bytes stay empty here and are encoded in the test, once it is known that a TIFF writer
    // exists.
    QTest::newRow("scan.tiff") << "scan.tiff" << QByteArray() << "TIFF images (*.tif *.tiff)";
}

// The Save As dialog starts in the current file's folder with its name and the filter of its
// suffix, or as a JPEG when photos are not saved in its format; cancelling it writes nothing.
void TestImageFiles::saveDialogPreselectsFilterOfSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, filter);
    if (name.endsWith(".tiff")) {
        if (!QImageWriter::supportedImageFormats().contains("tiff"))
            QSKIP("Qt has no TIFF writer here (its image plugins are not installed)");
        bytes = encode(filled(30, 20, 0xff808080), "TIFF");
    }
    QVERIFY(writeFile(tempPath(name), bytes));
    window->loadFile(tempPath(name));
    QVERIFY(window->scribbleArea->document()->image());
    const QByteArray before = fileBytes(tempPath(name));
    // fileToChoose is still empty, so the driver records the proposal and cancels the dialog.
    window->saveAsAct->trigger();
    // Comparing with a list of one also proves that the dialog came up exactly once.
    QCOMPARE(driver->shownFilters, QStringList{filter});
    // Only the base name is compared, because the suffix may change with the filter, as for
    // picture.gif, which is offered as a JPEG.
    QCOMPARE(QFileInfo(driver->proposedFiles.value(0)).completeBaseName(),
             QFileInfo(name).completeBaseName());
    // A suffix of the filter's, which the dialog may spell its way.
    const QString pattern = "*." + QFileInfo(driver->proposedFiles.value(0)).suffix().toLower();
    // The character after the pattern makes it match a whole entry: "*.tif" is followed by a space
    // in "(*.tif *.tiff)", while a cut-off "*.jp" would be followed by neither a space nor a
    // bracket.
    QVERIFY2(filter.contains(pattern + ' ') || filter.contains(pattern + ')'), qPrintable(pattern));
    QCOMPARE(QFileInfo(driver->proposedFiles.value(0)).absolutePath(),
             QFileInfo(tempPath(name)).canonicalPath());
    // Cancelling the file dialog must also keep the quality dialog from appearing.
    QCOMPARE(driver->qualityRuns, 0);
    QCOMPARE(fileBytes(tempPath(name)), before);
}

void TestImageFiles::unknownExtensionCannotBeWritten()
{
    QVERIFY(writeFile(tempPath("photo.png"), encode(filled(30, 20, 0xff808080), "PNG")));
    window->loadFile(tempPath("photo.png"));
    driver->fileToChoose = tempPath("photo.xyz");
    // Set so that the last check can show that a failed save leaves the edits marked as unsaved.
    window->setWindowModified(true);
    window->saveAsAct->trigger();
    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot write file %1.").arg(tempPath("photo.xyz")));
    QVERIFY(!QFile::exists(tempPath("photo.xyz")));
    QCOMPARE(window->windowFilePath(), QFileInfo(tempPath("photo.png")).canonicalFilePath());
    QVERIFY(window->isWindowModified());
}

void TestImageFiles::pathThroughLinkBecomesCanonical()
{
    QDir temp = QDir::temp();
    QVERIFY(temp.mkpath("real/photos"));
    // QFile::link() does not replace an existing name, so a link from an earlier run has to go
    // first. Only the link is removed, not the folder it points to.
    QFile::remove(tempPath("link"));
    QVERIFY(QFile::link(tempPath("real/photos"), tempPath("link")));
    QVERIFY(writeFile(tempPath("real/photos/shot.png"), encode(filled(30, 20, 0xff808080), "PNG")));
    // The path holds both a link and a "." step; both have to be gone from the path that the
    // window keeps.
    window->loadFile(tempPath("link/./shot.png"));
    QCOMPARE(window->windowFilePath(),
             QFileInfo(tempPath("real/photos/shot.png")).canonicalFilePath());
    QVERIFY(!window->windowFilePath().contains("link"));
}

void TestImageFiles::saveMaskWritesPng_data()
{
    // "chosen" is the name given in the dialog and "written" the file expected on disk: a missing
    // extension becomes .png, while another one is kept although the content is still PNG.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "mask"
                                  << "mask.png";
    QTest::newRow("other extension") << "mask.jpg"
                                     << "mask.jpg";
}

void TestImageFiles::saveMaskWritesPng()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QVERIFY(writeFile(tempPath("photo.png"), encode(filled(60, 40, 0xff808080), "PNG")));
    window->loadFile(tempPath("photo.png"));
    QImage mask(60, 40, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared to transparent before the rectangle is
    // painted.
    mask.fill(0);
    // The temporary painter is destroyed at the end of this statement, so painting is finished
    // before the mask is handed on.
    QPainter(&mask).fillRect(10, 10, 20, 15, QColor(0xff, 0, 0));
    window->scribbleArea->document()->setMaskFromImage(mask);
    QVERIFY(window->saveMaskAct->isEnabled());

    // Without this a file from an earlier run could satisfy the checks below.
    QFile::remove(tempPath(written));
    driver->fileToChoose = tempPath(chosen);
    window->saveMaskAct->trigger();
    QVERIFY(driver->messages.isEmpty());
    QImageReader reader(tempPath(written));
    // The reader settles on the format that it can really decode, so mask.jpg has to report "png"
    // as well.
    QCOMPARE(reader.format(), QByteArray("png"));
    // PNG is lossless, so every pixel must match once both pictures have the same format.
    QCOMPARE(reader.read().convertToFormat(QImage::Format_ARGB32), mask);
    // Saving a mask must not make the mask the window's current file.
    QCOMPARE(window->windowFilePath(), QFileInfo(tempPath("photo.png")).canonicalFilePath());
}

void TestImageFiles::loadMask_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");
    QImage mask(200, 100, QImage::Format_ARGB32);
    mask.fill(0);
    QPainter(&mask).fillRect(50, 20, 30, 30, QColor(0xff, 0, 0));
    QTest::newRow("mask of the photo's size") << encode(mask, "PNG") << true;
    // The left half still holds the whole red rectangle, which spans x = 50 to 79, so it is a
    // proper mask that is refused for its size alone.
    QTest::newRow("100 x 100 on 200 x 100") << encode(mask.copy(0, 0, 100, 100), "PNG") << false;
    QTest::newRow("text file named .png") << QByteArray("not a picture\n") << false;
}

void TestImageFiles::loadMask()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    QVERIFY(writeFile(tempPath("photo.png"), encode(filled(200, 100, 0xff808080), "PNG")));
    window->loadFile(tempPath("photo.png"));
    QVERIFY(writeFile(tempPath("loaded-mask.png"), file));
    // QImage shares its pixels until one side is changed, so this copy keeps the old mask whatever
    // happens to the document's own.
    const QImage before = *window->scribbleArea->document()->mask();

    driver->fileToChoose = tempPath("loaded-mask.png");
    window->loadMaskAct->trigger();
    if (accepted) {
        QVERIFY(driver->messages.isEmpty());
        QCOMPARE(*window->scribbleArea->document()->mask(), QImage::fromData(file));
        // The bounding rectangle of the painted area has to follow the loaded mask, not only the
        // pixels.
        QCOMPARE(window->scribbleArea->document()->maskRect(), QRect(50, 20, 30, 30));
        QVERIFY(window->saveMaskAct->isEnabled());
    } else {
        // The text file gets this message too, although it has no size at all. A pipe chosen as a
        // mask gets the "Cannot read file" warning instead, see specialFilesAreRefused().
        verifyOneMessage(*driver, window, QMessageBox::Critical, "Mask size not equal image size.");
        QCOMPARE(*window->scribbleArea->document()->mask(), before);
        QVERIFY(!window->saveMaskAct->isEnabled());
    }
}

// A failed load drops the photo that was open before it.
// With no photo open, a file that cannot be read leaves none: nothing but Open is enabled. With
// one open, that photo stays.
void TestImageFiles::failedLoadLeavesNoImage()
{
    window->loadFile(tempPath("missing.png"));
    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot read file %1.").arg(tempPath("missing.png")));
    QVERIFY(!window->scribbleArea->document()->image());
    QVERIFY(!window->toolsDock->isVisible());
    // All of these need a photo to work on, and none has been opened in this window yet.
    for (QAction *action :
         {window->saveAsAct, window->loadMaskAct, window->saveMaskAct, window->zoomInAct,
          window->zoomOutAct, window->zoomToFitAct, window->normalSizeAct})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!window->viewOriginalButton->isEnabled());
    QVERIFY(window->openAct->isEnabled());

    QVERIFY(writeFile(tempPath("photo.png"), encode(filled(60, 40, 0xff808080), "PNG")));
    window->loadFile(tempPath("photo.png"));
    // verifyOneMessage() expects exactly one message, so the one from the first failed load is
    // dropped.
    driver->messages.clear();
    window->loadFile(tempPath("missing.png"));
    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot read file %1.").arg(tempPath("missing.png")));
    // The photo, the tools and the path all still belong to photo.png: the failed second load
    // changed none of them.
    QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(60, 40));
    QVERIFY(window->toolsDock->isVisible());
    QVERIFY(window->windowFilePath().endsWith(QStringLiteral("photo.png")));
}

void TestImageFiles::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("asMask");
    // "pipe" and "folder" are keywords that the test turns into a real pipe or folder; other
    // values are used as the path itself.
    QTest::newRow("photo from a named pipe") << "pipe" << false;
    QTest::newRow("photo from a folder") << "folder" << false;
    QTest::newRow("photo from an endless device") << "/dev/zero" << false;
    QTest::newRow("mask from a named pipe") << "pipe" << true;
}

// A pipe nobody writes into would block the window for ever; it is refused at once with the
// message for a file that cannot be read, as are a folder and a device.
void TestImageFiles::specialFilesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(bool, asMask);
    QString path = file;
    if (file == "pipe") {
        path = tempPath("pipe.png");
        // mkfifo() fails when the name already exists, so a leftover pipe is removed first.
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (file == "folder") {
        // Named like a picture, so the suffix does not give the folder away.
        path = tempPath("folder.png");
        QVERIFY(QDir().mkpath(path));
    }
    // A photo is opened first so that the checks at the end can show that the refusal left it and
    // its mask alone.
    QVERIFY(writeFile(tempPath("photo.png"), encode(filled(60, 40, 0xff808080), "PNG")));
    window->loadFile(tempPath("photo.png"));
    const QImage mask = *window->scribbleArea->document()->mask();
    if (asMask) {
        driver->fileToChoose = path;
        window->loadMaskAct->trigger();
    } else {
        window->loadFile(path);
    }
    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot read file %1.").arg(path));
    QCOMPARE(window->scribbleArea->document()->image()->size(), QSize(60, 40));
    QCOMPARE(*window->scribbleArea->document()->mask(), mask);
    QVERIFY(window->windowFilePath().endsWith(QStringLiteral("photo.png")));
    if (file == "pipe")
        QFile::remove(path);
}

// The CRC-32 that PNG uses, computed bit by bit: it starts with all bits set, shifts to the right
// and is inverted at the end.
static quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffff;
    for (const char c : bytes) {
        // The cast matters where char is signed: 0x80 would otherwise widen to 0xffffff80 and flip
        // the upper bits as well.
        crc ^= quint8(c);
        // 0 - (crc & 1) is either zero or all ones, so the polynomial is applied only when the bit
        // shifted out is set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 33 becomes 00 00 00 21. The QByteArray
// copies the four bytes, so it does not depend on the local variable.
static QByteArray bigEndian(quint32 value)
{
    const quint32 stored = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&stored), 4);
}

static QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // The length counts the data alone, while the checksum covers the type and the data.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A valid 1-bit PNG of w x h black pixels: a few kilobytes that decode to w * h / 8 bytes.
static QByteArray blackPng(quint32 w, quint32 h)
{
    // Thirteen bytes: width, height and five single-byte settings, the first of which is the bit
    // depth of 1. The length is explicit because of the zero bytes.
    const QByteArray header = bigEndian(w) + bigEndian(h) + QByteArray("\x01\0\0\0\0", 5);
    // Each row is one filter byte plus its pixels, eight to a byte and rounded up. For 33 x 7 that
    // is (33 + 7) / 8 + 1 = 6 bytes a row, 42 in all.
    const QByteArray rows(int((w + 7) / 8 + 1) * int(h), '\0');
    // qCompress() puts a four-byte length before the zlib stream; PNG wants the bare stream, hence
    // mid(4).
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(rows, 9).mid(4)) + pngChunk("IEND", QByteArray());
}

void TestImageFiles::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("loadedSize"); // invalid: refused with a message
    QTest::addColumn<bool>("tooLarge");    // refused for its declared size, never decoded

    QImage noise(64, 48, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, random.generate());
    const QByteArray png = encode(noise, "PNG");
    QByteArray bigJpeg = encode(filled(16, 16, 0xff0000ff), "JPEG");
    // Overwrites the size in the frame header: after the two marker bytes come two of length and
    // one of precision, so height and width start at offset 5. 0xffdc is 65500; the pixel data is
    // still that of a 16 x 16 picture.
    bigJpeg.replace(bigJpeg.indexOf("\xff\xc0") + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
    QImage wide(20, 10, QImage::Format_RGBX64);
    wide.fill(QColor(10, 200, 30));

    const QByteArray jpeg = encode(noise, "JPEG");
    // A JPEG cut short still loads at its full size, while the PNG cut in half in the next row is
    // refused.
    QTest::newRow("truncated JPEG")
        << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) << QSize(64, 48) << false;
    QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2) << QSize() << false;
    // In this row and the next only the EXIF block is broken, so the photo itself still has to
    // load. The explicit lengths keep the zero bytes in the strings.
    QTest::newRow("JPEG with a ring of EXIF directories")
        << "ring.jpg"
        << jpegWithApp1(QByteArray("II\x2a\x00\x08\x00\x00\x00\x01\x00\x0f\x01\x02\x00\x04\x00\x00"
                                   "\x00\x41\x62\x63\x00\x08\x00\x00\x00",
                                   26))
        << QSize(32, 24) << false;
    QTest::newRow("JPEG whose EXIF claims 2 GB")
        << "huge.jpg"
        << jpegWithApp1(QByteArray("II\x2a\x00\x08\x00\x00\x00\x01\x00\x0f\x01\x02\x00\xf0\xff"
                                   "\xff\x7f\x08\x00\x00\x00\x00\x00\x00\x00",
                                   26))
        << QSize(32, 24) << false;
    QTest::newRow("zero bytes") << "empty.jpg" << QByteArray() << QSize() << false;
    QTest::newRow("text named .png") << "text.png" << QByteArray("hello\n") << QSize() << false;
    QTest::newRow("grayscale PNG")
        << "gray.png" << encode(noise.convertToFormat(QImage::Format_Grayscale8), "PNG")
        << QSize(64, 48) << false;
    QTest::newRow("16-bit PNG") << "wide.png" << encode(wide, "PNG") << QSize(20, 10) << false;
    // With 33 pixels a row, the last byte of each row holds a single pixel, which tests the
    // rounding.
    QTest::newRow("1-bit PNG") << "mono.png" << blackPng(33, 7) << QSize(33, 7) << false;
    // 65500 x 65500 pixels at four bytes each would need about 17 GB, far more than the cap set in
    // initTestCase().
    QTest::newRow("JPEG declaring 65500 x 65500") << "bomb.jpg" << bigJpeg << QSize() << true;
    // 20000 x 14000 one-bit pixels take 35 MB, but as 32-bit pixels they would take 1.12 GB.
    QTest::newRow("1-bit PNG of 280 megapixels")
        << "bomb.png" << blackPng(20000, 14000) << QSize() << true;
}

// Each gives a clear message or loads as a 32-bit photo (without an EXIF block that is broken).
void TestImageFiles::badInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, loadedSize);
    QFETCH(bool, tooLarge);
    QVERIFY(writeFile(tempPath(name), bytes));
    window->loadFile(tempPath(name));
    // A default QSize is invalid, which marks the rows that must be refused.
    if (!loadedSize.isValid()) {
        verifyOneMessage(*driver, window, QMessageBox::Warning,
                         QString("Cannot read file %1.").arg(tempPath(name)));
        QVERIFY(!window->scribbleArea->document()->image());
        QString reason;
        // The window shows the same text for every refusal, so the file is read again directly to
        // learn the reason. The comparison works both ways: the other bad files must not be
        // reported as too large.
        ImageFileIO::read(tempPath(name), &reason);
        QCOMPARE(reason.startsWith("image too large"), tooLarge);
        return;
    }
    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(window->scribbleArea->document()->image()->size(), loadedSize);
    const QImage::Format format = window->scribbleArea->document()->image()->format();
    QVERIFY(format == QImage::Format_RGB32 || format == QImage::Format_ARGB32);

    // Whatever was read of the block, the photo can be saved with it.
    driver->fileToChoose = tempPath("resaved.jpg");
    // Several rows save to the same name; the driver then answers the dialog's replace question.
    window->saveAsAct->trigger();
    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(QImage(tempPath("resaved.jpg")).size(), loadedSize);
}

void TestImageFiles::failedWriteKeepsOldFile_data()
{
    // Selects the set-up below: "read-only" and "full" act on the target folder, "size limit" on
    // the whole process.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("mask");
    QTest::newRow("folder that cannot be written") << "read-only" << false;
    QTest::newRow("full disk") << "full" << false;
    QTest::newRow("mask onto a full disk") << "full" << true;
    QTest::newRow("write refused at commit") << "size limit" << false;
}

// Saving over an existing file that cannot be replaced reports the error and leaves the file as
// it was, with no temporary file left behind.
void TestImageFiles::failedWriteKeepsOldFile()
{
    QFETCH(QString, failure);
    QFETCH(bool, mask);
    QVERIFY(writeFile(tempPath("noisy.jpg"), noisyPhoto(400, 300)));
    window->loadFile(tempPath("noisy.jpg"));
    // A random mask, like the noisy photo, compresses badly, so its PNG does not fit on the full
    // disk either.
    QImage layer(window->scribbleArea->document()->image()->size(), QImage::Format_ARGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            layer.setPixel(x, y, random.bounded(2) ? maskColour : 0);
    window->scribbleArea->document()->setMaskFromImage(layer);
    QVERIFY(window->saveMaskAct->isEnabled());

    const QString dir = tempPath("target");
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir));
    // Root is not held back by folder permissions, so as root the read-only case needs a mount as
    // well. Other users get it through permissions but cannot set up the full disk.
    const bool root = geteuid() == 0;
    if (failure != "size limit" && root) {
        const char *size = failure == "full" ? "size=64k" : "size=1m";
        if (mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, size) != 0)
            QSKIP("this machine does not allow mounting a small file system");
        // Noted directly after mounting, so that cleanup() unmounts it however the test ends.
        mounts.append(dir);
    } else if (failure == "full") {
        QSKIP("mounting a small file system needs root");
    }
    const QString target = dir + "/old.png";
    // 48 KB fits both the 64 KB disk and the 64 KB file limit. On the disk it leaves only 16 KB
    // for the new file, which has to exist beside the old one until the save succeeds.
    QByteArray old(48 * 1024, '\0');
    for (char &c : old)
        c = char(random.bounded(256));
    QVERIFY(writeFile(target, old));
    // Done only now because the old file had to be written first.
    if (failure == "read-only") {
        if (root)
            QCOMPARE(mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs",
                           MS_REMOUNT | MS_RDONLY, nullptr),
                     0);
        else
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    }

    // Larger writes than the limit fail as on a full disk, here when the data is flushed.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead, so this has to come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (failure == "size limit") {
        rlimit limit = saved;
        // Lowers only the soft limit, which can be raised again afterwards. It applies to every
        // file that the process writes, so it is in force only around the save.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const QString filePathBefore = window->windowFilePath();
    window->setWindowModified(true);
    driver->fileToChoose = target;
    // The mask dialog and the Save As dialog spell their PNG filters differently.
    driver->filterToChoose = mask ? "PNG (*.png)" : "PNG images (*.png)";
    (mask ? window->saveMaskAct : window->saveAsAct)->trigger();
    // Limit, handler and permissions are restored before the checks, since a failed check returns
    // at once and would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot write file %1.").arg(target));
    QCOMPARE(fileBytes(target), old);
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
    QCOMPARE(window->windowFilePath(), filePathBefore);
    QVERIFY(window->isWindowModified());
}

// A save whose encoded file finds no memory is reported like any failed write; the photo and
// its edits stay, and can be saved elsewhere once memory is back.
void TestImageFiles::saveWithoutMemoryKeepsDocument()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    // 72 MB of BMP: beyond the sizes that freed memory of the process could still hold.
    QVERIFY(writeFile(tempPath("large.png"), encode(filled(6000, 4000, 0xff336699), "PNG")));
    window->loadFile(tempPath("large.png"));
    // Shares its pixels with the document, so it costs no second 96 MB, and it keeps the old ones
    // should the document's picture be changed.
    const QImage photo = *window->scribbleArea->document()->image();
    const QString filePathBefore = window->windowFilePath();
    window->setWindowModified(true);
    driver->fileToChoose = tempPath("large.bmp");
    driver->filterToChoose = "BMP images (*.bmp)";
    // Removed so that the later check proves that the failed save created no file.
    QFile::remove(tempPath("large.bmp"));
    {
        // 32 << 20 is 32 MiB, less than half of what the BMP needs. The braces end the cap before
        // the checks and before the second save, which needs the memory again.
        const AddressSpaceCap cap = AddressSpaceCap::above(qint64(32) << 20);
        QVERIFY(cap.isActive());
        window->saveAsAct->trigger();
    }
    verifyOneMessage(*driver, window, QMessageBox::Warning,
                     QString("Cannot write file %1.").arg(tempPath("large.bmp")));
    QVERIFY(!QFile::exists(tempPath("large.bmp")));
    QCOMPARE(*window->scribbleArea->document()->image(), photo);
    QCOMPARE(window->windowFilePath(), filePathBefore);
    QVERIFY(window->isWindowModified());

    driver->messages.clear();
    // The BMP filter is still set, so the second save encodes the same amount of data as the one
    // that failed.
    driver->fileToChoose = tempPath("elsewhere.bmp");
    window->saveAsAct->trigger();
    QVERIFY(driver->messages.isEmpty());
    // Asks the reader for the size alone, without decoding the picture.
    QCOMPARE(QImageReader(tempPath("elsewhere.bmp")).size(), photo.size());
    QVERIFY(!window->isWindowModified());
}

// Qt turns a large grey picture into 32-bit pixels on threads of its pool, and waits for ever
// for a thread that the system refused; the window opens it on its own thread alone.
void TestImageFiles::openWithoutThreads()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    QImage grey(1000, 800, QImage::Format_Grayscale8);
    // A slanted gradient in which neighbouring pixels and rows differ, so a shifted row would
    // show: x = 200, y = 40 gives 280 % 256 = 24.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = uchar((x + 2 * y) % 256);
    QVERIFY(writeFile(tempPath("grey.png"), encode(grey, "PNG")));
    {
        // In force only inside the braces: the comparison below runs Qt's own conversion, which
        // may need the pool's threads again.
        const ThreadStarvation starvation(qint64(512) << 20);
        QVERIFY(starvation.isActive());
        // The failure looked for here is a hang, so getting past this line is already part of the
        // test.
        window->loadFile(tempPath("grey.png"));
    }
    QVERIFY(driver->messages.isEmpty());
    QCOMPARE(*window->scribbleArea->document()->image(),
             grey.convertToFormat(QImage::Format_RGB32));
}

// Creates the QApplication that widgets need and runs the slots. The include after it is required
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestImageFiles)
#include "test_imagefiles.moc"
