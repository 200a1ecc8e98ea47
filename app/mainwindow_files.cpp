// Opening and saving photos, saving and loading masks.

#include "app/mainwindow.h"

#include "app/qualitydlg.h"
#include "app/sliderspinbox.h"
#include "canvas/scribblearea.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

void MainWindow::open() {
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Image"), windowFilePath(), QStringLiteral("(*.jpg *.jpeg *.bmp *.png)"));
    if (!fileName.isEmpty())
        loadFile(fileName);
}

// Replaces the photo unless maybeSave() returns false, in which case nothing changes. A failed
// read still drops the former photo: the path is cleared, the actions are disabled and the tools
// dock is hidden.
void MainWindow::loadFile(const QString &fileName) {
    if (!maybeSave())
        return;
    scribbleArea->setImage(nullptr);
    QImageReader reader(fileName);
    auto image = std::make_unique<QImage>(reader.read());
    if (image->isNull()) {
        QMessageBox::warning(this, QString(), tr("Cannot read file %1.").arg(fileName));
        setCurrentFile(QString());
        // From here on a null pointer stands for the failed read; both the loaded flag and the
        // canvas get it.
        image.reset();
    } else if (image->format() != QImage::Format_RGB32 &&
               image->format() != QImage::Format_ARGB32) {
        // The document, the tools and the fill read 32-bit words.
        *image = image->convertToFormat(image->hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
    }
    const bool loaded = image != nullptr;
    // The canvas takes over the raw pointer, so image is null afterwards; this is why loaded is
    // worked out first.
    scribbleArea->setImage(image.release());
    scribbleArea->setZoomFactor(1.0f);

    for (QAction *action :
         {zoomInAct, zoomOutAct, zoomToFitAct, normalSizeAct, saveAsAct, loadMaskAct})
        action->setEnabled(loaded);
    viewOriginalButton->setEnabled(loaded);
    toolsDock->setVisible(loaded);
    if (!loaded)
        return;

    setCurrentFile(fileName);
    setMarker();
    setSelectMode();
    setMaskMode();
    // A twentieth of the width: 4000 pixels give a marker of 200. The slider's range of 1 to 500
    // caps photos wider than 10000 pixels and lifts the 0 of those narrower than 20.
    if (autoAdjustMarkerSize)
        markerSizeBox->slider->setValue(scribbleArea->image->width() / 20);
    zoomToFit();
    statusBar()->showMessage(tr("File loaded"), 2000);
}

// Call it only once the file exists, because canonicalFilePath() returns an empty string for a
// missing one. It also clears the modified mark.
void MainWindow::setCurrentFile(const QString &fileName) {
    setWindowModified(false);
    setWindowFilePath(fileName.isEmpty() ? QString() : QFileInfo(fileName).canonicalFilePath());
}

// Returns true only when the file was written; cancelling either dialog gives false.
bool MainWindow::saveAs() {
    const QString suffix = QFileInfo(windowFilePath()).suffix().toLower();
    const QStringList filters = {QStringLiteral("JPEG (*.jpg *.jpeg)"),
                                 QStringLiteral("BMP (*.bmp)"), QStringLiteral("PNG (*.png)")};
    QString selectedFilter = filters.first();
    // Preselects the filter of the current file's type: "photo.PNG" gives the suffix "png", found
    // in the third filter.
    for (const QString &filter : filters) {
        if (filter.contains(suffix))
            selectedFilter = filter;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save As"), windowFilePath(), filters.join(QStringLiteral(";;")), &selectedFilter);
    if (fileName.isEmpty())
        return false;
    // Only the JPEG filter asks for a quality, and only an accepted dialog updates lastQuality.
    if (selectedFilter == filters.first()) {
        if (qualityDlg->exec() != QDialog::Accepted)
            return false;
        lastQuality = qualityDlg->slider->value();
    }
    return saveFile(fileName, qualityDlg->slider->value());
}

bool MainWindow::saveFile(const QString &fileName, int quality) {
    // With no format given, Qt picks it from the file name's suffix, not from the filter chosen in
    // the dialog.
    if (!scribbleArea->image->save(fileName, nullptr, quality)) {
        QMessageBox::warning(this, QString(), tr("Cannot write file %1.").arg(fileName));
        return false;
    }
    setCurrentFile(fileName);
    statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

void MainWindow::saveMask() {
    if (!scribbleArea->mask)
        return;
    QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save As"), QFileInfo(windowFilePath()).path(), QStringLiteral("PNG (*.png)"));
    if (fileName.isEmpty())
        return;
    // A name typed as "mask" becomes "mask.png"; one with another suffix keeps it, though the
    // content is PNG either way.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".png");
    if (!scribbleArea->mask->save(fileName, "PNG"))
        QMessageBox::warning(this, QString(), tr("Cannot write file %1.").arg(fileName));
}

void MainWindow::loadMask() {
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Mask"), QFileInfo(windowFilePath()).path(), QStringLiteral("PNG (*.png)"));
    if (fileName.isEmpty())
        return;
    const QImage mask = QImageReader(fileName).read();
    // The mask must match the photo pixel for pixel, as it is not scaled. An unreadable file gives
    // a null image of size 0 x 0, so it ends here too.
    if (mask.size() != scribbleArea->image->size()) {
        QMessageBox::critical(this, QString(), tr("Mask size not equal image size."));
        return;
    }
    scribbleArea->setMaskFromImage(mask);
}
