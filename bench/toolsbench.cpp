// What each gesture of the selection tools costs the GUI thread on 24-, 50- and 100-megapixel
// photos: the gesture itself with its repaint, Undo and Redo once the history's files are
// written, and the gesture followed at once by Undo, timed as one. Also opening the photo, the
// outline cursor, Grow Selection, the resident memory of a wand click and the peak memory per
// photo pixel. And a box of the object tool around a person-sized figure: the release, the search
// on its worker and the step recorded when it ends.

#include "canvas/draggablescrollarea.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "fill/fillrequest.h"
#include "guithread.h"
#include "mask/layercolours.h"
#include "photosizes.h"
#include "processmemory.h"
#include "tools/lassotool.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"
#include "tools/objecttool.h"
#include "tools/polygonallassotool.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using GuiThread::Cost;
using GuiThread::send;
using GuiThread::settle;
using GuiThread::timed;

// Only the figures whose name contains this are printed: all when it is empty.
QByteArray only;
// How many times each gesture is measured; the figures printed are the medians.
int repeats = 1;

bool chosen(const char *name)
{
    return QByteArray(name).contains(only);
}

// The figures of the middle run of several, each figure on its own.
Cost median(std::vector<Cost> costs)
{
    const auto middle = costs.begin() + costs.size() / 2;
    std::nth_element(costs.begin(), middle, costs.end(),
                     [](const Cost &a, const Cost &b) { return a.wall < b.wall; });
    const double wall = middle->wall;
    std::nth_element(costs.begin(), middle, costs.end(),
                     [](const Cost &a, const Cost &b) { return a.cpu < b.cpu; });
    return {wall, middle->cpu};
}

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

    // Returns what installing the photo and showing it fitted cost.
    Cost open(const QImage &photo)
    {
        area.setTool(nullptr);
        const Cost cost = timed([this, &photo] {
            area.document()->setImage(new QImage(photo));
            area.setZoomFactor(1.0f);
            fit();
        });
        // A user's first gesture comes seconds after the photo shows, when the memory the canvas
        // reserves for the steps of its size is there.
        settle();
        return cost;
    }
    void fit()
    {
        area.zoomToFit(view.maximumViewportSize());
        QApplication::processEvents();
    }
    void zoomCentred(float zoom)
    {
        area.setZoomFactor(zoom);
        QApplication::processEvents();
        view.centreWidget();
        QApplication::processEvents();
    }
    // The image rectangle visible in the viewport.
    QRect visible() const
    {
        const QPoint topLeft = -area.pos();
        const QSize viewport = view.viewport()->size();
        return QRect(area.mapToImage(topLeft),
                     area.mapToImage(topLeft + QPoint(viewport.width(), viewport.height())));
    }

    DraggableScrollArea view;
    ScribbleArea area;
};

// One gesture: prepare() brings the canvas to where the gesture's last event is due (untimed),
// finish() is that event or action. Prints the gesture, Undo and Redo after the files are written,
// and the gesture with Undo at once.
void benchGesture(Canvas &canvas, const char *name, const std::function<void()> &prepare,
                  const std::function<void()> &finish)
{
    if (!chosen(name))
        return;
    QUndoStack *stack = canvas.area.document()->undoStack();
    std::vector<Cost> gestures, undos, redos, boths;
    int added = 0;
    for (int i = 0; i < repeats; ++i) {
        prepare();
        const int steps = stack->index();
        gestures.push_back(timed(finish));
        added = stack->index() - steps;
        settle();
        undos.push_back(timed([stack] { stack->undo(); }));
        redos.push_back(timed([stack] { stack->redo(); }));
        stack->undo();
        settle();
        prepare();
        boths.push_back(timed([&finish, stack] {
            finish();
            stack->undo();
        }));
        settle();
    }
    const Cost gesture = median(gestures);
    const Cost undo = median(undos);
    const Cost redo = median(redos);
    const Cost both = median(boths);
    std::printf("  %-34s %7.1f (%6.1f) | undo %6.1f (%6.1f) redo %6.1f (%6.1f) | with undo at "
                "once %7.1f (%6.1f)%s\n",
                name, gesture.wall, gesture.cpu, undo.wall, undo.cpu, redo.wall, redo.cpu,
                both.wall, both.cpu, added == 1 ? "" : "  [not one step]");
    std::fflush(stdout);
}

// A wave across most of the visible part of the photo, as 400 move events each repainted before
// the next as the event loop would.
QVector<QPoint> wave(const QRect &view)
{
    QVector<QPoint> path;
    const int moves = 400;
    for (int i = 0; i <= moves; ++i) {
        const double t = double(i) / moves;
        path.append(view.center() +
                    QPoint(int(view.width() * 0.8 * (t - 0.5)),
                           int(view.height() * 0.3 * std::sin(t * 6 * 3.14159265358979))));
    }
    return path;
}

