/*
 * Drives a ScribbleArea with synthetic events and direct calls, then checks its geometry, painted
 * pixels and signals. Simpler tests use a bare canvas of fixed size, so that the margins round the
 * centred photo are known numbers. Tests that depend on scrolling or on the viewport build a View,
 * which puts the canvas into a DraggableScrollArea. A RecordingTool keeps what the canvas passes
 * on. Where a photo is used it is set before the zoom, because a canvas without one ignores zoom
 * calls, and signal spies are created after the setup so that they count only the step under test.
 */
#include "canvas/draggablescrollarea.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "mask/layercolours.h"
#include "tools/abstracttool.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Computes each colour from the position, so that a shifted or wrongly scaled drawing shows up as
// a mismatch. Pixel (10, 10) is (130, 70, 100), and (20, 20) is (4, 140, 144) after the wrap at
// 256. The tests hand the pointer to the document's setImage() and do not delete it afterwards.
QImage *photo(int w, int h)
{
    auto *img = new QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->setPixel(x, y, qRgb(x * 13 % 256, y * 7 % 256, (x * y) % 256));
    return img;
}

// Records what the canvas hands to the current tool, and shows a cross of its own.
class RecordingTool : public AbstractTool {
public:
    using AbstractTool::AbstractTool;

    // Positions are kept as the event carries them, in canvas coordinates and not in photo pixels.
    void mousePressEvent(QMouseEvent *event) override { presses.append(event->pos()); }
    void mouseMoveEvent(QMouseEvent *event) override { moves.append(event->pos()); }
    void mouseReleaseEvent(QMouseEvent *event) override { releases.append(event->pos()); }
    void paint(QPainter *painter) override
    {
        // Opacity and transform are read on entry, so they show the painter as the canvas prepared
        // it; the count tells whether a repaint reached the tool at all.
        ++paints;
        opacity = painter->opacity();
        transform = painter->transform();
    }
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
    void updateCursor() override
    {
        // The tests read this count to see that the canvas asks for the cursor again, after a zoom
        // step or at the end of a middle-button drag. The cross differs from both the open hand of
        // panning and the default arrow, so a cursor check can tell them apart.
        ++cursorUpdates;
        area->setCursor(Qt::CrossCursor);
    }

    QVector<QPoint> presses;
    QVector<QPoint> moves;
    QVector<QPoint> releases;
    QVector<int> keys;
    int paints = 0;
    int cursorUpdates = 0;
    qreal opacity = 0;
    QTransform transform;
};

// A tool that keeps every default of the interface.
class PlainTool : public AbstractTool {
public:
    using AbstractTool::AbstractTool;

    void mousePressEvent(QMouseEvent *) override {}
    void mouseMoveEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void paint(QPainter *) override {}
    // Begins the bounds afresh from a single point: the reset comes first, then extending by (5,
    // 7) gives the 1 x 1 rectangle at (5, 7).
    void startOperation(const QPoint &p)
    {
        resetBounds();
        extendBounds(p);
    }
};

