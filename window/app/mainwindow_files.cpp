// Opening and saving photos with their metadata blocks, saving and loading masks. Every file is
// written whole into memory first and then replaces the old one in a single step, so a failed
// write never leaves an earlier file damaged.

#include "app/mainwindow.h"

#include "app/qualitydlg.h"
#include "app/recentfiles.h"
#include "app/sliderspinbox.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "files/imagebands.h"
#include "files/imagefileio.h"
#include "files/imageformats.h"
#include "files/regularfile.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The file dialogs' filters with their names in the interface's language: "JPEG images
// (*.jpg *.jpeg)" reads "JPEG-Bilder (*.jpg *.jpeg)" in a German window.
QString translatedFilter(const QString &filter)
{
    // The names that ImageFormats gives its filters, listed for the catalogues.
    [[maybe_unused]] static const char *const names[] = {
        QT_TRANSLATE_NOOP("MainWindow", "All images"),
        QT_TRANSLATE_NOOP("MainWindow", "JPEG images"),
        QT_TRANSLATE_NOOP("MainWindow", "BMP images"),
        QT_TRANSLATE_NOOP("MainWindow", "PNG images"),
        QT_TRANSLATE_NOOP("MainWindow", "TIFF images"),
        QT_TRANSLATE_NOOP("MainWindow", "WebP images"),
        QT_TRANSLATE_NOOP("MainWindow", "HEIC/HEIF images"),
        QT_TRANSLATE_NOOP("MainWindow", "AVIF images"),
        QT_TRANSLATE_NOOP("MainWindow", "JPEG XL images"),
        QT_TRANSLATE_NOOP("MainWindow", "GIF images"),
    };
    const int patterns = filter.lastIndexOf(QLatin1String(" ("));
    if (patterns < 0)
        return filter;
    return MainWindow::tr(filter.left(patterns).toUtf8().constData()) + filter.mid(patterns);
}

QStringList translatedFilters(const QStringList &filters)
{
    QStringList translated;
    for (const QString &filter : filters)
        translated << translatedFilter(filter);
    return translated;
}

} // namespace

void MainWindow::open()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Image"), windowFilePath(),
        translatedFilters(ImageFormats::openFilters()).join(QStringLiteral(";;")));
    if (!fileName.isEmpty())
        loadFile(fileName);
}

