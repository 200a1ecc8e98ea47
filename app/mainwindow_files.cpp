// Opening photos.

#include "app/mainwindow.h"

#include "app/sliderspinbox.h"
#include "canvas/scribblearea.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>

void MainWindow::loadFile(const QString &fileName)
{
    scribbleArea->setImage(nullptr);
    QImageReader reader(fileName);
    auto image = std::make_unique<QImage>(reader.read());
    if (image->isNull()) {
        QMessageBox::warning(this, QString(), tr("Cannot read file %1.").arg(fileName));
        setWindowFilePath(QString());
        return;
    }
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32)
        *image = image->convertToFormat(image->hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
    const int width = image->width();
    scribbleArea->setImage(image.release());
    scribbleArea->setZoomFactor(1.0f);
    setWindowModified(false);
    setWindowFilePath(QFileInfo(fileName).canonicalFilePath());
    if (autoAdjustMarkerSize)
        markerSizeBox->slider->setValue(width / 20);

    // Fit the photo into the viewport as it is without scroll bars.
    const QSize viewport = scrollArea->maximumViewportSize();
    const float sx = float(viewport.width()) / float(width);
    const float sy = float(viewport.height()) / float(scribbleArea->image->height());
    scribbleArea->setZoomFactor(sy > sx ? sx : sy);
    statusBar()->showMessage(tr("File loaded"), 2000);
}