void benchMarker(Canvas &canvas, float zoom)
{
    MarkerTool marker(&canvas.area);
    marker.setMarkerSize(canvas.area.document()->image()->width() /
                         20); // the automatic size for this width
    canvas.area.setTool(&marker);
    if (zoom > 0)
        canvas.zoomCentred(zoom);
    const QVector<QPoint> path = wave(canvas.visible());
    const QByteArray name =
        "marker release at zoom " + QByteArray::number(double(canvas.area.zoomFactor()), 'f', 3);
    benchGesture(
        canvas, name.constData(),
        [&canvas, &path] {
            send(canvas.area, QEvent::MouseButtonPress, path.first());
            for (int i = 1; i + 1 < path.size(); ++i) {
                send(canvas.area, QEvent::MouseMove, path.at(i));
                QApplication::processEvents();
            }
        },
        [&canvas, &path] { send(canvas.area, QEvent::MouseButtonRelease, path.last()); });
    canvas.area.setTool(nullptr);
    canvas.fit();
}

void click(ScribbleArea &area, const QPoint &p)
{
    send(area, QEvent::MouseButtonPress, p);
    send(area, QEvent::MouseButtonRelease, p);
}

void benchWand(Canvas &canvas, int tolerance, int selectionMode)
{
    MagicWandTool wand(&canvas.area);
    wand.setTolerance(tolerance);
    canvas.area.setTool(&wand);
    const QPoint seed(canvas.area.document()->image()->width() / 2,
                      canvas.area.document()->image()->height() / 3);
    auto prepare = [&canvas, selectionMode, seed] {
        // Deselecting needs the selection first.
        if (selectionMode == 1 && canvas.area.document()->maskRect().isEmpty()) {
            canvas.area.setSelectionMode(SelectionMode::Select);
            click(canvas.area, seed);
            settle();
        }
        canvas.area.setSelectionMode(SelectionMode(selectionMode));
    };
    const QByteArray name = QByteArray("wand ") + (selectionMode == 0 ? "select" : "deselect") +
                            ", tolerance " + QByteArray::number(tolerance);
    benchGesture(canvas, name.constData(), prepare, [&canvas, seed] { click(canvas.area, seed); });
    canvas.area.setSelectionMode(SelectionMode::Select);
    canvas.area.setTool(nullptr);
}

// An octagon over the middle of the photo, two thirds of its size.
QVector<QPoint> octagon(const QSize &size)
{
    QVector<QPoint> points;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        points.append(QPoint(size.width() / 2 + int(size.width() / 3 * std::cos(a)),
                             size.height() / 2 + int(size.height() / 3 * std::sin(a))));
    }
    return points;
}

// The lasso drawn along the outline and released, and the polygon clicked and closed.
void benchOutlines(Canvas &canvas)
{
    const QVector<QPoint> points = octagon(canvas.area.document()->image()->size());
    LassoTool lasso(&canvas.area);
    canvas.area.setTool(&lasso);
    benchGesture(
        canvas, "lasso close",
        [&canvas, &points] {
            send(canvas.area, QEvent::MouseButtonPress, points.first());
            for (int i = 1; i < points.size(); ++i) {
                send(canvas.area, QEvent::MouseMove, points.at(i));
                QApplication::processEvents();
            }
        },
        [&canvas, &points] { send(canvas.area, QEvent::MouseButtonRelease, points.last()); });

    PolygonalLassoTool polygon(&canvas.area);
    canvas.area.setTool(&polygon);
    benchGesture(
        canvas, "polygon close",
        [&canvas, &points] {
            for (const QPoint &p : points) {
                click(canvas.area, p);
                QApplication::processEvents();
            }
        },
        [&canvas, &points] { click(canvas.area, points.first()); });
    canvas.area.setTool(nullptr);
}

// A selection of about a tenth of the photo in three blobs, as a mask image and on the canvas.
QImage blobMask(const QSize &size)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(maskColour));
    const int w = size.width();
    const int h = size.height();
    painter.drawEllipse(QRect(w / 5, h / 4, w / 5, h / 4));
    painter.drawEllipse(QRect(w / 2, h / 2, w / 4, h / 5));
    painter.drawEllipse(QRect(w * 3 / 4, h / 8, w / 10, h / 3));
    painter.end();
    return mask;
}

