// Building the main window: actions, menus, tool bars, status bar; the dialogs it runs, closing
// and drag and drop.

#include "app/mainwindow.h"

#include "app/aboutdlg.h"
#include "app/helppages.h"
#include "app/keyhold.h"
#include "app/qualitydlg.h"
#include "app/recentfiles.h"
#include "app/settingsdlg.h"
#include "app/sliderspinbox.h"
#include "app/startup.h"
#include "app/vantifythread.h"
#include "canvas/draggablescrollarea.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "tools/lassotool.h"
#include "tools/linetool.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"
#include "tools/objecttool.h"
#include "tools/polygonallassotool.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QUndoStack>
#include <QUrl>

// Loads a picture by its bare name: "save" gives ":/img/save.png" and, with hasDisabledPicture,
// ":/img/save-disabled.png" for the disabled state. Without the second picture Qt derives the
// greyed look from the first.
QIcon MainWindow::resourceIcon(const QString &name, bool hasDisabledPicture)
{
    QIcon icon(QStringLiteral(":/img/%1.png").arg(name));
    if (hasDisabledPicture)
        icon.addPixmap(QPixmap(QStringLiteral(":/img/%1-disabled.png").arg(name)), QIcon::Disabled,
                       QIcon::Off);
    return icon;
}

// The document comes from scribbleArea, and members are initialised in the order the class
// declares them, whatever the order here. scribbleArea must therefore stay declared before
// document.
MainWindow::MainWindow()
    : scribbleArea(new ScribbleArea)
    , document(scribbleArea->document())
{
    // Keeps QMainWindow from showing its own context menu, in which tool bars and docks can be
    // switched off.
    setContextMenuPolicy(Qt::NoContextMenu);
    scribbleArea->setBackgroundRole(QPalette::Base);
    // With Ignored, the size hint sets no lower limit when the resizable scroll area below fits
    // the canvas to itself.
    scribbleArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The tools are given the canvas, so it has to exist first. At the end they also go first:
    // smart pointer members are destroyed before the QWidget base deletes the child widgets, the
    // canvas among them.
    markerTool = std::make_unique<MarkerTool>(scribbleArea);
    lineTool = std::make_unique<LineTool>(scribbleArea);
    magicWandTool = std::make_unique<MagicWandTool>(scribbleArea);
    lassoTool = std::make_unique<LassoTool>(scribbleArea);
    polygonalLassoTool = std::make_unique<PolygonalLassoTool>(scribbleArea);
    objectTool = std::make_unique<ObjectTool>(scribbleArea);
    connect(objectTool.get(), &ObjectTool::objectFound, this, &MainWindow::objectFound);
    scribbleArea->setTool(markerTool.get());

    // The thread emits finished() from the worker, while the window lives in the main thread. The
    // default connection therefore queues the call, and vantifyFinished() runs where widgets may
    // be touched. The same holds for progress when it is emitted from the worker.
    vantifyThread = std::make_unique<VantifyThread>(this);
    connect(vantifyThread.get(), &QThread::finished, this, &MainWindow::vantifyFinished);
    connect(this, &MainWindow::progress, this, &MainWindow::threadProgress);
    // An accepted close deletes the window, so it must be created with new, as main() does.
    setAttribute(Qt::WA_DeleteOnClose);
    progressDialog = new QProgressDialog(tr("Vantifying..."), tr("Cancel"), 0, 100, this);
    progressDialog->setWindowFlags(progressDialog->windowFlags() &
                                   ~Qt::WindowContextHelpButtonHint);
    // A new progress dialog shows itself after its minimum duration even if it is never used;
    // resetting it stops that, so it appears only while a fill runs.
    progressDialog->reset();
    connect(progressDialog, &QProgressDialog::canceled, this, &MainWindow::cancel);

    // Children of the window, made once and shown again each time; what a dialog held last is
    // still in it at the next showing.
    aboutDlg = new AboutDlg(this);
    settingsDlg = new SettingsDlg(this);
    qualityDlg = new QualityDlg(this);

    scrollArea = new DraggableScrollArea;
    scrollArea->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the canvas, and the window takes the scroll area as its
    // central widget, so neither is deleted by hand.
    scrollArea->setWidget(scribbleArea);
    scrollArea->setWidgetResizable(true);
    setMinimumSize(800, 600);
    setCentralWidget(scrollArea);

    markerSizeBox = new SliderSpinBox(this);
    markerSizeBox->setCaption(tr("Marker Size"));
    // Spin box and slider get the same range, so that one can show each value of the other. The
    // smallest marker is 1; the tolerance below may be 0.
    markerSizeBox->spinBox->setRange(1, 500);
    markerSizeBox->slider->setRange(1, 500);
    // The boxes are connected before readSettings() runs, so that a change it makes to them can
    // reach the tools.
    connect(markerSizeBox, &SliderSpinBox::valueChanged, markerTool.get(),
            &MarkerTool::setMarkerSize);

    toleranceBox = new SliderSpinBox(this);
    toleranceBox->setCaption(tr("Tolerance"));
    toleranceBox->spinBox->setRange(0, 255);
    toleranceBox->slider->setRange(0, 255);
    connect(toleranceBox, &SliderSpinBox::valueChanged, magicWandTool.get(),
            &MagicWandTool::setTolerance);

    setAcceptDrops(true);
    // The order matters: the menus and tool bars take the actions made here, and the key holds
    // refer to the scroll area's viewport and to the button made by createToolBars().
    createActions();
    readSettings();
    createMenus();
    createToolBars();
    statusBar()->showMessage(tr("Ready"));
    zoomLabel = new QLabel(statusBar());
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    // A permanent widget stays visible while status tips and messages come and go beside it.
    statusBar()->addPermanentWidget(zoomLabel);
    createToolsDock();
    createKeyHolds();

    // Connected last, so that none of these slots is called through the canvas before the actions,
    // bars and labels exist.
    connect(scribbleArea, &ImageViewer::zoomFactorChanged, this, &MainWindow::zoomFactorChanged);
    connect(scribbleArea, &ScribbleArea::ensureVisible, this, &MainWindow::ensureVisible);
    connect(scribbleArea, &ScribbleArea::scrollRequested, scrollArea,
            &DraggableScrollArea::scrollBy);
    // Queued: the message waits until the stack's Undo or Redo has returned.
    connect(document, &Document::stepNotRestored, this, &MainWindow::stepNotRestored,
            Qt::QueuedConnection);

    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // Until something else sets it, the window's file path is a folder and not a photo. value(0)
    // gives an empty string when the system names no pictures folder, where at(0) would be out of
    // range.
    setWindowFilePath(pictures.value(0));
}