// As in Qt, button is the one that changed and buttons the set held after the event: a move passes
// NoButton with the held button in buttons, and a release leaves the released one out. Delivery is
// synchronous, so the effect can be checked on the next line.
void sendMouse(QWidget *canvas, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The global position is worked out at the moment of sending. After a pan has moved the
    // canvas, the same canvas point therefore gives a different global one, as it would with a
    // real mouse.
    QMouseEvent event(type, pos, canvas->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// The delta is in eighths of a degree, so 120 or -120 is one notch of an ordinary wheel. The pixel
// delta stays null, which leaves the angle as the only measure of the turn.
void sendWheel(QWidget *canvas, const QPoint &pos, int delta)
{
    QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

// The canvas inside the scroll area, as the main window holds it.
struct View {
    // Adds the frame on both sides so that the viewport has exactly the given size while no scroll
    // bars show. Scroll bars may take room from it later, which is why tests that need the full
    // size ask for maximumViewportSize().
    View(int viewportWidth, int viewportHeight)
    {
        // The scroll area takes ownership of the canvas here and deletes it, so View has no
        // destructor for it.
        scrollArea.setWidget(area);
        scrollArea.setWidgetResizable(true);
        // A resizable scroll area stretches the canvas to the viewport but not below its minimum.
        // With the Ignored policy no size hint counts towards that, so the minimum size set by the
        // zoom decides how far the view can scroll.
        area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        area->setTool(&tool);
        scrollArea.resize(viewportWidth + 2 * scrollArea.frameWidth(),
                          viewportHeight + 2 * scrollArea.frameWidth());
        scrollArea.show();
    }
    QScrollBar *h() { return scrollArea.horizontalScrollBar(); }
    QScrollBar *v() { return scrollArea.verticalScrollBar(); }

    DraggableScrollArea scrollArea;
    ScribbleArea *area = new ScribbleArea;
    // Members are initialised in the order of declaration, so the canvas must stay above the tool,
    // which takes its pointer.
    RecordingTool tool{area};
};

} // namespace

// The canvas view: placement, coordinate mapping, painting, zoom, input routing and panning.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data provides, so
    // the two names have to change together.
    void mapToImage_data();
    void mapToImage();
    void mapToWidget_data();
    void mapToWidget();
    void paintsPhotoWithFrame();
    void paintsOnlyPhotoWhileOriginalShown();
    void partialRepaintMatchesFullPaint_data();
    void partialRepaintMatchesFullPaint();
    void zoomStepsAndLimits_data();
    void zoomStepsAndLimits();
    void zoomToFit_data();
    void zoomToFit();
    void zoomFloorOfLargePhotos_data();
    void zoomFloorOfLargePhotos();
    void viewportSizeMovesTheFloor();
    void wheelNotchKeepsPixelUnderPointer_data();
    void wheelNotchKeepsPixelUnderPointer();
    void nothingHappensWithoutImage();
    void inputReachesToolAndScrollArea();
    void middleButtonPans();
    void toolInterfaceDefaults();
};

// The margins are half the space left over: 100 and 75 at zoom 1, 50 and 50 at zoom 2. The
// distance from the margin is divided by the zoom and rounded down, so columns 50 and 51 both show
// photo column 0.
void TestCanvas::mapToImage_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("widget");
    QTest::addColumn<QPoint>("image");

    // A 100 x 50 photo on a 300 x 200 canvas.
    QTest::newRow("1.0 top-left") << 1.0f << QPoint(100, 75) << QPoint(0, 0);
    QTest::newRow("1.0 bottom-right") << 1.0f << QPoint(199, 124) << QPoint(99, 49);
    QTest::newRow("2.0 column 50") << 2.0f << QPoint(50, 60) << QPoint(0, 5);
    QTest::newRow("2.0 column 51") << 2.0f << QPoint(51, 60) << QPoint(0, 5);
    QTest::newRow("2.0 column 52") << 2.0f << QPoint(52, 60) << QPoint(1, 5);
    QTest::newRow("2.0 column 249") << 2.0f << QPoint(249, 60) << QPoint(99, 5);
    // (251 - 50) / 2 gives column 100, one past the last, which is held at 99.
    QTest::newRow("2.0 column 251, beyond") << 2.0f << QPoint(251, 60) << QPoint(99, 5);
    QTest::newRow("left of and above") << 1.0f << QPoint(3, 2) << QPoint(0, 0);
    QTest::newRow("right of and below") << 1.0f << QPoint(290, 190) << QPoint(99, 49);
    // Each axis is limited by itself: x falls left of the photo and becomes 0, while y gives (199
    // - 50) / 2 = 74 and is held at 49.
    QTest::newRow("left, below") << 2.0f << QPoint(-20, 199) << QPoint(0, 49);
}

void TestCanvas::mapToImage()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, widget);
    QFETCH(QPoint, image);

    ScribbleArea area;
    area.document()->setImage(photo(100, 50));
    area.resize(300, 200);
    area.setZoomFactor(zoom);
    // At zoom 2 the photo needs 200 x 100, less than the canvas, so the zoom must not have resized
    // it; the expected margins depend on this.
    QCOMPARE(area.size(), QSize(300, 200));
    QCOMPARE(area.mapToImage(widget), image);
}