void benchDocument(Canvas &canvas)
{
    ScribbleArea &area = canvas.area;
    const QImage mask = blobMask(area.document()->image()->size());
    auto selectBlobs = [&area, &mask] {
        if (area.document()->maskRect().isEmpty()) {
            area.document()->setMaskFromImage(mask);
            settle();
        }
    };
    benchGesture(canvas, "Clear Selection", selectBlobs, [&area] { area.document()->clearMask(); });
    for (const int pixels : {4, 32}) {
        const QByteArray name = "Grow Selection by " + QByteArray::number(pixels);
        benchGesture(canvas, name.constData(), selectBlobs,
                     [&area, pixels] { area.document()->growMask(pixels); });
    }
    benchGesture(
        canvas, "Load Mask with its default donor",
        [&area] {
            if (!area.document()->maskRect().isEmpty()) {
                area.document()->clearMask();
                settle();
            }
        },
        [&area, &mask] { area.document()->setMaskFromImage(mask); });

    // What a completed fill does once the worker is done, as the window does it: the request
    // that shared the layers with the document lets go of them, and the filled image goes into
    // the history with the clearing of the selection, repainted. As a fill does, the new image
    // gives the pixels under the mask texture from elsewhere in the photo and leaves the others.
    std::unique_ptr<ImageChangeCommand> command;
    FillRequest request;
    benchGesture(
        canvas, "recording a fill's step",
        [&] {
            selectBlobs();
            command = std::make_unique<ImageChangeCommand>(area.document());
            request = area.document()->fillRequest();
            QImage &filled = request.image;
            const int height = filled.height();
            for (int y = area.document()->maskRect().top();
                 y <= area.document()->maskRect().bottom(); ++y) {
                const auto *mask =
                    reinterpret_cast<const QRgb *>(area.document()->mask()->constScanLine(y));
                const auto *texture = reinterpret_cast<const QRgb *>(
                    area.document()->image()->constScanLine((y + height / 2) % height));
                auto *row = reinterpret_cast<QRgb *>(filled.scanLine(y));
                for (int x = area.document()->maskRect().left();
                     x <= area.document()->maskRect().right(); ++x) {
                    if (mask[x] != 0)
                        row[x] = texture[x];
                }
            }
        },
        [&] {
            QImage filled = std::move(request.image);
            request = FillRequest();
            area.document()->recordFill(std::move(command), std::move(filled),
                                        area.document()->maskRect());
        });
}

void benchCursor(Canvas &canvas)
{
    if (!chosen("outline cursor"))
        return;
    MarkerTool marker(&canvas.area);
    canvas.area.setTool(&marker);
    canvas.zoomCentred(8.0f);
    // The pointer over the middle of the canvas, where an outline would be drawn.
    send(canvas.area, QEvent::MouseMove, canvas.visible().center());
    QApplication::processEvents();
    const Cost size = timed([&marker] { marker.setMarkerSize(500); });
    const Cost zoom = timed([&canvas] { canvas.area.setZoomFactor(7.0f); });
    std::printf("  outline cursor, size 500 at zoom 8: size change %.1f (%.1f), zoom change to 7 "
                "%.1f (%.1f); cursor pixmap %d pixels across (0: a shape of the window system)\n",
                size.wall, size.cpu, zoom.wall, zoom.cpu, canvas.area.cursor().pixmap().width());
    canvas.area.setTool(nullptr);
    canvas.fit();
}

void benchWandMemory(Canvas &canvas)
{
    if (!chosen("wand click"))
        return;
    MagicWandTool wand(&canvas.area);
    wand.setTolerance(255);
    canvas.area.setTool(&wand);
    settle();
    ProcessMemory::resetPeak();
    const double before = ProcessMemory::statusMegabytes("VmRSS:");
    click(canvas.area, QPoint(canvas.area.document()->image()->width() / 2,
                              canvas.area.document()->image()->height() / 3));
    QApplication::processEvents();
    settle();
    std::printf("  wand click, tolerance 255: resident memory +%.0f MB at the peak, +%.0f MB after "
                "its files are written\n",
                ProcessMemory::statusMegabytes("VmHWM:") - before,
                ProcessMemory::statusMegabytes("VmRSS:") - before);
    canvas.area.setTool(nullptr);
}

