/*
 * Builds the main window and stores its settings when it closes. The constructor puts the canvas
 * into the scroll area, binds the tools and sliders to it, then calls readSettings(), once the
 * widgets exist. Closing writes the settings back, after which Qt deletes the window, so it must
 * be created with new.
 */
#include "app/mainwindow.h"

#include "app/sliderspinbox.h"
#include "canvas/scribblearea.h"
#include "tools/magicwandtool.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>

MainWindow::MainWindow()
    : scribbleArea(new ScribbleArea)
{
    // Otherwise QMainWindow would offer its own right-click menu for hiding docks and toolbars.
    setContextMenuPolicy(Qt::NoContextMenu);
    scribbleArea->setBackgroundRole(QPalette::Base);
    scribbleArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    magicWandTool = std::make_unique<MagicWandTool>(scribbleArea);
    setAttribute(Qt::WA_DeleteOnClose);

    scrollArea = new DraggableScrollArea;
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->setWidget(scribbleArea);
    scrollArea->setWidgetResizable(true);
    setMinimumSize(800, 600);
    setCentralWidget(scrollArea);

    markerSizeBox = new SliderSpinBox(this);
    markerSizeBox->label->setText(tr("Marker Size"));
    markerSizeBox->spinBox->setRange(1, 500);
    markerSizeBox->slider->setRange(1, 500);

    toleranceBox = new SliderSpinBox(this);
    toleranceBox->label->setText(tr("Tolerance"));
    toleranceBox->spinBox->setRange(0, 255);
    toleranceBox->slider->setRange(0, 255);
    connect(toleranceBox, &SliderSpinBox::valueChanged, magicWandTool.get(),
            &MagicWandTool::setTolerance);

    readSettings();
    statusBar()->showMessage(tr("Ready"));

    // open() starts its dialog at the window's file path, so the first one shows the pictures
    // folder.
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    setWindowFilePath(pictures.value(0));
}

// Defined here, where MagicWandTool is a complete type, as unique_ptr needs. The tool is destroyed
// before the base class deletes the canvas it points to.
MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}
