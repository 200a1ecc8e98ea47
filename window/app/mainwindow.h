#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "files/photometadata.h"
#include "fill/fillrequest.h"

#include <QImage>
#include <QMainWindow>
#include <QSet>

#include <atomic>
#include <memory>

enum class FillOutcome;
class AboutDlg;
class DraggableScrollArea;
class ImageChangeCommand;
class KeyHold;
class LassoTool;
class LineTool;
class MagicWandTool;
class MarkerTool;
class ObjectTool;
class PolygonalLassoTool;
class QAction;
class QDockWidget;
class QHBoxLayout;
class QLabel;
class QProgressDialog;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QualityDlg;
class Document;
class RecentFiles;
class ScribbleArea;
class SettingsDlg;
class SliderSpinBox;
class VantifyThread;

// The program's only top-level window: the canvas in a scroll area, the tools and the controls
// that act on them, the fill with its progress dialog. It deletes itself when it is closed.
class MainWindow : public QMainWindow {
    Q_OBJECT
    friend class VantifyThread;

public:
    MainWindow();
    ~MainWindow() override;

    void loadFile(const QString &fileName);

    // Settings-backed state, read at construction and stored at every close request.
    int lastQuality = 80;
    bool autoAdjustMarkerSize = true;
    QString localeName;
    // How "Erase" makes up the hole.
    FillMethod fillMethod = FillMethod::Classic;
    // The pixels "Grow Selection" adds on every side of the mask.
    int growSelection = 4;
    bool debugMode = false;
    // How strongly the donor area's green shows over the photo, in percent.
    int donorTint = 25;

    // The canvas, the document it shows and the tools that edit it.
    ScribbleArea *scribbleArea;
    Document *document;
    std::unique_ptr<MarkerTool> markerTool;
    std::unique_ptr<LineTool> lineTool;
    std::unique_ptr<MagicWandTool> magicWandTool;
    std::unique_ptr<LassoTool> lassoTool;
    std::unique_ptr<PolygonalLassoTool> polygonalLassoTool;
    std::unique_ptr<ObjectTool> objectTool;

    // The fill: set by Cancel and polled by the worker.
    std::atomic_bool cancelRequested{false};
    std::unique_ptr<VantifyThread> vantifyThread;
    QProgressDialog *progressDialog;
    // The undo record of the fill in progress; null while no fill runs.
    std::unique_ptr<ImageChangeCommand> pendingImageChange;

    AboutDlg *aboutDlg;
    SettingsDlg *settingsDlg;
    QualityDlg *qualityDlg;

    SliderSpinBox *markerSizeBox;
    SliderSpinBox *toleranceBox;
    QToolButton *viewOriginalButton;
    // The zoom in the status bar ("33 %"); empty without a photo.
    QLabel *zoomLabel;
    // Held down, they show the photo as opened, or let the left button pan the view.
    KeyHold *viewOriginalKey;
    KeyHold *panKey;

    // The tools dock and the controls that other operations set by program.
    QDockWidget *toolsDock;
    QStackedWidget *toolPages;
    QWidget *selectionModePanel;
    QWidget *layerModePanel;
    QPushButton *markerBtn;
    QPushButton *selectBtn;
    QPushButton *maskBtn;
    // Enabled while the document has a mask ("Clear\nSelection", "Erase") or guide lines.
    QPushButton *clearBtn;
    QPushButton *growBtn;
    QPushButton *vantifyBtn;
    // The fill method of "Erase", one of the two checked.
    QPushButton *textureMethodBtn;
    QPushButton *structureMethodBtn;
    QPushButton *clearLineBtn;