void TestCanvas::mapToWidget_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("image");
    QTest::addColumn<QPoint>("widget");

    QTest::newRow("1.0 origin") << 1.0f << QPoint(0, 0) << QPoint(100, 75);
    QTest::newRow("1.0 last pixel") << 1.0f << QPoint(99, 49) << QPoint(199, 124);
    QTest::newRow("2.0 column 99") << 2.0f << QPoint(99, 0) << QPoint(248, 50);
    // The scaled photo is 50 wide, so the left margin is 125; column 3 lies at 1.5, which rounds
    // to 2 and gives 127.
    QTest::newRow("0.5 rounds up") << 0.5f << QPoint(3, 3) << QPoint(127, 89);
}

void TestCanvas::mapToWidget()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, image);
    QFETCH(QPoint, widget);

    ScribbleArea area;
    area.document()->setImage(photo(100, 50));
    area.resize(300, 200);
    area.setZoomFactor(zoom);
    QCOMPARE(area.mapToWidget(image), widget);
    // A rectangle maps to all it covers, up to the far corner of its last pixel.
    const QRect mapped = area.mapRectToWidget(QRect(image, QSize(2, 1)));
    // For (0, 0) at zoom 1 the mapped rectangle has to hold (100, 75) and, as the last point of
    // two columns and one row, (101, 75). It may be larger, as only containment is checked.
    QVERIFY(mapped.contains(widget));
    QVERIFY(mapped.contains(area.mapToWidget(image + QPoint(2, 1)) - QPoint(1, 1)));
}

// grab() renders the widget without showing it, so the colours can be read at fixed places. The
// three photos cover a wide margin, no margin and an enlarged photo.
void TestCanvas::paintsPhotoWithFrame()
{
    ScribbleArea area;
    QImage *img = photo(100, 50);
    // A copy of the expected colours, so that the comparison does not rely on the image handed to
    // the document.
    const QImage shown = *img;
    area.document()->setImage(img);
    area.resize(300, 200);
    area.setZoomFactor(1.0f);
    QImage grabbed = area.grab().toImage();
    QCOMPARE(grabbed.pixel(100, 75), shown.pixel(0, 0));
    QCOMPARE(grabbed.pixel(199, 124), shown.pixel(99, 49));
    QCOMPARE(grabbed.pixel(150, 100), shown.pixel(50, 25));
    // The frame: left 99, top 74, width 101, height 51.
    for (const QPoint &p : {QPoint(99, 74), QPoint(200, 74), QPoint(99, 125), QPoint(200, 125),
                            QPoint(150, 74), QPoint(99, 100)})
        QCOMPARE(grabbed.pixel(p), 0xff000000u);
    // One step diagonally outside the corner (99, 74) must not be black, or the frame would have
    // grown outwards.
    QVERIFY(grabbed.pixel(98, 73) != 0xff000000u);

    // A photo exactly as large as the canvas: drawn at (0, 0) with no frame.
    area.document()->setImage(photo(300, 200));
    area.setZoomFactor(1.0f);
    grabbed = area.grab().toImage();
    QCOMPARE(grabbed.pixel(0, 0), area.document()->image()->pixel(0, 0));
    QCOMPARE(grabbed.pixel(299, 199), area.document()->image()->pixel(299, 199));

    // 10 x 10 at the largest scale, centred and framed.
    area.document()->setImage(photo(10, 10));
    // Scaled to 80 x 80 the photo has margins of 110 and 60 and ends at (189, 139). The frame lies
    // one pixel outside, at (109, 59) and (190, 140).
    area.setZoomFactor(8.0f);
    grabbed = area.grab().toImage();
    QCOMPARE(grabbed.pixel(110, 60), area.document()->image()->pixel(0, 0));
    QCOMPARE(grabbed.pixel(189, 139), area.document()->image()->pixel(9, 9));
    QCOMPARE(grabbed.pixel(109, 59), 0xff000000u);
    QCOMPARE(grabbed.pixel(190, 140), 0xff000000u);
}