MainWindow::~MainWindow()
{
    // The worker reads members of the window: it must have ended before they go.
    cancelRequested = true;
    // The request to cancel has to come before this wait; set afterwards, it could no longer
    // shorten it.
    vantifyThread->waitForOutcome();
}

// Creates the actions, which belong to the window. A shortcut works only once its action sits in
// one of the window's widgets, and createMenus() puts all of them into menus. An action left out
// there and in the tool bars would have a dead shortcut.
void MainWindow::createActions()
{
    openAct = new QAction(resourceIcon(QStringLiteral("open"), false), tr("&Open..."), this);
    openAct->setShortcuts(QKeySequence::Open);
    openAct->setStatusTip(tr("Open an existing file"));
    connect(openAct, &QAction::triggered, this, &MainWindow::open);

    saveMaskAct = new QAction(tr("Save Mask"), this);
    saveMaskAct->setStatusTip(tr("Save the mask to disk"));
    connect(saveMaskAct, &QAction::triggered, this, &MainWindow::saveMask);

    loadMaskAct = new QAction(tr("Load Mask"), this);
    loadMaskAct->setStatusTip(tr("Load the mask from disk"));
    connect(loadMaskAct, &QAction::triggered, this, &MainWindow::loadMask);

    saveAct = new QAction(tr("&Save"), this);
    // setShortcuts() with a standard key takes all the bindings the platform has for it, not just
    // the first.
    saveAct->setShortcuts(QKeySequence::Save);
    saveAct->setStatusTip(tr("Save the image over the file it was opened from"));
    connect(saveAct, &QAction::triggered, this, &MainWindow::save);

    saveAsAct = new QAction(resourceIcon(QStringLiteral("save"), true), tr("Save &As..."), this);
    saveAsAct->setShortcuts(QKeySequence::SaveAs);
    // Plain X11 desktops have no standard key for Save As; the one everybody else uses.
    if (saveAsAct->shortcuts().isEmpty())
        saveAsAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAsAct->setStatusTip(tr("Save the image under a new name"));
    connect(saveAsAct, &QAction::triggered, this, &MainWindow::saveAs);

    exitAct = new QAction(tr("E&xit"), this);
    exitAct->setShortcuts(QKeySequence::Quit);
    exitAct->setStatusTip(tr("Exit the application"));
    // Closing the windows goes through closeEvent() and so through the question about unsaved
    // changes.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    // The undo stack itself enables and disables this action and the redo action, and adds the
    // name of the step to the text given here. That is why neither appears among the actions
    // disabled at the end.
    undoAct = document->undoStack()->createUndoAction(this, tr("U&ndo"));
    undoAct->setIcon(resourceIcon(QStringLiteral("undo"), true));
    undoAct->setShortcuts(QKeySequence::Undo);
    undoAct->setStatusTip(tr("Undo the last action"));

    redoAct = document->undoStack()->createRedoAction(this, tr("&Redo"));
    redoAct->setIcon(resourceIcon(QStringLiteral("redo"), true));
    redoAct->setShortcuts(QKeySequence::Redo);
    redoAct->setStatusTip(tr("Redo the previously undone action"));

    settingsAct =
        new QAction(resourceIcon(QStringLiteral("preferences"), false), tr("Preferences"), this);
    settingsAct->setShortcuts(QKeySequence::Preferences);
    settingsAct->setStatusTip(tr("Changes the general program settings"));
    connect(settingsAct, &QAction::triggered, this, &MainWindow::settings);

    zoomInAct = new QAction(resourceIcon(QStringLiteral("zoom-in"), true), tr("&Zoom In"), this);
    // Ctrl+= too: "+" is a shifted key on many keyboards.
    zoomInAct->setShortcuts(QKeySequence::keyBindings(QKeySequence::ZoomIn)
                            << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    zoomInAct->setStatusTip(tr("Zoom In"));
    connect(zoomInAct, &QAction::triggered, this, &MainWindow::zoomIn);

    normalSizeAct =
        new QAction(resourceIcon(QStringLiteral("normal-view"), true), tr("&Normal View"), this);
    // The help page lists this key and the one of Zoom to Fit; HelpPages::body() has to be changed
    // along with them.
    normalSizeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    normalSizeAct->setStatusTip(tr("Normal View"));
    connect(normalSizeAct, &QAction::triggered, this, &MainWindow::normalSize);

    zoomOutAct = new QAction(resourceIcon(QStringLiteral("zoom-out"), true), tr("&Zoom Out"), this);
    zoomOutAct->setShortcuts(QKeySequence::ZoomOut);
    zoomOutAct->setStatusTip(tr("Zoom Out"));
    connect(zoomOutAct, &QAction::triggered, this, &MainWindow::zoomOut);

    zoomToFitAct =
        new QAction(resourceIcon(QStringLiteral("zoom-to-fit"), true), tr("&Zoom to Fit"), this);
    zoomToFitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomToFitAct->setStatusTip(tr("Zoom to Fit"));
    connect(zoomToFitAct, &QAction::triggered, this, &MainWindow::zoomToFit);

    aboutAct = new QAction(resourceIcon(QStringLiteral("information"), false), tr("&About"), this);
    aboutAct->setStatusTip(tr("Show the application's About box"));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);

    helpAct = new QAction(resourceIcon(QStringLiteral("help"), false), tr("&Help"), this);
    helpAct->setShortcuts(QKeySequence::HelpContents);
    helpAct->setStatusTip(tr("Show the application's Help"));
    connect(helpAct, &QAction::triggered, this, &MainWindow::help);

    growSelectionAct = new QAction(tr("&Grow Selection"), this);
    growSelectionAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    growSelectionAct->setStatusTip(
        tr("Grow the mask on every side by the pixels set in the Preferences"));
    // There is no mask at the start. From then on the flag that maskChanged carries is passed
    // straight to setEnabled().
    growSelectionAct->setEnabled(false);
    connect(growSelectionAct, &QAction::triggered, this, &MainWindow::growMask);
    connect(document, &Document::maskChanged, growSelectionAct, &QAction::setEnabled);

    // No photo is open yet, so there is nothing to zoom or save.
    for (QAction *action : {zoomInAct, zoomOutAct, normalSizeAct, zoomToFitAct, saveAct, saveAsAct})
        action->setEnabled(false);
    saveMaskAct->setEnabled(false);
    loadMaskAct->setEnabled(false);
    // Undo can bring back the mask of a photo whose successor failed to load; without a photo
    // there is nothing to save it for.
    connect(document, &Document::maskChanged, saveMaskAct,
            [this](bool hasMask) { saveMaskAct->setEnabled(hasMask && document->image()); });
}

