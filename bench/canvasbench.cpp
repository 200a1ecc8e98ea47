// Memory of a long history of marker strokes on 24-, 50- and 100-megapixel photos, the time of one
// marker dab (press, release and repaint) with a small mask and with a mask spread over the photo,
// and of a whole repaint at zoom to fit.

#include "canvas/draggablescrollarea.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "guithread.h"
#include "photosizes.h"
#include "processmemory.h"
#include "tools/markertool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using GuiThread::Cost;
using GuiThread::send;
using GuiThread::settle;
using GuiThread::timed;

// Only the dabs whose label contains this are timed (all of them when it is empty).
const char *only = "";

// Bytes held in the temporary files this process has open.
double temporaryMegabytes()
{
    qint64 bytes = 0;
    for (const QString &path : ProcessMemory::openTemporaryFiles())
        bytes += QFileInfo(path).size();
    return bytes / (1024.0 * 1024.0);
}

QImage *texturedPhoto(const QSize &size)
{
    auto *img = new QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(img->scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const uint hash = (uint(x) * 73856093u) ^ (uint(y) * 19349663u);
            row[x] = qRgb((x / 7 + int(hash >> 9) % 30) & 255, (y / 5) & 255, (x + y) / 23 & 255);
        }
    }
    return img;
}

// Marker dabs around a point, each with its repaint. Each is undone again (untimed, with its
// files written) so that every sample meets the same mask, or, with undoEach false, they follow
// one another as when the user paints on. Prints the average and the worst.
void timeDabs(ScribbleArea &area, const char *label, const QPoint &around, int count,
              bool undoEach = true)
{
    if (!std::strstr(label, only))
        return;
    double wall = 0;
    double cpu = 0;
    double worst = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = around + QPoint((i % 5) * 37 - 74, (i / 5 % 4) * 29 - 44);
        const Cost dab = timed([&area, &p] {
            send(area, QEvent::MouseButtonPress, p);
            send(area, QEvent::MouseButtonRelease, p);
        });
        wall += dab.wall;
        cpu += dab.cpu;
        worst = std::max(worst, dab.wall);
        settle();
        if (undoEach) {
            area.document()->undoStack()->undo();
            settle();
        }
    }
    std::printf("  dab %-28s %7.2f ms (processor %6.2f), worst %7.2f\n", label, wall / count,
                cpu / count, worst);
    std::fflush(stdout);
}

// Repaints of the whole view, the part of a gesture that follows from what it changed.
void timeRepaints(ScribbleArea &area, const char *label)
{
    if (!std::strstr(label, only))
        return;
    const int count = 10;
    double wall = 0;
    double cpu = 0;
    for (int i = 0; i < count; ++i) {
        const Cost repaint = timed([&area] { area.repaint(); });
        wall += repaint.wall;
        cpu += repaint.cpu;
    }
    std::printf("  repaint %-24s %7.2f ms (processor %6.2f)\n", label, wall / count, cpu / count);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // "--24", "--50" or "--100" runs that size only; any other argument times only the dabs
    // whose label contains it.
    QVector<QSize> sizes;
    for (int i = 1; i < argc; ++i) {
        if (!PhotoSizes::take(argv[i], sizes))
            only = argv[i];
    }
    sizes = PhotoSizes::orAll(sizes);

    DraggableScrollArea scrollArea;
    auto *area = new ScribbleArea;
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    scrollArea.setWidget(area);
    scrollArea.setWidgetResizable(true);
    scrollArea.resize(1280, 800);
    scrollArea.show();
    QApplication::processEvents();
    MarkerTool marker(area);
    area->setTool(&marker);

    for (const QSize &size : sizes) {
        area->document()->setImage(texturedPhoto(size));
        area->setZoomFactor(1.0f);
        area->zoomToFit(scrollArea.maximumViewportSize());
        QApplication::processEvents();
        // The marker's automatic size for a photo this wide.
        marker.setMarkerSize(size.width() / 20);
        std::printf("Photo %d x %d, marker %d px, fit at %.3f\n", size.width(), size.height(),
                    marker.markerSize, double(area->zoomFactor()));

        // History: 100 strokes of five points each over an object of a quarter of the photo's
        // width.
        settle();
        const double rssStart = ProcessMemory::statusMegabytes("VmRSS:");
        const double filesStart = temporaryMegabytes();
        QElapsedTimer historyTimer;
        historyTimer.start();
        const QPoint object(size.width() / 2, size.height() / 2);
        const int reach = size.width() / 5;
        for (int i = 0; i < 100; ++i) {
            const QPoint start =
                object + QPoint((i * 97) % reach - reach / 2, (i * 61) % (reach / 2) - reach / 4);
            send(*area, QEvent::MouseButtonPress, start);
            for (int d = 1; d < 5; ++d)
                send(*area, QEvent::MouseMove, start + QPoint(d * size.width() / 150, 0));
            send(*area, QEvent::MouseButtonRelease, start + QPoint(4 * size.width() / 150, 0));
            QApplication::processEvents();
        }
        const double historyMs = historyTimer.nsecsElapsed() / 1e6;
        settle();
        const double rssEnd = ProcessMemory::statusMegabytes("VmRSS:");
        std::printf("  history of %d strokes (%.0f ms in all): resident memory %+.1f MB, "
                    "temporary files %.2f MB; mask bounds %d x %d\n",
                    area->document()->undoStack()->count(), historyMs, rssEnd - rssStart,
                    temporaryMegabytes() - filesStart, area->document()->maskRect().width(),
                    area->document()->maskRect().height());

        const QPoint near = object + QPoint(reach * 3 / 4, 0);
        timeDabs(*area, "at zoom to fit", near, 10);
        area->setZoomFactor(1.0f);
        QApplication::processEvents();
        scrollArea.scrollPointUnder(area->mapToWidget(near),
                                    scrollArea.viewport()->mapToGlobal(QPoint(640, 400)));
        QApplication::processEvents();
        timeDabs(*area, "at 1.0", near, 10);

        // A mask spread from corner to corner: every edit now meets the whole photo's bounds.
        area->zoomToFit(scrollArea.maximumViewportSize());
        QApplication::processEvents();
        for (const QPoint &corner :
             {QPoint(200, 200), QPoint(size.width() - 200, size.height() - 200)}) {
            send(*area, QEvent::MouseButtonPress, corner);
            send(*area, QEvent::MouseButtonRelease, corner);
        }
        settle();
        timeDabs(*area, "with the mask spanning it", near, 5);
        // After an Undo the earlier default donor comes back as the one rectangle around its
        // boxes, which the next dab turns into boxes again; a dab after a dab changes less.
        send(*area, QEvent::MouseButtonPress, near);
        send(*area, QEvent::MouseButtonRelease, near);
        settle();
        timeDabs(*area, "after a dab, mask spanning it", near, 5, false);
        timeRepaints(*area, "whole view, mask spanning it");
        area->setShowDonor(false);
        timeRepaints(*area, "whole view, donor hidden");
        area->setShowDonor(true);
    }
    return 0;
}
