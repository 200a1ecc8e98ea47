// Speed and memory of the selection tools on a 24-megapixel photo: the magic wand over the whole
// photo and at a typical tolerance, a long marker stroke at zoom to fit and at 1.0, and the
// outline cursor at its largest.

#include "bench/processmemory.h"
#include "canvas/draggablescrollarea.h"
#include "canvas/maskchangecommand.h"
#include "canvas/scribblearea.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const int photoWidth = 6000;
const int photoHeight = 4000;

void send(ScribbleArea &area, QEvent::Type type, const QPoint &imagePoint)
{
    const QPoint pos = area.mapToWidget(imagePoint);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, area.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
}

double elapsed(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Processor time of this thread in milliseconds, which the other programs on the machine do not
// inflate.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall-clock time in milliseconds, on the clock that stamps the creation of files.
double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Milliseconds from start until the first temporary file created after it: the undo record of an
// edit begins with its first file, so this is the tool's own work before the record, plus the
// preparation of that file's pixels. The files may have no name, so they are found among the open
// file descriptors. -1 where the file system keeps no creation time.
double untilFirstFile(double start)
{
    double first = -1;
    for (const QString &path : ProcessMemory::openTemporaryFiles()) {
        struct statx st {};
        if (statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME, &st) != 0 ||
            !(st.stx_mask & STATX_BTIME))
            continue;
        const double born = st.stx_btime.tv_sec * 1e3 + st.stx_btime.tv_nsec / 1e6 - start;
        if (born >= 0 && (first < 0 || born < first))
            first = born;
    }
    return first;
}

// Processor times of one recorded edit.
struct Record {
    double release = 0; // the tool's whole release
    double setRect = 0; // the rectangle before and after written to disk
    double push = 0;    // bounds, repaint request and, for the mask, the default donor
};

// Undoes the tool's last edit and records the same change of the same rectangle again without
// the tool, timing the two halves of the record: the share of a release that is not the tool's.
void recordAgain(ScribbleArea &area, const QRect &rect, Record &r)
{
    QImage &layer = area.layerMode == 0 ? *area.mask : *area.donor;
    const QImage after = layer;
    area.undoStack->undo();
    auto *command = new MaskChangeCommand(&area);
    layer = after;
    double t = cpuMs();
    command->setRect(rect);
    r.setRect = cpuMs() - t;
    t = cpuMs();
    area.undoStack->push(command);
    r.push = cpuMs() - t;
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// The canvas in its scroll area, as the main window holds it.
struct Canvas {
    Canvas()
    {
        view.resize(1200, 800);
        view.setWidget(&area);
        view.setWidgetResizable(true);
        area.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        view.show();
        QApplication::processEvents();
    }
    ~Canvas() { view.takeWidget(); }

    void open(const QImage &photo)
    {
        area.setImage(new QImage(photo));
        area.setZoomFactor(1.0f);
        area.zoomToFit(view.maximumViewportSize());
        QApplication::processEvents();
    }

    DraggableScrollArea view;
    ScribbleArea area;
};

void benchWand(Canvas &canvas, const QImage &photo, int tolerance, int selectionMode)
{
    MagicWandTool wand(&canvas.area);
    wand.setTolerance(tolerance);
    canvas.area.setTool(&wand);
    canvas.area.setSelectionMode(selectionMode);
    const QPoint seed(photoWidth / 2, photoHeight / 3);

    ProcessMemory::resetPeak();
    const double before = ProcessMemory::statusMegabytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    send(canvas.area, QEvent::MouseButtonPress, seed);
    const double press = elapsed(timer);
    timer.restart();
    Record r;
    r.release = cpuMs();
    const double start = wallMs();
    send(canvas.area, QEvent::MouseButtonRelease, seed);
    r.release = cpuMs() - r.release;
    const double release = elapsed(timer);
    const double beforeRecord = untilFirstFile(start);
    timer.restart();
    QApplication::processEvents();
    const double repaint = elapsed(timer);
    const double peak = ProcessMemory::statusMegabytes("VmHWM:") - before;
    const double after = ProcessMemory::statusMegabytes("VmRSS:") - before;
    recordAgain(canvas.area, wand.currentBounds().normalized().adjusted(-2, -2, 2, 2), r);

    int marked = 0;
    const QImage &mask = *canvas.area.mask;
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        marked += int(std::count(row, row + mask.width(), ScribbleArea::maskColour));
    }
    std::printf("wand %s, tolerance %d: %.1f of %.1f megapixels marked\n"
                "  wall clock: press %.1f ms, release %.1f ms (%.0f ms of it before the first "
                "undo file: the fill, then the record's copy of the rectangle), repaint %.1f ms\n"
                "  processor: release %.1f ms, of which recording the same change again takes: "
                "undo files %.1f, push (bounds, default donor) %.1f\n"
                "  resident memory: +%.0f MB at the peak of the click, +%.0f MB after it\n",
                selectionMode == 0 ? "select" : "deselect", tolerance, marked / 1e6,
                photo.width() * photo.height() / 1e6, press, release, beforeRecord, repaint,
                r.release, r.setRect, r.push, peak, after);
    canvas.area.setTool(nullptr);
}