void MainWindow::openRecent(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile()) {
        recentFiles->remove(fileName);
        QMessageBox::warning(this, QString(),
                             tr("The file %1 no longer exists. It has been removed from the list "
                                "of recent files.")
                                 .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    loadFile(fileName);
}

void MainWindow::loadFile(const QString &fileName)
{
    if (!maybeSave())
        return;
    // The open photo stays until the new one has taken its place: a file that cannot be read
    // leaves the photo, its history and its modified state as they were.
    bool indexed = false;
    PhotoSource source;
    QImage image = PhotoSource::open(fileName, source, nullptr, &indexed);
    // A photo too large for the memory its layers need cannot be read either.
    if (image.isNull() || !document->setImage(new QImage(std::move(image)), std::move(source))) {
        QMessageBox::warning(this, QString(), tr("Cannot read file %1.").arg(fileName));
        return;
    }
    loadedAsIndexed = indexed;
    scribbleArea->setZoomFactor(1.0f);
    // The new document has neither a mask nor guide lines; the canvas reports that only when
    // they are edited.
    for (QPushButton *button : {clearBtn, vantifyBtn, clearLineBtn})
        button->setEnabled(false);
    saveMaskAct->setEnabled(false);

    for (QAction *action :
         {zoomInAct, zoomOutAct, zoomToFitAct, normalSizeAct, saveAct, saveAsAct, loadMaskAct})
        action->setEnabled(true);
    viewOriginalButton->setEnabled(true);
    toolsDock->setVisible(true);

    exifData = PhotoMetadata::fromFile(fileName);
    setCurrentFile(fileName);
    recentFiles->add(windowFilePath());
    setMarker();
    setSelectMode();
    setMaskMode();
    if (autoAdjustMarkerSize)
        markerSizeBox->slider->setValue(document->image()->width() / 20);
    zoomToFit();
    statusBar()->showMessage(tr("File loaded"), 2000);
}

void MainWindow::stepNotRestored(bool undoing)
{
    QMessageBox::warning(this, QString(),
                         undoing ? tr("Undo failed: the pixels kept for this step could not be "
                                      "read back. Nothing was changed, and the step stays in "
                                      "the history.")
                                 : tr("Redo failed: the pixels kept for this step could not be "
                                      "read back. Nothing was changed, and the step stays in "
                                      "the history."));
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    setWindowModified(false);
    setWindowFilePath(fileName.isEmpty() ? QString() : QFileInfo(fileName).canonicalFilePath());
}

bool MainWindow::save()
{
    const QString fileName = windowFilePath();
    // A photo in a format that photos are not saved in (HEIC, GIF ...) is saved under a new name.
    if (ImageFileIO::formatFor(fileName).isEmpty())
        return saveAs();
    return mayReplace(fileName) && saveAsFormat(fileName);
}

bool MainWindow::mayReplace(const QString &fileName)
{
    if (replaceableFiles.contains(fileName))
        return true;
    QMessageBox question(QMessageBox::Question, QString(),
                         tr("Save writes the edited photo over the file %1, and the original "
                            "cannot be brought back. Replace it?")
                             .arg(QFileInfo(fileName).fileName()),
                         QMessageBox::NoButton, this);
    QPushButton *replace = question.addButton(tr("Replace"), QMessageBox::AcceptRole);
    question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(replace);
    question.exec();
    if (question.clickedButton() != replace)
        return false;
    replaceableFiles.insert(fileName);
    return true;
}

bool MainWindow::saveAs()
{
    // The photo's own format when it is saved in one Qt writes, else JPEG under the photo's name.
    const QStringList filters = translatedFilters(ImageFormats::saveFilters());
    const QFileInfo current(windowFilePath());
    QString selectedFilter = translatedFilter(ImageFormats::saveFilterFor(current.suffix()));
    QString proposed = windowFilePath();
    if (selectedFilter.isEmpty()) {
        selectedFilter = filters.first();
        proposed = current.dir().filePath(current.completeBaseName() + QStringLiteral(".jpg"));
    }
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save As"), proposed, filters.join(QStringLiteral(";;")), &selectedFilter);
    if (fileName.isEmpty() || !saveAsFormat(fileName))
        return false;
    // The user chose this file knowingly: Save may write over it from now on.
    replaceableFiles.insert(windowFilePath());
    recentFiles->add(windowFilePath());
    return true;
}

bool MainWindow::saveAsFormat(const QString &fileName)
{
    // Only a lossy format asks for a quality; the others are written whole.
    const QByteArray format = ImageFileIO::formatFor(fileName);
    int quality = qualityDlg->slider->value();
    if (ImageFileIO::isLossy(format)) {
        qualityDlg->offerOriginal(document->source().isJpeg() && format != "webp");
        if (qualityDlg->exec() != QDialog::Accepted)
            return false;
        lastQuality = qualityDlg->slider->value();
        quality = qualityDlg->keepsOriginal() ? PhotoSource::OriginalQuality : lastQuality;
    }
    return saveFile(fileName, quality);
}

namespace {

// "XMP, ICC profile"
QString blockNames(PhotoMetadata::Blocks blocks)
{
    const QPair<PhotoMetadata::Block, QString> names[] = {
        {PhotoMetadata::Exif, MainWindow::tr("EXIF")},
        {PhotoMetadata::Xmp, MainWindow::tr("XMP")},
        {PhotoMetadata::Iptc, MainWindow::tr("IPTC")},
        {PhotoMetadata::IccProfile, MainWindow::tr("ICC profile")}};
    QStringList named;
    for (const auto &name : names) {
        if (blocks.testFlag(name.first))
            named << name.second;
    }
    return named.join(MainWindow::tr(", "));
}

} // namespace

bool MainWindow::saveFile(const QString &fileName, int quality)
{
    // A palette photo is edited in 32 bits and goes back to its palette on disk.
    const QImage &image = *document->image();
    PhotoMetadata::Blocks notKept;
    if (!ImageFileIO::write(loadedAsIndexed ? image.convertToFormat(QImage::Format_Indexed8)
                                            : image,
                            fileName, quality, exifData, document->source(),
                            document->changedPixels().region(), nullptr, &notKept)) {
        QMessageBox::warning(this, QString(), tr("Cannot write file %1.").arg(fileName));
        return false;
    }
    setCurrentFile(fileName);
    // What the new file could not take is said, and stays long enough to be read.
    if (notKept)
        statusBar()->showMessage(tr("File saved. Not kept: %1.").arg(blockNames(notKept)), 10000);
    else
        statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

void MainWindow::saveMask()
{
    QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save Mask"), QFileInfo(windowFilePath()).path(), QStringLiteral("PNG (*.png)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".png");
    // PNG whatever the extension says.
    const QByteArray bytes = ImageFileIO::encode(*document->mask(), "png", -1);
    if (bytes.isEmpty() || !ImageFileIO::commit(fileName, bytes))
        QMessageBox::warning(this, QString(), tr("Cannot write file %1.").arg(fileName));
}

void MainWindow::loadMask()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Mask"), QFileInfo(windowFilePath()).path(), QStringLiteral("PNG (*.png)"));
    if (fileName.isEmpty())
        return;
    // A pipe, a device or a folder is no mask file: it is refused without waiting on it.
    QFile file(fileName);
    const RegularFile::Opened opened = RegularFile::open(file);
    if (opened == RegularFile::Opened::NotRegular) {
        QMessageBox::warning(this, QString(), tr("Cannot read file %1.").arg(fileName));
        return;
    }
    // A file that declares another size is refused before it is decoded.
    QImageReader reader(&file);
    const QSize declared = opened == RegularFile::Opened::Yes ? reader.size() : QSize();
    const bool refused = opened != RegularFile::Opened::Yes ||
                         (declared.isValid() && declared != document->image()->size());
    const QImage mask = refused ? QImage() : reader.read();
    if (mask.size() != document->image()->size()) {
        QMessageBox::critical(this, QString(), tr("Mask size not equal image size."));
        return;
    }
    // The layer is 32 bits deep; a mask read with fewer may find no memory for them.
    const QImage layer = ImageBands::converted(mask, QImage::Format_ARGB32);
    if (layer.isNull()) {
        QMessageBox::warning(this, QString(), tr("Cannot read file %1.").arg(fileName));
        return;
    }
    document->setMaskFromImage(layer);
}