void TestCanvas::paintsOnlyPhotoWhileOriginalShown()
{
    ScribbleArea area;
    RecordingTool tool(&area);
    area.setTool(&tool);
    area.document()->setImage(photo(100, 50));
    area.resize(300, 200);
    area.setZoomFactor(2.0f);
    area.document()->editableLayer(Layer::Mask)->setPixel(10, 10, maskColour);
    area.document()->editableLayer(Layer::Donor)->setPixel(20, 20, donorColour);
    const QPoint maskPoint = area.mapToWidget(QPoint(10, 10));
    const QPoint donorPoint = area.mapToWidget(QPoint(20, 20));

    // The canvas is never shown, so each grab() is the only source of paint calls and the counts
    // below are exact.
    QImage grabbed = area.grab().toImage();
    QCOMPARE(tool.paints, 1);
    QCOMPARE(tool.opacity, 0.6);
    // Scale 2 and an offset of 50, 50, the margins at this zoom: the tool can draw in photo
    // coordinates and need not know the zoom.
    QCOMPARE(tool.transform, QTransform(2, 0, 0, 2, 50, 50));
    // 60 % red over the photo; the donor only tints it, 25 % green.
    QVERIFY(qAbs(qRed(grabbed.pixel(maskPoint)) -
                 qRound(0.6 * 255 + 0.4 * qRed(area.document()->image()->pixel(10, 10)))) <= 1);
    // The photo's green is 140 here, so 63.75 + 105 gives 169 after rounding; the mask check
    // before it gives 153 + 52 = 205 from a red of 130. One level of tolerance allows for rounding
    // in the painter.
    QVERIFY(qAbs(qGreen(grabbed.pixel(donorPoint)) -
                 qRound(0.25 * 255 + 0.75 * qGreen(area.document()->image()->pixel(20, 20)))) <= 1);

    area.setViewOriginal(true);
    grabbed = area.grab().toImage();
    // Still 1: while the original is shown the tool is not asked to paint, and both layers are
    // left out as well.
    QCOMPARE(tool.paints, 1);
    QCOMPARE(grabbed.pixel(maskPoint), area.document()->image()->pixel(10, 10));
    QCOMPARE(grabbed.pixel(donorPoint), area.document()->image()->pixel(20, 20));
    area.setViewOriginal(false);
    grabbed = area.grab().toImage();
    QCOMPARE(tool.paints, 2);
    QVERIFY(grabbed.pixel(maskPoint) != area.document()->image()->pixel(10, 10));
}

// Each scaled photo fits into the canvas of 260 x 180, so the zoom does not enlarge it and the
// exposed rectangles stay where they are meant to be.
void TestCanvas::partialRepaintMatchesFullPaint_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("exposed");

    QTest::newRow("fit-like 0.166") << QSize(1200, 800) << 0.166f << QRect(37, 21, 45, 33);
    QTest::newRow("0.37 odd offset") << QSize(301, 203) << 0.37f << QRect(120, 90, 17, 23);
    // An odd photo on an even canvas leaves 79.5 at each side, so both paints have to round the
    // margin alike.
    QTest::newRow("1.0 centred") << QSize(101, 51) << 1.0f << QRect(130, 80, 21, 13);
    QTest::newRow("1.12 over the frame") << QSize(90, 60) << 1.12f << QRect(40, 60, 30, 20);
    QTest::newRow("2.5 inside a pixel") << QSize(100, 70) << 2.5f << QRect(101, 77, 3, 2);
    // The photo starts at (10, 10) and its column 2 covers 26 to 33, so the rectangle begins on
    // the last screen column of an enlarged pixel.
    QTest::newRow("8.0 across pixels") << QSize(30, 20) << 8.0f << QRect(33, 27, 61, 45);
    QTest::newRow("outside the photo") << QSize(40, 30) << 1.0f << QRect(0, 0, 50, 40);
}