// A person-sized figure painted on the photo, a head over a body in a dark coat of coarse grain,
// a fifth of the photo's width and three quarters of its height; returns a box around it.
QRect paintFigure(QImage &photo)
{
    const int w = photo.width() / 5;
    const int h = photo.height() * 3 / 4;
    const QRect figure(photo.width() / 2 - w / 2, photo.height() / 8, w, h);
    QPainterPath path;
    path.addEllipse(QRectF(figure.left() + w * 0.35, figure.top(), w * 0.3, h * 0.16));
    path.addRoundedRect(QRectF(figure.left(), figure.top() + h * 0.17, w, h * 0.83), w * 0.2,
                        w * 0.2);
    QImage coat(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < coat.height(); ++y)
        for (int x = 0; x < coat.width(); ++x) {
            const int grain = int((uint(x) * 73856093u ^ uint(y) * 19349663u) % 31);
            coat.setPixel(x, y, qRgb(30 + grain, 40 + grain, 70 + grain));
        }
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QBrush(coat));
    const int margin = w / 10;
    return figure.adjusted(-margin, -margin, margin, margin);
}

// The release of a box around the figure: what it costs the GUI thread, how long the worker
// takes until the step is recorded, and what recording the step costs the GUI thread.
void benchObject(Canvas &canvas, const QRect &box)
{
    ObjectTool tool(&canvas.area);
    canvas.area.setTool(&tool);
    QUndoStack *stack = canvas.area.document()->undoStack();
    std::vector<Cost> releases, records, searches;
    for (int i = 0; i < repeats; ++i) {
        send(canvas.area, QEvent::MouseButtonPress, box.topLeft());
        send(canvas.area, QEvent::MouseMove, box.bottomRight());
        QElapsedTimer search;
        search.start();
        releases.push_back(
            timed([&canvas, &box] { send(canvas.area, QEvent::MouseButtonRelease, box.bottomRight()); }));
        // Each pass of the event loop is timed: the one that ends the search records the step.
        while (tool.isSearching()) {
            QThread::msleep(1);
            const Cost pass = timed([] { QApplication::processEvents(); });
            if (!tool.isSearching())
                records.push_back(pass);
        }
        searches.push_back({search.nsecsElapsed() / 1e6, 0});
        const bool oneStep = stack->count() == 1;
        stack->undo();
        settle();
        stack->clear();
        if (!oneStep)
            std::printf("  [not one step]\n");
    }
    const Cost release = median(releases);
    const Cost record = median(records);
    std::printf("  %-34s %7.1f (%6.1f) | until the step %7.1f | step recorded %6.1f (%6.1f)\n",
                "object box around a figure", release.wall, release.cpu, median(searches).wall,
                record.wall, record.cpu);
    std::printf("  %-34s %d x %d pixels\n", "  the box", box.width(), box.height());
    std::fflush(stdout);
    canvas.area.setTool(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder of its own for the history's files.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));

    const QImage sample(QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg"));
    if (sample.isNull()) {
        std::fprintf(stderr, "cannot read the sample photo\n");
        return 1;
    }
    // "--24", "--50" or "--100" runs that size only; "--repeat N" measures each gesture N times
    // and prints the medians; any other argument runs only the figures whose name contains it.
    QVector<QSize> sizes;
    for (int i = 1; i < argc; ++i) {
        if (PhotoSizes::take(argv[i], sizes))
            continue;
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
        else
            only = argv[i];
    }
    sizes = PhotoSizes::orAll(sizes);

    Canvas canvas;
    const double startMegabytes = ProcessMemory::statusMegabytes("VmRSS:");
    std::printf("Milliseconds: wall clock (processor time of the GUI thread)\n");
    for (const QSize &size : sizes) {
        const QImage photo = sample.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        std::printf("photo %d x %d\n", photo.width(), photo.height());
        // The peak from here on: the photo (shared with the canvas) and what the canvas adds.
        ProcessMemory::resetPeak();
        const Cost opening = canvas.open(photo);
        std::printf("  %-34s %7.1f (%6.1f) at zoom %.3f\n", "open, zoom to fit", opening.wall,
                    opening.cpu, double(canvas.area.zoomFactor()));
        benchMarker(canvas, 0);
        benchMarker(canvas, 1.0f);
        canvas.open(photo);
        benchWand(canvas, 255, 0);
        benchWand(canvas, 255, 1);
        canvas.open(photo);
        benchWand(canvas, 32, 0);
        canvas.open(photo);
        benchOutlines(canvas);
        canvas.open(photo);
        benchDocument(canvas);
        benchCursor(canvas);
        canvas.open(photo);
        benchWandMemory(canvas);
        const double peak = ProcessMemory::statusMegabytes("VmHWM:") - startMegabytes;
        std::printf("  peak resident memory above the start %.0f MB, %.1f bytes per photo pixel\n",
                    peak, peak * 1024 * 1024 / (double(size.width()) * size.height()));
        // After the peak: the photo with the figure is a copy of its own.
        if (chosen("object box")) {
            QImage figure = photo;
            const QRect box = paintFigure(figure);
            canvas.open(figure);
            benchObject(canvas, box);
        }
    }
    return 0;
}