// Sets up the keys that act while held down. A KeyHold watches the whole application's events and
// is a child of the window, so it needs no deleting here.
void MainWindow::createKeyHolds()
{
    viewOriginalKey = new KeyHold(viewOriginalKeyCode, this);
    connect(viewOriginalKey, &KeyHold::changed, this, [this](bool held) {
        // The key follows the button: while the button is disabled, pressing the key does not show
        // the original.
        if (!viewOriginalButton->isEnabled())
            return;
        if (held)
            viewOriginal();
        else
            hideOriginal();
    });
    // Space pans where the pointer is over the photo; elsewhere it presses buttons as usual.
    panKey = new KeyHold(Qt::Key_Space, this, scrollArea->viewport());
    connect(panKey, &KeyHold::changed, scribbleArea, &ScribbleArea::setPanKeyHeld);
}

// The menus share their actions with the tool bars, so one setEnabled() changes the menu entry,
// the button and the shortcut together.
void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(openAct);
    QMenu *recentMenu = fileMenu->addMenu(tr("Open &Recent"));
    // RecentFiles is given the submenu, and a file chosen there comes back through picked() to
    // openRecent().
    recentFiles = new RecentFiles(recentMenu);
    connect(recentFiles, &RecentFiles::picked, this, &MainWindow::openRecent);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    editMenu->addSeparator();
    editMenu->addAction(settingsAct);
    editMenu->addSeparator();
    editMenu->addAction(loadMaskAct);
    editMenu->addAction(saveMaskAct);
    editMenu->addAction(growSelectionAct);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);
    viewMenu->addAction(normalSizeAct);
    viewMenu->addAction(zoomToFitAct);
    viewMenu->addSeparator();

    menuBar()->addSeparator();

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(helpAct);
}

