#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "app/sliderspinbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>

#include <functional>

using namespace TestWindow;

namespace {

// What the screen shows of a canvas. The canvas paints only inside the regions of its paint
// events, so a frame on screen is the frame before it painted again inside those regions; what a
// gesture changes outside them stays on screen as it was.
class Screen : public QObject {
public:
    explicit Screen(QWidget *canvas)
        : canvas(canvas)
    {
        settle();
        frame = render(canvas->rect());
        canvas->installEventFilter(this);
    }

    // Lets the pending repaints happen and composes the frame they leave. Returns where that
    // frame differs from a full render of the canvas, or nothing when it shows the canvas as it is.
    QString staleParts()
    {
        settle();
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRegion(repainted);
        painter.drawImage(0, 0, render(repainted));
        painter.end();
        repainted = QRegion();

        const QImage full = render(canvas->rect());
        QRect stale;
        int count = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (frame.pixel(x, y) != full.pixel(x, y)) {
                    stale |= QRect(x, y, 1, 1);
                    ++count;
                }
        frame = full;
        if (stale.isEmpty())
            return QString();
        return QStringLiteral("%1 stale pixels within %2,%3 %4x%5")
            .arg(count)
            .arg(stale.x())
            .arg(stale.y())
            .arg(stale.width())
            .arg(stale.height());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == canvas && event->type() == QEvent::Paint && !rendering)
            repainted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The canvas painted inside a region only, as a paint event of that region paints it.
    QImage render(const QRegion &region)
    {
        rendering = true;
        QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The region's corner lands at the target offset.
        canvas->render(&image, region.boundingRect().topLeft(), region);
        rendering = false;
        return image;
    }

    QWidget *canvas;
    QImage frame;
    QRegion repainted;
    bool rendering = false;
};

// A textured photo with a dark object in its bottom-right corner.
QString writeObjectPhoto()
{
    QImage image(61, 41, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(120 + (x * 37) % 100, 140 + (y * 53) % 100, 200));
    for (int y = 32; y < image.height(); ++y)
        for (int x = 50; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(20, 20, 20));
    const QString path = QDir::temp().filePath(QStringLiteral("object.png"));
    image.save(path);
    return path;
}

struct Step {
    const char *name;
    std::function<void(MainWindow *)> act;
};

void undo(MainWindow *window)
{
    window->undoAct->trigger();
}

void redo(MainWindow *window)
{
    window->redoAct->trigger();
}

QVector<Step> gestureSteps(const QString &gesture)
{
    if (gesture == QLatin1String("magic wand on the donor layer"))
        return {{"select",
                 [](MainWindow *window) {
                     child<QPushButton>(window, "magicWandBtn")->click();
                     child<QPushButton>(window, "donorBtn")->click();
                     clickAt(window, QPoint(55, 36));
                 }},
                {"undo", undo},
                {"redo", redo}};
    if (gesture == QLatin1String("marker with the default donor"))
        return {{"stroke",
                 [](MainWindow *window) {
                     window->markerSizeBox->slider->setValue(6);
                     dragAt(window, QPoint(20, 20), QPoint(30, 22));
                 }},
                {"press hides the donor",
                 [](MainWindow *window) {
                     QTest::mousePress(window->scribbleArea, Qt::LeftButton, Qt::NoModifier,
                                       widgetPoint(window, QPoint(25, 32)));
                 }},
                {"release shows it", [](MainWindow *window) {
                     QTest::mouseRelease(window->scribbleArea, Qt::LeftButton, Qt::NoModifier,
                                         widgetPoint(window, QPoint(25, 32)));
                 }}};
    if (gesture == QLatin1String("clear selection at the corner"))
        return {
            {"mark", [](MainWindow *window) { markAt(window, QPoint(60, 40)); }},
            {"clear", [](MainWindow *window) { child<QPushButton>(window, "clearBtn")->click(); }},
            {"undo", undo}};
    if (gesture == QLatin1String("erase at the edge"))
        return {{"mark",
                 [](MainWindow *window) {
                     window->markerSizeBox->slider->setValue(8);
                     dragAt(window, QPoint(52, 36), QPoint(60, 40));
                 }},
                {"erase",
                 [](MainWindow *window) {
                     QUndoStack *history = window->scribbleArea->document()->undoStack();
                     const int before = history->index();
                     child<QPushButton>(window, "vantifyBtn")->click();
                     QTRY_COMPARE_WITH_TIMEOUT(history->index(), before + 1, 60000);
                 }},
                {"undo", undo},
                {"redo", redo}};
    return {};
}

} // namespace

// Every gesture repaints all that it changes, at every zoom: no part of the old state stays on
// screen.
class TestRepaint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenFollowsTheDocument_data();
    void screenFollowsTheDocument();

private:
    QPointer<MainWindow> window;
};

void TestRepaint::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestRepaint::init()
{
    QSettings().clear();
}

void TestRepaint::cleanup()
{
    if (window)
        closeWindow(window);
}

void TestRepaint::screenFollowsTheDocument_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<float>("zoom");

    for (const char *gesture : {"magic wand on the donor layer", "marker with the default donor",
                                "clear selection at the corner", "erase at the edge"})
        for (float zoom : {1.0f, 1.12f, 2.0f, 4.0f, 8.0f})
            QTest::newRow(qPrintable(QStringLiteral("%1, zoom %2").arg(gesture).arg(zoom)))
                << QString::fromLatin1(gesture) << zoom;
}

void TestRepaint::screenFollowsTheDocument()
{
    QFETCH(QString, gesture);
    QFETCH(float, zoom);

    window = openWindow(writeObjectPhoto());
    ScribbleArea *area = window->scribbleArea;
    area->setZoomFactor(zoom);
    // The whole photo shows, so that every paint reaches the screen.
    QCOMPARE(area->size(),
             qobject_cast<QScrollArea *>(window->centralWidget())->viewport()->size());

    Screen screen(area);
    const QVector<Step> steps = gestureSteps(gesture);
    QVERIFY(!steps.isEmpty());
    for (const Step &step : steps) {
        step.act(window);
        if (QTest::currentTestFailed())
            return;
        const QString stale = screen.staleParts();
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step.name, stale)));
    }
}

QTEST_MAIN(TestRepaint)
#include "test_repaint.moc"