// Repainting a small rectangle draws only the exposed part of the photo and the layers; what it
// draws must match the pixels of a full repaint exactly, with no seam.
void TestCanvas::partialRepaintMatchesFullPaint()
{
    QFETCH(QSize, photoSize);
    QFETCH(float, zoom);
    QFETCH(QRect, exposed);

    ScribbleArea area;
    area.document()->setImage(photo(photoSize.width(), photoSize.height()));
    for (int y = 0; y < photoSize.height(); ++y) {
        for (int x = 0; x < photoSize.width(); ++x) {
            // Mask blocks of 3 x 2 pixels and diagonal donor lines, never both on one pixel, give
            // the layers edges nearly everywhere, so that a misplaced source rectangle shows in
            // them too.
            if ((x / 3 + y / 2) % 4 == 0)
                area.document()->editableLayer(Layer::Mask)->setPixel(x, y, maskColour);
            else if ((x + y) % 5 == 0)
                area.document()->editableLayer(Layer::Donor)->setPixel(x, y, donorColour);
        }
    }
    area.resize(260, 180);
    area.setZoomFactor(zoom);
    const QImage full = area.grab().toImage();
    // The partial image has its origin at the corner of the exposed rectangle, hence the
    // comparison with a copy of that part of the full one.
    const QImage part = area.grab(exposed).toImage();
    QCOMPARE(part.size(), exposed.size());
    QVERIFY(part == full.copy(exposed));
}

void TestCanvas::zoomStepsAndLimits_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<float>("result");

    QTest::newRow("in from 1.0") << 1.0f << 0.12 << float(1.0 + 0.12);
    QTest::newRow("out from 1.0") << 1.0f << -0.12 << float(1.0 - 0.12);
    QTest::newRow("in from 7.95 stops at 8") << 7.95f << 0.12 << 8.0f;
    // 0.2 - 0.12 is 0.08, below the floor of 0.125 that holds for a photo as small as this one.
    QTest::newRow("out from 0.2 stops at 0.125") << 0.2f << -0.12 << 0.125f;
    QTest::newRow("in at 8 stays") << 8.0f << 0.12 << 8.0f;
}

void TestCanvas::zoomStepsAndLimits()
{
    QFETCH(float, start);
    QFETCH(double, step);
    QFETCH(float, result);

    ScribbleArea area;
    RecordingTool tool(&area);
    area.setTool(&tool);
    area.document()->setImage(photo(40, 30));
    area.resize(100, 100);
    area.setZoomFactor(start);
    QSignalSpy spy(&area, &ImageViewer::zoomFactorChanged);
    // Setting the tool and the starting zoom has already updated the cursor, so the count starts
    // again here.
    tool.cursorUpdates = 0;

    area.zoomBy(step);
    QCOMPARE(area.zoomFactor(), result);
    // One signal is expected even in the row that stays at 8, so a listener must not take the
    // signal as proof of a change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), result);
    QCOMPARE(tool.cursorUpdates, 1);
    // The scaled size is cut down to whole pixels: at 1.12 the sides 44.8 and 33.6 become 44 and
    // 33.
    QCOMPARE(area.minimumSize(), QSize(int(40 * result), int(30 * result)));

    // The wheel takes the same step per notch.
    area.setZoomFactor(start);
    sendWheel(&area, QPoint(50, 50), step > 0 ? 120 : -120);
    QCOMPARE(area.zoomFactor(), result);
}

void TestCanvas::zoomToFit_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<float>("zoom");

    // The smaller ratio wins: 800 / 100 is 8 and 600 / 100 is 6, so the zoom is 6. For 10 x 10 the
    // ratio of 60 is cut to 8.
    QTest::newRow("100 x 100") << QSize(100, 100) << 6.0f;
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << 0.2f;
    QTest::newRow("10 x 10 enlarged up to the limit") << QSize(10, 10) << 8.0f;
    QTest::newRow("wide") << QSize(1600, 300) << 0.5f;
}

void TestCanvas::zoomToFit()
{
    QFETCH(QSize, photoSize);
    QFETCH(float, zoom);

    ScribbleArea area;
    area.document()->setImage(photo(photoSize.width(), photoSize.height()));
    area.zoomToFit(QSize(800, 600));
    QCOMPARE(area.zoomFactor(), zoom);
}

