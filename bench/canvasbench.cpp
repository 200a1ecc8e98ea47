// Memory of a long history of mask edits on a 24-megapixel photo, and the time of one
// marker-sized edit with its repaint at zoom to fit and at 1.0.

#include "bench/processmemory.h"
#include "canvas/draggablescrollarea.h"
#include "canvas/maskchangecommand.h"
#include "canvas/scribblearea.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int photoWidth = 6000;
const int photoHeight = 4000;
// The marker's automatic size for a photo this wide.
const int markerSize = photoWidth / 20;

// Bytes held in the temporary files this process has open.
double temporaryMegabytes()
{
    qint64 bytes = 0;
    for (const QString &path : ProcessMemory::openTemporaryFiles())
        bytes += QFileInfo(path).size();
    return bytes / (1024.0 * 1024.0);
}

QImage *texturedPhoto()
{
    auto *img = new QImage(photoWidth, photoHeight, QImage::Format_RGB32);
    for (int y = 0; y < photoHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img->scanLine(y));
        for (int x = 0; x < photoWidth; ++x) {
            const uint hash = (uint(x) * 73856093u) ^ (uint(y) * 19349663u);
            row[x] = qRgb((x / 7 + int(hash >> 9) % 30) & 255, (y / 5) & 255, (x + y) / 23 & 255);
        }
    }
    return img;
}

struct Timing {
    double create = 0; // command with its copy of the layer's bounds, and the dab painted
    double record = 0; // setRect: the rectangle before and after written to disk
    double push = 0;   // bounds, and the default donor recomputed from the mask
    double repaint = 0;
    double worst = 0;

    double total() const { return create + record + push + repaint; }
};

// One marker dab, recorded the way the tools record their edits, with its repaint.
void dab(ScribbleArea *area, const QPoint &centre, Timing &t)
{
    QElapsedTimer timer;
    timer.start();
    auto *command = new MaskChangeCommand(area);
    const QRect r(centre.x() - markerSize / 2, centre.y() - markerSize / 2, markerSize, markerSize);
    QPainter painter(area->mask.get());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(area->layerColour));
    painter.drawEllipse(r);
    painter.end();
    const qint64 created = timer.nsecsElapsed();
    command->setRect(r);
    const qint64 recorded = timer.nsecsElapsed();
    area->undoStack->push(command);
    const qint64 pushed = timer.nsecsElapsed();
    // Paints every pending update of the window, the donor's included.
    area->repaint(area->mapRectToWidget(r));
    const qint64 painted = timer.nsecsElapsed();
    t.create += created / 1e6;
    t.record += (recorded - created) / 1e6;
    t.push += (pushed - recorded) / 1e6;
    t.repaint += (painted - pushed) / 1e6;
    t.worst = std::max(t.worst, painted / 1e6);
}

// Marker dabs around a point, each undone again so that every sample meets the same mask.
Timing timeDabs(ScribbleArea *area, const QPoint &around, int count)
{
    Timing t;
    for (int i = 0; i < count; ++i) {
        dab(area, around + QPoint((i % 5) * 37 - 74, (i / 5 % 4) * 29 - 44), t);
        area->undoStack->undo();
        QApplication::processEvents();
    }
    t.create /= count;
    t.record /= count;
    t.push /= count;
    t.repaint /= count;
    return t;
}

void printTiming(const char *label, const Timing &t)
{
    std::printf("  %-15s %7.2f ms = create+paint %6.2f, setRect %6.2f, push %6.2f, repaint %5.2f"
                " (worst %7.2f)\n",
                label, t.total(), t.create, t.record, t.push, t.repaint, t.worst);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    DraggableScrollArea scrollArea;
    auto *area = new ScribbleArea;
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    scrollArea.setWidget(area);
    scrollArea.setWidgetResizable(true);
    scrollArea.resize(1280, 800);
    scrollArea.show();
    QApplication::processEvents();

    area->setImage(texturedPhoto());
    area->setZoomFactor(1.0f);
    area->zoomToFit(scrollArea.maximumViewportSize());
    QApplication::processEvents();
    std::printf("Photo %d x %d, marker %d px, viewport %d x %d, fit at %.3f\n", photoWidth,
                photoHeight, markerSize, scrollArea.viewport()->width(),
                scrollArea.viewport()->height(), double(area->zoomFactor));

    // History: 100 strokes of five dabs each over an object of about 1500 x 1000 pixels.
    const double rssStart = ProcessMemory::statusMegabytes("VmRSS:");
    // The photo as opened waits in a temporary file of its own.
    const double filesStart = temporaryMegabytes();
    QElapsedTimer historyTimer;
    historyTimer.start();
    const QPoint object(3000, 2000);
    for (int i = 0; i < 100; ++i) {
        auto *command = new MaskChangeCommand(area);
        const QPoint start = object + QPoint((i * 97) % 1200 - 600, (i * 61) % 700 - 350);
        QPainter painter(area->mask.get());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(area->layerColour));
        QRect touched;
        for (int d = 0; d < 5; ++d) {
            const QRect r(start.x() + d * 40 - markerSize / 2, start.y() - markerSize / 2,
                          markerSize, markerSize);
            painter.drawEllipse(r);
            touched |= r;
        }
        painter.end();
        command->setRect(touched);
        area->undoStack->push(command);
    }
    QApplication::processEvents();
    const double historyMs = historyTimer.nsecsElapsed() / 1e6;
    const double rssEnd = ProcessMemory::statusMegabytes("VmRSS:");
    std::printf("History of %d mask edits (%.0f ms in all):\n", area->undoStack->count(),
                historyMs);
    std::printf("  RSS with the photo open %.1f MB, after the edits %.1f MB (%+.1f MB); peak "
                "%.1f MB\n",
                rssStart, rssEnd, rssEnd - rssStart, ProcessMemory::statusMegabytes("VmHWM:"));
    std::printf("  pixels waiting in temporary files: %.2f MB; mask bounds %d x %d\n",
                temporaryMegabytes() - filesStart, area->maskRect.width(), area->maskRect.height());

    std::printf("One marker-sized edit with its repaint (average of 20):\n");
    const QPoint near = object + QPoint(700, 0);
    printTiming("at zoom to fit", timeDabs(area, near, 20));
    area->setZoomFactor(1.0f);
    QApplication::processEvents();
    scrollArea.scrollPointUnder(area->mapToWidget(near),
                                scrollArea.viewport()->mapToGlobal(QPoint(640, 400)));
    QApplication::processEvents();
    printTiming("at 1.0", timeDabs(area, near, 20));

    // A mask spread from corner to corner: every edit now works on the whole photo's bounds.
    area->zoomToFit(scrollArea.maximumViewportSize());
    Timing spread;
    dab(area, QPoint(200, 200), spread);
    dab(area, QPoint(photoWidth - 200, photoHeight - 200), spread);
    QApplication::processEvents();
    std::printf("With the mask's bounds spanning the photo (%d x %d):\n", area->maskRect.width(),
                area->maskRect.height());
    printTiming("at zoom to fit", timeDabs(area, near, 5));
    return 0;
}
