// Size and time of saving an edited 24-megapixel JPEG: encoded anew whole (at the quality
// dialog's first default, 80, and at the photo's own, 92) against taking the untouched blocks
// over from the file. The photo is the sample scaled up, with a sensor's fine noise, stored as a
// camera does (quality 92, 4:2:2 chroma); the hole is a disc painted over, small or 2% of the
// photo.
#include "../tests/jpegfixture.h"
#include "files/imagefileio.h"
#include "files/jpegrecoder.h"
#include "mask/pixelregion.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QImage cameraPicture(const QSize &size)
{
    QImage image = QImage(QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg"))
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    quint32 state = 1u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + noise, 255), qBound(0, qGreen(p) + noise, 255),
                           qBound(0, qBlue(p) + noise, 255));
        }
    }
    return image;
}

// The fastest of three runs, in milliseconds; bytes gets the result.
double fastest(const std::function<QByteArray()> &save, QByteArray &bytes)
{
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        bytes = save();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char *what, double milliseconds, const QByteArray &bytes, qint64 original)
{
    std::printf("  %-34s %8.0f ms %11lld bytes (%+.2f %%)\n", what, milliseconds,
                static_cast<long long>(bytes.size()),
                100.0 * double(bytes.size() - original) / double(original));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QSize size(6000, 4000);
    JpegFixture::Coding coding;
    coding.quality = 92;
    coding.lumaHeight = 1;
    const QByteArray original = JpegFixture::encode(cameraPicture(size), coding);
    const QImage opened = QImage::fromData(original, "JPEG").convertToFormat(QImage::Format_RGB32);
    std::printf("%d x %d JPEG, quality 92, 4:2:2: %lld bytes; %d cores\n", size.width(),
                size.height(), static_cast<long long>(original.size()),
                QThread::idealThreadCount());

    const struct {
        const char *name;
        int radius;
    } holes[] = {{"small hole (radius 60)", 60}, {"2% hole (radius 391)", 391}};
    for (const auto &hole : holes) {
        QImage edited = opened;
        PixelRegion changed(size.width(), size.height());
        const QPoint centre(size.width() / 2, size.height() / 2);
        for (int dy = -hole.radius; dy <= hole.radius; ++dy) {
            const int half = int(std::sqrt(double(hole.radius * hole.radius - dy * dy)));
            auto *line = reinterpret_cast<QRgb *>(edited.scanLine(centre.y() + dy));
            std::fill(line + centre.x() - half, line + centre.x() + half + 1, qRgb(90, 120, 60));
            changed.addRun(centre.y() + dy, centre.x() - half, centre.x() + half);
        }
        std::printf("%s:\n", hole.name);
        QByteArray bytes;
        for (const int quality : {80, 92}) {
            const double ms =
                fastest([&] { return ImageFileIO::encode(edited, "jpg", quality); }, bytes);
            report(quality == 80 ? "encoded anew at 80 (4:2:0)" : "encoded anew at 92 (4:2:0)", ms,
                   bytes, original.size());
        }
        const double ms =
            fastest([&] { return JpegRecoder::recode(original, edited, changed); }, bytes);
        report("untouched blocks taken over", ms, bytes, original.size());
    }
    return 0;
}