void TestCanvas::zoomFloorOfLargePhotos_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<float>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<float>("result");

    // In a viewport of 100 x 80, 2000 x 1000 fits at 0.05: every way down stops there. A photo
    // that fits at 0.125 or more keeps the floor at 0.125.
    const QSize large(2000, 1000);
    QTest::newRow("zoom to fit") << large << 1.0f << "fit" << 0.05f;
    // The result is about 0.08, below the usual floor of 0.125 but above the fit of 0.05, so the
    // step is taken in full.
    QTest::newRow("out from 0.2") << large << 0.2f << "out" << float(double(0.2f) - 0.12);
    QTest::newRow("out from 0.125 stops at the fit") << large << 0.125f << "out" << 0.05f;
    QTest::newRow("wheel from 0.125 stops at the fit") << large << 0.125f << "wheel" << 0.05f;
    QTest::newRow("set below the fit") << large << 0.01f << "set" << 0.05f;
    // The fit is the smaller of 100 / 400 and 80 / 300, that is 0.25. It does not raise the floor,
    // so 0.08 is held at 0.125.
    QTest::newRow("fits at 0.25: out stops at 0.125") << QSize(400, 300) << 0.2f << "out" << 0.125f;
}

void TestCanvas::zoomFloorOfLargePhotos()
{
    QFETCH(QSize, photoSize);
    QFETCH(float, start);
    QFETCH(QString, command);
    QFETCH(float, result);

    View view(100, 80);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    view.area->document()->setImage(photo(photoSize.width(), photoSize.height()));
    // In the "set" row start is the value under test, so the photo is first put at 1.0 and start
    // is applied only once the spy is listening.
    view.area->setZoomFactor(command == QLatin1String("set") ? 1.0f : start);
    QSignalSpy spy(view.area, &ImageViewer::zoomFactorChanged);
    view.tool.cursorUpdates = 0;

    if (command == QLatin1String("fit"))
        view.area->zoomToFit(view.scrollArea.maximumViewportSize());
    else if (command == QLatin1String("out"))
        view.area->zoomBy(-0.12);
    else if (command == QLatin1String("wheel"))
        sendWheel(view.area, QPoint(20, 20), -120);
    else
        view.area->setZoomFactor(start);

    QCOMPARE(view.area->zoomFactor(), result);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), result);
    QCOMPARE(view.tool.cursorUpdates, 1);
    // At 0.05 the canvas minimum is 100 x 50, which fits into the viewport of 100 x 80.
    QCOMPARE(view.area->minimumSize(),
             QSize(int(photoSize.width() * result), int(photoSize.height() * result)));
}

// The floor follows the room the viewport gives: a zoom left below it rises to it, and a lower
// floor is reported too, so that Zoom Out may go on. Photos that fit at 0.125 see no change.
void TestCanvas::viewportSizeMovesTheFloor()
{
    View view(100, 80);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    view.area->document()->setImage(photo(2000, 1000));
    view.area->zoomToFit(view.scrollArea.maximumViewportSize());
    QCOMPARE(view.area->zoomFactor(), 0.05f);
    QSignalSpy spy(view.area, &ImageViewer::zoomFactorChanged);

    // The difference is the frame on both sides. maximumViewportSize() leaves scroll bars out of
    // account, so the sizes below are free of them.
    const QSize frame = view.scrollArea.size() - view.scrollArea.maximumViewportSize();
    view.scrollArea.resize(QSize(200, 80) + frame);
    // 200 / 2000 is 0.1 and 80 / 1000 is 0.08; the height now limits the fit, and the zoom of 0.05
    // is lifted to it.
    QCOMPARE(view.area->lowestZoom(), 0.08f);
    QCOMPARE(view.area->zoomFactor(), 0.08f);
    QCOMPARE(spy.count(), 1);

    view.scrollArea.resize(QSize(100, 80) + frame);
    QCOMPARE(view.area->lowestZoom(), 0.05f);
    QCOMPARE(view.area->zoomFactor(), 0.08f);
    // The second signal reports only the lower floor, as the zoom itself stays at 0.08.
    QCOMPARE(spy.count(), 2);

    view.area->document()->setImage(photo(400, 300));
    view.area->setZoomFactor(1.0f);
    spy.clear();
    view.scrollArea.resize(QSize(300, 200) + frame);
    view.scrollArea.resize(QSize(100, 80) + frame);
    // This photo fits at 0.25 or more in both viewports, so the floor stays at minZoom and the
    // resizes send nothing.
    QCOMPARE(view.area->lowestZoom(), ImageViewer::minZoom);
    QCOMPARE(spy.count(), 0);
}