    QAction *openAct;
    RecentFiles *recentFiles;
    QAction *saveAct;
    QAction *saveAsAct;
    QAction *exitAct;
    QAction *undoAct;
    QAction *redoAct;
    QAction *settingsAct;
    QAction *zoomInAct;
    QAction *normalSizeAct;
    QAction *zoomOutAct;
    QAction *zoomToFitAct;
    QAction *aboutAct;
    QAction *helpAct;
    QAction *saveMaskAct;
    QAction *loadMaskAct;
    QAction *growSelectionAct;

signals:
    void progress(int val);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void vantify();
    void vantifyFinished();
    void growMask();
    void stepNotRestored(bool undoing);
    void cancel();
    void threadProgress(int val);

    void open();
    void openRecent(const QString &fileName);
    bool save();
    bool saveAs();
    void saveMask();
    void loadMask();

    void zoomIn();
    void zoomOut();
    void normalSize();
    void zoomToFit();
    void viewOriginal();
    void hideOriginal();
    void zoomFactorChanged(float zoomFactor);
    void ensureVisible(QPoint pos, QPoint globalPos);

    void setMarker();
    void setLine();
    void setMagicWand();
    void setLasso();
    void setPolygon();
    void setObject();
    void objectFound(bool fellBack);
    void setSelectMode();
    void setDeselectMode();
    void setMaskMode();
    void setDonorMode();
    void currentToolChanged(int index);
    void increaseMarkerSize();
    void decreaseMarkerSize();

    void about();
    void help();
    void settings();

private:
    // An icon from the resources; with a disabled partner, that picture shows while it is disabled.
    static QIcon resourceIcon(const QString &name, bool hasDisabledPicture);

    // The key that shows the photo as opened while it is held.
    static constexpr int viewOriginalKeyCode = Qt::Key_V;

    void createActions();
    void createKeyHolds();
    void createMenus();
    void createToolBars();
    void createToolsDock();
    QWidget *createToolRow(QWidget *group);
    void createToolPages(QWidget *group);
    QWidget *createMarkerPage();
    QWidget *createLassoPage();
    QWidget *createPolygonPage();
    QWidget *createMagicWandPage();
    QWidget *createLinePage();
    QWidget *createObjectPage();
    void createSelectionModePanel(QWidget *group);
    void createLayerModePanel(QWidget *group);
    QPushButton *createGrowButton(QWidget *panel);
    QHBoxLayout *createActionRow(QWidget *panel);
    QWidget *createMethodRow(QWidget *panel);
    // Makes method the fill method of "Erase" and checks its button in the dock.
    void setFillMethod(FillMethod method);
    void readSettings();
    void writeSettings();
    // Tells that a new interface language shows from the next start.
    void announceLanguage();

    bool maybeSave();
    // Saves under fileName, through the quality dialog when its format is a lossy one.
    bool saveAsFormat(const QString &fileName);
    // quality is the JPEG quality, or PhotoSource::OriginalQuality for the opened JPEG's own.
    bool saveFile(const QString &fileName, int quality);
    // Save writes over the photo as opened only once the user has agreed, once for each photo.
    bool mayReplace(const QString &fileName);
    void setCurrentFile(const QString &fileName);

    // The metadata blocks of the file last opened (EXIF, XMP, IPTC, colour profile), written
    // into every file saved from it as far as its format holds them.
    PhotoMetadata exifData;
    // The file last opened held an 8-bit palette image; every save writes one again.
    bool loadedAsIndexed = false;
    // The files that Save may write over without asking: agreed to, or written by Save As.
    QSet<QString> replaceableFiles;

    // Runs on the worker thread.
    FillOutcome vantifyProc();
    // Ends the fill in progress before the window goes: cancel, wait for the worker, settle.
    void stopFill();

    DraggableScrollArea *scrollArea;

    // What the worker fills, taken on the GUI thread before it starts. The images are implicitly
    // shared copies: the worker writes only into the request's image, which the fill detaches
    // from the document's own, so the canvas keeps painting an image that nobody writes.
    FillRequest fillRequest;
    // The guide lines the worker paints the request's guidance from.
    QVector<QLine> fillLines;
};

#endif