void MainWindow::createToolBars()
{
    // The tool bars belong to the window, share one icon size and cannot be dragged away.
    const auto newToolBar = [this](const QString &title) {
        QToolBar *toolBar = addToolBar(title);
        toolBar->setIconSize(QSize(32, 32));
        toolBar->setMovable(false);
        return toolBar;
    };
    // Gives the button an object name by which a style sheet or findChild() can address it. The
    // button exists only after the action was added to this tool bar; before that
    // widgetForAction() returns null.
    const auto nameButton = [](QToolBar *toolBar, QAction *action, const QString &name) {
        toolBar->widgetForAction(action)->setObjectName(name);
    };

    QToolBar *fileToolBar = newToolBar(QStringLiteral("File"));
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAsAct);
    // A button of its own instead of an action, because it needs both pressed and released: the
    // original is shown only between the two.
    viewOriginalButton = new QToolButton(this);
    viewOriginalButton->setIcon(resourceIcon(QStringLiteral("view-diff"), true));
    viewOriginalButton->setIconSize(fileToolBar->iconSize());
    viewOriginalButton->setStatusTip(tr("View Original"));
    // The key's name is made from the same constant that createKeyHolds() watches, so tip and key
    // cannot drift apart.
    viewOriginalButton->setToolTip(
        tr("View Original: hold this button, or the %1 key, to see the photo as it was opened")
            .arg(QKeySequence(viewOriginalKeyCode).toString(QKeySequence::NativeText)));
    // The button has only a picture; this is the name a screen reader can speak.
    viewOriginalButton->setAccessibleName(tr("View Original"));
    viewOriginalButton->setEnabled(false);
    connect(viewOriginalButton, &QToolButton::pressed, this, &MainWindow::viewOriginal);
    connect(viewOriginalButton, &QToolButton::released, this, &MainWindow::hideOriginal);
    fileToolBar->addWidget(viewOriginalButton);

    QToolBar *editToolBar = newToolBar(QStringLiteral("Edit"));
    editToolBar->addAction(undoAct);
    editToolBar->addAction(redoAct);
    nameButton(editToolBar, undoAct, QStringLiteral("undoBtn"));
    nameButton(editToolBar, redoAct, QStringLiteral("redoBtn"));

    QToolBar *viewToolBar = newToolBar(QStringLiteral("View"));
    viewToolBar->addAction(zoomInAct);
    viewToolBar->addAction(zoomOutAct);
    viewToolBar->addAction(normalSizeAct);
    viewToolBar->addAction(zoomToFitAct);
    nameButton(viewToolBar, zoomInAct, QStringLiteral("zoomInBtn"));
    nameButton(viewToolBar, zoomOutAct, QStringLiteral("zoomOutBtn"));
    nameButton(viewToolBar, normalSizeAct, QStringLiteral("normalSizeBtn"));
    nameButton(viewToolBar, zoomToFitAct, QStringLiteral("zoomToFitBtn"));

    QToolBar *helpToolBar = newToolBar(QStringLiteral("Help"));
    helpToolBar->addAction(aboutAct);
    helpToolBar->addAction(helpAct);
}