void TestCanvas::wheelNotchKeepsPixelUnderPointer_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("zoom");

    QTest::newRow("forward") << 120 << float(1.0 + 0.12);
    QTest::newRow("backward") << -120 << float(1.0 - 0.12);
}

void TestCanvas::wheelNotchKeepsPixelUnderPointer()
{
    QFETCH(int, delta);
    QFETCH(float, zoom);

    View view(400, 300);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    view.area->document()->setImage(photo(1000, 800));
    view.area->setZoomFactor(1.0f);
    // What the main window does with the signal.
    connect(view.area, &ScribbleArea::ensureVisible, &view.scrollArea,
            &DraggableScrollArea::scrollPointUnder);
    view.scrollArea.centreWidget();
    // Half of the last column's index less half of the viewport. The real viewport size is asked
    // for, since scroll bars may have narrowed it.
    QCOMPARE(view.h()->value(), 999 / 2 - view.scrollArea.viewport()->width() / 2);
    QCOMPARE(view.v()->value(), 799 / 2 - view.scrollArea.viewport()->height() / 2);

    const QPoint pointer(123, 77); // in the viewport
    const QPoint onCanvas = view.area->mapFrom(view.scrollArea.viewport(), pointer);
    // The photo pixel is noted before the wheel turns, because both the zoom and the scroll
    // position change with it.
    const QPoint pixel = view.area->mapToImage(onCanvas);
    QSignalSpy spy(view.area, &ScribbleArea::ensureVisible);
    sendWheel(view.area, onCanvas, delta);

    QCOMPARE(view.area->zoomFactor(), zoom);
    QCOMPARE(spy.count(), 1);
    // The signal carries the place of the pixel on the canvas at the new zoom, not the place where
    // the wheel event arrived.
    QCOMPARE(spy.at(0).at(0).toPoint(), view.area->mapToWidget(pixel));
    // The same viewport point is mapped again after scrolling; it has to show the same pixel,
    // which also needs the scroll area to have followed the signal.
    QCOMPARE(view.area->mapToImage(view.area->mapFrom(view.scrollArea.viewport(), pointer)), pixel);
}

