#ifndef SCRIBBLEAREA_H
#define SCRIBBLEAREA_H

#include "canvas/imageviewer.h"
#include "document/editmodes.h"

#include <QRgb>

#include <memory>

class AbstractTool;
class Document;

// The canvas: shows a document's working image zoomed, with the red mask and the green donor
// area over it and the current tool's feedback on top, and passes the pointer and the keys on to
// the tool. The document is its own; the modes tell the tools which layer to edit and how.
class ScribbleArea : public ImageViewer {
    Q_OBJECT

public:
    explicit ScribbleArea(QWidget *parent = nullptr);
    ~ScribbleArea() override;

    Document *document() const { return doc.get(); }

    Layer layerMode() const { return layer; }
    SelectionMode selectionMode() const { return selection; }
    // The word the painting tools set in their layer: the mask's or the donor's.
    QRgb layerColour() const;
    void setLayerMode(Layer mode);
    void setSelectionMode(SelectionMode mode);

    AbstractTool *tool() const { return currentTool; }
    void setTool(AbstractTool *tool);
    void restoreCursor(bool useTool);
    void setZoomFactor(float f) override;

    bool showsDonor() const { return showDonor; }
    // How strongly the donor area's green shows over the photo: 0 (not at all) to 1 (hiding the
    // photo). The mask always shows at 0.6.
    void setDonorOpacity(qreal opacity);
    void setShowDonor(bool on);
    // Shows the photo as opened instead of the working image, without the overlays.
    bool viewsOriginal() const { return viewingOriginal; }
    void setViewOriginal(bool on);

    // While the pan key is held, a press of the left button pans the view instead of reaching
    // the tool, until that button comes up again.
    void setPanKeyHeld(bool held);
    bool pansWithLeftButton() const { return panning; }

    // Repaints what shows the image pixels of r.
    void repaintImageRect(const QRect &r);

signals:
    void ensureVisible(QPoint pos, QPoint globalPos);
    // A touchpad's scroll: the view should move by step pixels.
    void scrollRequested(QPoint step);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showPhoto();

    std::unique_ptr<Document> doc;
    Layer layer = Layer::Mask;
    SelectionMode selection = SelectionMode::Select;
    AbstractTool *currentTool = nullptr;
    bool showDonor = true;
    qreal donorOpacity = 0.25;
    bool viewingOriginal = false;
    bool panKeyHeld = false;
    // The press under way began with the pan key held: the tool hears nothing of it.
    bool panning = false;
    // The photo as opened, shown instead of the working image while viewingOriginal.
    std::unique_ptr<QImage> originalImage;
};

#endif
