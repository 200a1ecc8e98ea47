#include "app/qualitydlg.h"
#include "app/sliderspinbox.h"
#include "app/vantifythread.h"
#include "document/document.h"
#include "exiffixture.h"
#include "files/imagefileio.h"
#include "mask/layercolours.h"
#include "test_mainwindow_helpers.h"

#include <QSettings>
#include <QSlider>

using namespace TestWindow;

// A user's whole session on one photo: open it, select an object with three tools, paint a donor
// area, draw a guide line, erase, undo and redo, save in two formats, open the result again and
// bring back the selection from a mask file.
class TestWorkflow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void wholeSession();

private:
    QPointer<MainWindow> window;
};

namespace {

// The dark object that the user removes, on a bright textured background.
const QRect object(150, 40, 40, 40);

QString tempPath(const QString &name)
{
    const QString path = QDir::temp().filePath(name);
    QFile::remove(path);
    return path;
}

// A camera JPEG of 240 x 160 pixels with maker, model and the time it was taken.
QString writeCameraPhoto()
{
    QImage photo(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           object.contains(x, y)
                               ? qRgb(20, 20, 30)
                               : qRgb(160 + (x * 5 + y * 3) % 60, 150 + (x ^ y) % 50, 190));
    Exiv2::ExifData block;
    block["Exif.Image.Make"] = "Quorvane Optics";
    block["Exif.Image.Model"] = "QX-9";
    block["Exif.Photo.DateTimeOriginal"] = "2022:08:01 17:45:12";
    const QString path = tempPath(QStringLiteral("holiday.jpg"));
    if (!ExifFixture::writeFile(path,
                                ExifFixture::withBlock(ExifFixture::encode(photo, "JPEG"), block)))
        qFatal("cannot write the photo");
    return path;
}

void checkCameraFields(const QString &fileName)
{
    const Exiv2::ExifData block = ExifFixture::blockOfFile(fileName);
    QCOMPARE(ExifFixture::field(block, "Exif.Image.Make"), std::string("Quorvane Optics"));
    QCOMPARE(ExifFixture::field(block, "Exif.Image.Model"), std::string("QX-9"));
    QCOMPARE(ExifFixture::field(block, "Exif.Photo.DateTimeOriginal"),
             std::string("2022:08:01 17:45:12"));
}

int countOf(const QImage &layer, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            count += layer.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The tight bounds of a layer's pixels of this colour.
QRect boundsOf(const QImage &layer, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A free-hand outline through the points, closed back to the first on release.
void lassoAround(MainWindow *window, const QPolygon &outline)
{
    ScribbleArea *area = window->scribbleArea;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, widgetPoint(window, outline.first()));
    for (const QPoint &point : outline) {
        QMouseEvent move(QEvent::MouseMove, widgetPoint(window, point), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, widgetPoint(window, outline.last()));
}

// Save As through its file dialog with a filter, then the quality dialog when one shows.
void saveAs(MainWindow *window, const QString &fileName, const QString &filter, int quality = 0)
{
    whenModal(window, [window, fileName, filter, quality](QWidget *modal) {
        if (quality > 0) {
            whenModal(window, [window, quality](QWidget *qualityModal) {
                QCOMPARE(qualityModal, window->qualityDlg);
                window->qualityDlg->slider->setValue(quality);
                window->qualityDlg->accept();
            });
        }
        acceptFileDialog(modal, fileName, filter);
    });
    window->saveAsAct->trigger();
}

void chooseFileFor(MainWindow *window, QAction *action, const QString &fileName)
{
    whenModal(window, [fileName](QWidget *modal) { acceptFileDialog(modal, fileName); });
    action->trigger();
}

} // namespace

void TestWorkflow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QSettings().clear();
}

void TestWorkflow::cleanup()
{
    if (window)
        closeWindow(window);
}

void TestWorkflow::wholeSession()
{
    const QString photoPath = writeCameraPhoto();
    window = openWindow();
    window->loadFile(photoPath);
    ScribbleArea *area = window->scribbleArea;
    QVERIFY(area->document()->image());
    QCOMPARE(area->document()->image()->size(), QSize(240, 160));
    QCOMPARE(window->windowFilePath(), QFileInfo(photoPath).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    const QImage photo = area->document()->image()->copy();
    window->toleranceBox->slider->setValue(60);

    // The selection: a marker stroke, a lasso outline and the object picked by the magic wand,
    // each adding to the mask.
    const QPoint strokeCentre(45, 35), lassoCentre(100, 40), objectCentre = object.center();
    child<QPushButton>(window, "markerBtn")->click();
    dragAt(window, QPoint(30, 35), QPoint(60, 35));
    QCOMPARE(area->document()->mask()->pixel(strokeCentre), maskColour);
    int marked = countOf(*area->document()->mask(), maskColour);

    child<QPushButton>(window, "lassoBtn")->click();
    lassoAround(window, QPolygon({{80, 20}, {120, 20}, {120, 60}, {80, 60}}));
    QCOMPARE(area->document()->mask()->pixel(lassoCentre), maskColour);
    QVERIFY(countOf(*area->document()->mask(), maskColour) > marked + 30 * 30);
    marked = countOf(*area->document()->mask(), maskColour);

    child<QPushButton>(window, "magicWandBtn")->click();
    clickAt(window, objectCentre);
    QCOMPARE(area->document()->mask()->pixel(objectCentre), maskColour);
    QVERIFY(countOf(*area->document()->mask(), maskColour) > marked + 30 * 30);
    // The wand stops at the object's edge.
    QVERIFY(area->document()->mask()->pixel(object.left() - 4, objectCentre.y()) != maskColour);
    QVERIFY(area->document()->mask()->pixel(object.right() + 4, objectCentre.y()) != maskColour);

    // A donor area painted by hand below the selection, and a guide line.
    child<QPushButton>(window, "donorBtn")->click();
    child<QPushButton>(window, "markerBtn")->click();
    dragAt(window, QPoint(20, 125), QPoint(220, 125));
    QVERIFY(!area->document()->donorIsDefault());
    QCOMPARE(area->document()->donor()->pixel(120, 125), donorColour);
    child<QPushButton>(window, "maskBtn")->click();
    drawLine(window, QPoint(10, 90), QPoint(230, 70));
    QCOMPARE(area->document()->lines().size(), 1);

    // The selection is kept in a mask file for later.
    const QString maskPath = tempPath(QStringLiteral("selection.png"));
    chooseFileFor(window, window->saveMaskAct, maskPath);
    QVERIFY(QFile::exists(maskPath));

    const QImage mask = area->document()->mask()->copy();
    const QImage donor = area->document()->donor()->copy();
    const QVector<QLine> lines = area->document()->lines();
    const QRect maskRect = area->document()->maskRect();
    const QRect donorRect = area->document()->donorRect();
    const int history = area->document()->undoStack()->index();

    child<QPushButton>(window, "vantifyBtn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->pendingImageChange, 120000);
    QVERIFY(window->vantifyThread->isFinished());
    QCOMPARE(area->document()->undoStack()->index(), history + 1);
    QVERIFY(window->isWindowModified());
    QVERIFY(area->document()->maskRect().isEmpty());
    QVERIFY(area->document()->lines().isEmpty());

    // Every pixel outside the selection is as it was; the object is gone, and each part of the
    // selection was filled.
    const QImage filled = area->document()->image()->copy();
    for (int y = 0; y < filled.height(); ++y)
        for (int x = 0; x < filled.width(); ++x)
            if (mask.pixel(x, y) != maskColour && filled.pixel(x, y) != photo.pixel(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 outside the mask changed").arg(x).arg(y)));
    for (const QPoint &inside : {strokeCentre, lassoCentre, objectCentre})
        QVERIFY(filled.pixel(inside) != photo.pixel(inside));
    int darkLeft = 0;
    for (int y = object.top(); y <= object.bottom(); ++y)
        for (int x = object.left(); x <= object.right(); ++x)
            darkLeft += qGray(filled.pixel(x, y)) < 80 ? 1 : 0;
    QCOMPARE(darkLeft, 0);

    window->undoAct->trigger();
    QVERIFY(*area->document()->image() == photo);
    QVERIFY(*area->document()->mask() == mask);
    QVERIFY(*area->document()->donor() == donor);
    QCOMPARE(area->document()->lines(), lines);
    QCOMPARE(area->document()->maskRect(), maskRect);
    QCOMPARE(area->document()->donorRect(), donorRect);
    window->redoAct->trigger();
    QVERIFY(*area->document()->image() == filled);
    QVERIFY(area->document()->maskRect().isEmpty());
    QVERIFY(area->document()->lines().isEmpty());

    // Saved losslessly, then as a JPEG of the chosen quality; the camera's fields go along.
    const QString pngPath = tempPath(QStringLiteral("holiday-clean.png"));
    saveAs(window, pngPath, QStringLiteral("PNG images (*.png)"));
    QCOMPARE(window->windowFilePath(), QFileInfo(pngPath).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QVERIFY(QImage(pngPath).convertToFormat(QImage::Format_RGB32) == filled);
    checkCameraFields(pngPath);

    const QString jpegPath = tempPath(QStringLiteral("holiday-clean.jpg"));
    saveAs(window, jpegPath, QStringLiteral("JPEG images (*.jpg *.jpeg)"), 55);
    QCOMPARE(window->lastQuality, 55);
    QCOMPARE(window->windowFilePath(), QFileInfo(jpegPath).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QImage atQuality;
    QVERIFY(atQuality.loadFromData(ImageFileIO::encode(filled, "jpg", 55)));
    QVERIFY(QImage(jpegPath) == atQuality);

    window->loadFile(jpegPath);
    QCOMPARE(window->windowFilePath(), QFileInfo(jpegPath).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QVERIFY(*area->document()->image() == atQuality.convertToFormat(QImage::Format_RGB32));
    QVERIFY(area->document()->maskRect().isEmpty());
    checkCameraFields(jpegPath);

    // The kept selection comes back onto the saved photo, ready for another fill.
    chooseFileFor(window, window->loadMaskAct, maskPath);
    QVERIFY(*area->document()->mask() == mask);
    QCOMPARE(area->document()->maskRect(), boundsOf(mask, maskColour));
    QVERIFY(child<QPushButton>(window, "vantifyBtn")->isEnabled());
    QVERIFY(!window->isWindowModified());
}

QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