void benchStroke(Canvas &canvas, float zoom)
{
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(photoWidth / 20); // the automatic size for this width
    canvas.area.setTool(&marker);
    if (zoom > 0) {
        canvas.area.setZoomFactor(zoom);
        QApplication::processEvents();
        canvas.view.centreWidget();
    }
    QApplication::processEvents();

    // A wave across most of the visible part of the photo, 2000 move events, each repainted
    // before the next as the event loop would.
    const QPoint topLeft = -canvas.area.pos();
    const QSize viewport = canvas.view.viewport()->size();
    const QRect view(canvas.area.mapToImage(topLeft),
                     canvas.area.mapToImage(topLeft + QPoint(viewport.width(), viewport.height())));
    const int moves = 2000;
    QVector<QPoint> path;
    for (int i = 0; i <= moves; ++i) {
        const double t = double(i) / moves;
        path.append(view.center() +
                    QPoint(int(view.width() * 0.8 * (t - 0.5)),
                           int(view.height() * 0.3 * std::sin(t * 6 * 3.14159265358979))));
    }

    PaintCounter paints;
    canvas.area.installEventFilter(&paints);
    QElapsedTimer timer;
    timer.start();
    send(canvas.area, QEvent::MouseButtonPress, path.first());
    const double press = elapsed(timer);
    double total = 0;
    double worst = 0;
    for (int i = 1; i < path.size(); ++i) {
        timer.restart();
        send(canvas.area, QEvent::MouseMove, path.at(i));
        QApplication::processEvents();
        const double t = elapsed(timer);
        total += t;
        worst = std::max(worst, t);
    }
    timer.restart();
    Record r;
    r.release = cpuMs();
    send(canvas.area, QEvent::MouseButtonRelease, path.last());
    r.release = cpuMs() - r.release;
    QApplication::processEvents();
    const double release = elapsed(timer);

    const int steps = canvas.area.undoStack->count();
    const int m = marker.markerSize / 2 + 2;
    recordAgain(canvas.area, marker.currentBounds().normalized().adjusted(-m, -m, m, m), r);
    std::printf("marker size %d, %d moves at zoom %.3f, %d repaints, %d undo step(s)\n"
                "  wall clock: press %.1f ms, move with its repaint %.2f ms on average (worst %.1f "
                "ms, all %.0f ms), release with its repaint %.1f ms\n"
                "  processor: release %.1f ms, of which recording the same change again takes: "
                "undo files %.1f, push (bounds, default donor) %.1f\n",
                marker.markerSize, moves, double(canvas.area.zoomFactor), paints.count, steps,
                press, total / moves, worst, total, release, r.release, r.setRect, r.push);
    canvas.area.setTool(nullptr);
}

void benchCursor(Canvas &canvas)
{
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&marker);
    canvas.area.setZoomFactor(8.0f);
    QElapsedTimer timer;
    timer.start();
    marker.setMarkerSize(500);
    std::printf("outline cursor at size 500 and zoom 8 (%d pixels across): %.1f ms\n",
                canvas.area.cursor().pixmap().width(), elapsed(timer));
    canvas.area.setTool(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder of its own, so that the undo files of each step can be found.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));

    const QImage sample(QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg"));
    if (sample.isNull()) {
        std::fprintf(stderr, "cannot read the sample photo\n");
        return 1;
    }
    const QImage photo =
        sample.scaled(photoWidth, photoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    std::printf("photo %d x %d\n", photo.width(), photo.height());

    Canvas canvas;
    canvas.open(photo);
    benchWand(canvas, photo, 255, 0);
    benchWand(canvas, photo, 255, 1);
    canvas.open(photo);
    benchWand(canvas, photo, 32, 0);

    canvas.open(photo);
    benchStroke(canvas, 0);
    canvas.open(photo);
    benchStroke(canvas, 1.0f);

    benchCursor(canvas);
    return 0;
}