void MainWindow::about()
{
    // Modal, but shown with show() and not exec(): the call returns at once and the main event
    // loop goes on.
    aboutDlg->setModal(true);
    aboutDlg->show();
}

void MainWindow::help()
{
    // The name has to be one of HelpPages::names(), since only those pages are written to the
    // cache folder.
    HelpPages::open(QStringLiteral("tutorials.html"));
}

// Copies the current settings into the dialog, runs it, and copies them back only when it is
// accepted. Filling it anew each time also wipes out what a cancelled run left in its fields.
void MainWindow::settings()
{
    settingsDlg->selectLocale(localeName);
    settingsDlg->autoAdjustCheck->setChecked(autoAdjustMarkerSize);
    settingsDlg->selectMethod(fillMethod);
    settingsDlg->growSpin->setValue(growSelection);
    settingsDlg->donorTintBox->setValue(donorTint);
    // What the dialog shows first: a stored de_DE shows German, and OK changes nothing.
    const QString shownLocale = settingsDlg->selectedLocale();
    if (settingsDlg->exec() != QDialog::Accepted)
        return;
    // Compared before localeName is overwritten, and with what the dialog showed, not with the
    // stored name: de_DE shown as German and left alone counts as no change.
    const bool newLocale = settingsDlg->selectedLocale() != shownLocale;
    localeName = settingsDlg->selectedLocale();
    autoAdjustMarkerSize = settingsDlg->autoAdjustCheck->isChecked();
    setFillMethod(settingsDlg->selectedMethod());
    growSelection = settingsDlg->growSpin->value();
    // The object tool keeps its own copy of the amount, so it has to be told as well;
    // growSelection alone would leave it with the old one.
    objectTool->setGrow(growSelection);
    donorTint = settingsDlg->donorTintBox->value();
    // The setting is a percentage and the canvas takes a fraction: 40 becomes 0.4. Dividing by
    // 100.0 keeps the part after the point.
    scribbleArea->setDonorOpacity(donorTint / 100.0);
    if (newLocale)
        announceLanguage();
}

// Tries three sources in turn: the chosen language's catalogue, the English source text if English
// was chosen, and last the language the window runs in.
void MainWindow::announceLanguage()
{
    // Said in the language chosen, which the user reads, where its catalogue has the text.
    const char *text = QT_TR_NOOP("The new language is used from the next start of Vantify.");
    // This translator is only asked for one text and never installed, so the running interface
    // keeps its language.
    QTranslator chosen;
    QString message = Startup::loadTranslation(chosen, localeName)
                          ? chosen.translate("MainWindow", text)
                          : QString();
    // translate() gives an empty string for a text the catalogue lacks, so a failed load and a
    // missing text end up in the same fallback.
    if (message.isEmpty())
        message = localeName == QLatin1String("en") ? QString::fromLatin1(text) : tr(text);
    QMessageBox::information(this, QString(), message);
}

// Returns true when the caller may go on and lose the present state: nothing was modified, the
// changes were saved, or the user gave them up.
bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    // The answer is the button's index: 0 for Yes, 1 for No, 2 for Cancel. The last two arguments
    // make Yes the default and let Escape count as Cancel.
    const int answer = QMessageBox::question(
        this, QString(), tr("The image has been modified.\nDo you want to save your changes?"),
        tr("Yes"), tr("No"), tr("Cancel"), 0, 2);
    // The result of saveAs() is passed on, so when it returns false, closing stops as well.
    if (answer == 0)
        return saveAs();
    return answer == 1;
}

// The settings are written and the fill is stopped before the question is asked, so both happen
// even when the user then cancels and the window stays open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    writeSettings();
    // Before the question, because the message box runs an event loop of its own in which signals
    // of a running worker would still be handled.
    stopFill();
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted, whatever it carries; dropEvent() sorts out what can be used.
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Dropped text, for example, carries no addresses, and first() must not be called on an empty
    // list.
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files is opened. toLocalFile() is empty for an address
    // that is not a file, such as a picture dragged from a web page, and such a drop is ignored.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty())
        loadFile(path);
}
