#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "canvas/draggablescrollarea.h"

#include <QMainWindow>

#include <memory>

class MagicWandTool;
class ScribbleArea;
class SliderSpinBox;

// The program's only top-level window: the canvas in a scroll area, the tools and the controls
// that act on them. It deletes itself when it is closed.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    void loadFile(const QString &fileName);

    // Settings-backed state, read at construction and stored at every close request.
    int lastQuality = 80;
    bool autoAdjustMarkerSize = true;
    QString localeName;
    bool debugMode = false;

    ScribbleArea *scribbleArea;
    std::unique_ptr<MagicWandTool> magicWandTool;
    SliderSpinBox *markerSizeBox;
    SliderSpinBox *toleranceBox;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readSettings();
    void writeSettings();

    DraggableScrollArea *scrollArea;
};

#endif
