// Zooming and scrolling the canvas, and showing the photo as it was opened.

#include "app/mainwindow.h"

#include "canvas/draggablescrollarea.h"
#include "canvas/scribblearea.h"

#include <QAction>
#include <QLabel>

// The step of the zoom commands, the same as one notch of the wheel.
static constexpr double zoomStep = 0.12;

void MainWindow::zoomIn()
{
    scribbleArea->zoomBy(zoomStep);
    scrollArea->centreWidget();
}

void MainWindow::zoomOut()
{
    scribbleArea->zoomBy(-zoomStep);
    scrollArea->centreWidget();
}

void MainWindow::normalSize()
{
    scribbleArea->setZoomFactor(1.0f);
    scrollArea->centreWidget();
}

void MainWindow::zoomToFit()
{
    // The viewport as large as it is without scroll bars.
    scribbleArea->zoomToFit(scrollArea->maximumViewportSize());
}

void MainWindow::ensureVisible(QPoint pos, QPoint globalPos)
{
    scrollArea->scrollPointUnder(pos, globalPos);
}

void MainWindow::zoomFactorChanged(float zoomFactor)
{
    zoomLabel->setText(tr("%1 %").arg(qRound(zoomFactor * 100)));
    normalSizeAct->setEnabled(zoomFactor != 1.0f);
    zoomInAct->setEnabled(zoomFactor < ImageViewer::maxZoom);
    zoomOutAct->setEnabled(zoomFactor > scribbleArea->lowestZoom());
}

void MainWindow::viewOriginal()
{
    scribbleArea->setViewOriginal(true);
}

void MainWindow::hideOriginal()
{
    scribbleArea->setViewOriginal(false);
}