void TestCanvas::nothingHappensWithoutImage()
{
    View view(200, 150);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    QSignalSpy zoomSpy(view.area, &ImageViewer::zoomFactorChanged);
    QSignalSpy visibleSpy(view.area, &ScribbleArea::ensureVisible);

    sendMouse(view.area, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(view.area, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(view.area, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::LeftButton, Qt::NoButton);
    sendWheel(view.area, QPoint(10, 10), 120);
    view.area->setZoomFactor(2.0f);
    view.area->zoomBy(0.12);
    view.area->zoomToFit(QSize(800, 600));

    QVERIFY(view.tool.presses.isEmpty());
    QVERIFY(view.tool.moves.isEmpty());
    QVERIFY(view.tool.releases.isEmpty());
    // Neither the wheel nor the three direct calls may move the zoom from its initial value or
    // send a signal.
    QCOMPARE(view.area->zoomFactor(), 1.0f);
    QCOMPARE(zoomSpy.count(), 0);
    QCOMPARE(visibleSpy.count(), 0);
    // Without a photo both mappings answer (0, 0), whatever the point.
    QCOMPARE(view.area->mapToImage(QPoint(10, 10)), QPoint(0, 0));
    QCOMPARE(view.area->mapToWidget(QPoint(10, 10)), QPoint(0, 0));

    // Keys reach the tool even without a photo.
    QTest::keyClick(view.area, Qt::Key_Escape);
    QCOMPARE(view.tool.keys, QVector<int>{Qt::Key_Escape});
}

void TestCanvas::inputReachesToolAndScrollArea()
{
    View view(200, 150);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    view.area->document()->setImage(photo(600, 500));
    view.area->setZoomFactor(1.0f);
    view.h()->setValue(100);

    // A middle-button drag is seen by the tool and pans the view as well.
    sendMouse(view.area, QEvent::MouseButtonPress, QPoint(150, 60), Qt::MiddleButton,
              Qt::MiddleButton);
    sendMouse(view.area, QEvent::MouseMove, QPoint(160, 60), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(view.tool.presses, QVector<QPoint>{QPoint(150, 60)});
    QCOMPARE(view.tool.moves, QVector<QPoint>{QPoint(160, 60)});
    // The mouse went 10 to the right, so the scroll value drops by 10, from 100 to 90.
    QCOMPARE(view.h()->value(), 90);

    // Moves without a button reach the tool too.
    sendMouse(view.area, QEvent::MouseMove, QPoint(70, 70), Qt::NoButton, Qt::NoButton);
    QCOMPARE(view.tool.moves.size(), 2);
}

void TestCanvas::middleButtonPans()
{
    View view(200, 150);
    QVERIFY(QTest::qWaitForWindowExposed(&view.scrollArea));
    view.area->document()->setImage(photo(600, 500));
    view.area->setZoomFactor(1.0f);
    view.h()->setValue(100);
    view.v()->setValue(100);
    // The zoom set above has updated the cursor as well; from here on only the drags count.
    view.tool.cursorUpdates = 0;

    // A left-button drag belongs to the tool alone.
    sendMouse(view.area, QEvent::MouseButtonPress, QPoint(150, 150), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(view.area, QEvent::MouseMove, QPoint(170, 160), Qt::NoButton, Qt::LeftButton);
    sendMouse(view.area, QEvent::MouseButtonRelease, QPoint(170, 160), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(view.h()->value(), 100);
    QCOMPARE(view.v()->value(), 100);
    QCOMPARE(view.tool.cursorUpdates, 0);

    // Dragging 10 to the right and 5 down moves the picture along with the mouse.
    sendMouse(view.area, QEvent::MouseButtonPress, QPoint(150, 150), Qt::MiddleButton,
              Qt::MiddleButton);
    QCOMPARE(view.area->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(view.area, QEvent::MouseMove, QPoint(160, 155), Qt::NoButton, Qt::MiddleButton);
    // The press at canvas (150, 150) lies at (50, 50) in the viewport and the move at (60, 55).
    // Scrolling back by 10 and 5 puts the canvas point of the press under the mouse.
    QCOMPARE(view.h()->value(), 90);
    QCOMPARE(view.v()->value(), 95);
    // The canvas moved along: the canvas point of the press lies under the mouse again, and the
    // view stays where it is.
    sendMouse(view.area, QEvent::MouseMove, QPoint(150, 150), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(view.h()->value(), 90);
    QCOMPARE(view.v()->value(), 95);
    QCOMPARE(view.area->cursor().shape(), Qt::OpenHandCursor);

    sendMouse(view.area, QEvent::MouseButtonRelease, QPoint(150, 150), Qt::MiddleButton,
              Qt::NoButton);
    // The release asks the tool for its cursor once, which replaces the open hand.
    QCOMPARE(view.tool.cursorUpdates, 1);
    QCOMPARE(view.area->cursor().shape(), Qt::CrossCursor);
}

void TestCanvas::toolInterfaceDefaults()
{
    ScribbleArea area;
    // The wait cursor is there only to be replaced, so that the arrow seen later must come from
    // setTool() or restoreCursor().
    area.setCursor(Qt::WaitCursor);
    PlainTool tool(&area);
    // Before an operation starts there are no bounds, which a null rectangle stands for.
    QVERIFY(tool.currentBounds().isNull());
    tool.startOperation(QPoint(5, 7));
    QCOMPARE(tool.currentBounds(), QRect(5, 7, 1, 1));

    // Without a cursor of its own the tool leaves the canvas with the default arrow.
    area.setTool(&tool);
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
    area.setCursor(Qt::WaitCursor);
    area.restoreCursor(false);
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
