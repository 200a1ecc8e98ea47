// Fill benchmark: fills the bundled sample photo and the photo scaled up to 6000 x 4000 (or, with
// --tiled, tiled to that size) with deterministic blob masks of about 0.5%, 2% and 6% of the area,
// and prints per case the fill time (elapsed and CPU), the targets of the finest level, targets
// per second, the memory the fill itself takes (peak resident memory during the fill above what
// was resident before it) and a hash of the result. --large-2 runs only the 24-megapixel case with
// the 2% mask, --cancel only the measures of Cancel, --structure only the structure method's
// 24-megapixel cases with the 2% and 6% masks; --huge adds 50- and 100-megapixel cases with
// the 2% mask. --cli also runs vantify-fill on the 24-megapixel case, as a JPEG file, and reports
// its time in all beside the time of the fill alone on the same files, and the peak memory of that
// whole process.
// The 24-megapixel 2% and 6% cases run on one thread and on all cores (--threads N: on N) in
// turn, twice each, with each fill method, and the best of each is compared: speed-up in elapsed
// time, CPU time against one thread, equal pixels, and the structure method's time against the
// classic one's, and for the structure method the serial share: the time its team spent with
// fewer than two threads busy on all cores, against the one-thread time. The cases before them
// run on all cores with the classic method. Finally a fill on all cores is cancelled after 0.4,
// two and eight seconds, with each method, and the time it takes to end is printed. --progress
// only fills the 24-megapixel 2% case with each method and prints how the progress follows the
// time. --wire fills a wire across a 50-megapixel photo with each method: the structure method's
// work and memory follow the wire, not its bounds.
#include "files/imagefileio.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "mask/layerrow.h"
#include "photosizes.h"
#include "processmemory.h"
#include "runtime/teamoccupancy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cmath>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <time.h>

namespace {

QTextStream out(stdout);

// Object-like blobs: clusters of overlapping discs at places drawn from a fixed seed, added until
// the mask covers the wanted fraction of the photo.
QImage blobMask(QSize size, double fraction)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(0u);
    std::minstd_rand random(20240521u);
    auto uniform = [&random](double low, double high) {
        return low + (high - low) * double(random() - random.min()) / double(random.max());
    };
    const double area = double(size.width()) * size.height();
    const double radius = std::sqrt(fraction * area / 40.0);
    qint64 covered = 0;
    while (double(covered) < fraction * area) {
        const QPointF centre(uniform(0.15, 0.85) * size.width(),
                             uniform(0.15, 0.85) * size.height());
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        for (int disc = 0; disc < 6; ++disc) {
            const QPointF shift(uniform(-0.7, 0.7) * radius, uniform(-0.7, 0.7) * radius);
            const double r = uniform(0.4, 0.8) * radius;
            painter.drawEllipse(centre + shift, r, r);
        }
        painter.end();
        covered = 0;
        for (int y = 0; y < mask.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            covered += std::count_if(row, row + mask.width(), [](QRgb word) { return word != 0; });
        }
    }
    return mask;
}

// A sagging wire 16 pixels thick from the left edge of the photo to the right one.
QImage wireMask(QSize size)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(0u);
    QPainterPath wire(QPointF(0, 0.3 * size.height()));
    wire.quadTo(QPointF(0.5 * size.width(), 0.7 * size.height()),
                QPointF(size.width(), 0.25 * size.height()));
    QPainter painter(&mask);
    painter.setPen(QPen(QColor(255, 0, 0), 16));
    painter.drawPath(wire);
    return mask;
}

QString methodName(FillMethod method)
{
    return method == FillMethod::Classic ? QStringLiteral("classic") : QStringLiteral("structure");
}

QString percent(double fraction)
{
    return QStringLiteral("%1%").arg(fraction * 100.0, 0, 'f', 1);
}

// CPU time of all the process's threads, or of the calling thread: unlike the elapsed time it does
// not count waiting for a busy machine.
qint64 cpuMs(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

struct Timing {
    qint64 ms;
    qint64 cpuMs;
    QByteArray hash;
    double lowMs; // the structure method: elapsed with fewer than two threads busy
};

QByteArray pixelHash(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return hash.result().toHex().left(12);
}

Timing runCase(const QString &name, const QImage &photo, const QImage &mask,
               const QString &maskName, int threads, FillMethod method)
{
    FillRequest request;
    if (request.prepare(photo, mask, QImage(), {}) != FillRequest::Readiness::Ready) {
        out << name << ": the mask leaves no donor area" << Qt::endl;
        return {0, 0, {}, 0};
    }
    qint64 targets = 0;
    for (int y = 0; y < request.mask.height(); ++y) {
        const LayerRow maskRow(request.mask, y);
        const LayerRow donorRow(request.donor, y);
        for (int x = 0; x < request.mask.width(); ++x)
            targets += maskRow.isSet(x) && !donorRow.isSet(x);
    }

    QImage &image = request.image;
    image.bits(); // pixels of its own, so that the fill does not copy them
    ProcessMemory::resetPeak();
    const qint64 before = ProcessMemory::statusBytes("VmRSS:");
    const std::atomic_bool cancel(false);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 callerStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    request.threads = threads;
    request.method = method;
    TeamOccupancy occupancy;
    request.occupancy = &occupancy;
    const FillOutcome outcome = runFill(request, cancel);
    const qint64 ms = qMax<qint64>(timer.elapsed(), 1);
    const qint64 cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const qint64 callerCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - callerStart;
    const qint64 peak = ProcessMemory::statusBytes("VmHWM:") - before;
    const double pixels = double(image.width()) * image.height();
    out << QStringLiteral("%1 %2x%3 mask %4 (%5%): %6 ms (%13 ms CPU, %15 ms on the calling "
                          "thread), %7 targets, %8 targets/s, fill memory %9 MB (%10 bytes/pixel)"
                          "%11 [%12], %14 thread(s), %16")
               .arg(name)
               .arg(image.width())
               .arg(image.height())
               .arg(maskName)
               .arg(100.0 * double(targets) / pixels, 0, 'f', 2)
               .arg(ms)
               .arg(targets)
               .arg(qint64(double(targets) * 1000.0 / double(ms)))
               .arg(peak / 1048576)
               .arg(double(peak) / pixels, 0, 'f', 1)
               .arg(outcome == FillOutcome::Written ? QString() : QStringLiteral(" NOT WRITTEN"))
               .arg(QString::fromLatin1(pixelHash(image)))
               .arg(cpu)
               .arg(threads)
               .arg(callerCpu)
               .arg(methodName(method))
        << Qt::endl;
    return {ms, cpu, pixelHash(image), 1000 * occupancy.lowSeconds()};
}

struct ThreadTimings {
    Timing one;
    Timing all;
};

// The case on one thread and on `threads` threads in turn, twice each; the best runs compared.
ThreadTimings compareThreads(const QImage &image, double fraction, int threads, FillMethod method)
{
    const QImage mask = blobMask(image.size(), fraction);
    ThreadTimings best{{0, 0, {}, 0}, {0, 0, {}, 0}};
    for (int round = 0; round < 2; ++round) {
        for (Timing *kept : {&best.one, &best.all}) {
            const Timing run = runCase(QStringLiteral("large"), image, mask, percent(fraction),
                                       kept == &best.one ? 1 : threads, method);
            if (round == 0 || run.ms < kept->ms)
                *kept = run;
        }
    }
    const Timing &one = best.one;
    const Timing &all = best.all;
    out << QStringLiteral(
               "large mask %1, %10: 1 thread %2 ms (%3 ms CPU), %4 threads %5 ms (%6 ms CPU): "
               "speed-up %7x, CPU %8x of one thread, %9")
               .arg(percent(fraction))
               .arg(one.ms)
               .arg(one.cpuMs)
               .arg(threads)
               .arg(all.ms)
               .arg(all.cpuMs)
               .arg(double(one.ms) / double(all.ms), 0, 'f', 2)
               .arg(double(all.cpuMs) / double(qMax<qint64>(one.cpuMs, 1)), 0, 'f', 2)
               .arg(one.hash == all.hash ? QStringLiteral("same pixels")
                                         : QStringLiteral("PIXELS DIFFER"))
               .arg(methodName(method))
        << Qt::endl;
    // The work that ran on fewer than two threads on all cores would take as long on one: its
    // share of the one-thread time bounds the speed-up, whatever the machine's load.
    if (method == FillMethod::Structure)
        out << QStringLiteral("large mask %1, %2: serial share %3% (%4 ms with fewer than two of "
                              "%5 threads busy)")
                   .arg(percent(fraction))
                   .arg(methodName(method))
                   .arg(100.0 * all.lowMs / double(one.ms), 0, 'f', 1)
                   .arg(all.lowMs, 0, 'f', 0)
                   .arg(threads)
            << Qt::endl;
    return best;
}

// Both methods on the case; the structure method's best times against the classic one's.
void compareMethods(const QImage &image, double fraction, int threads)
{
    const ThreadTimings classic = compareThreads(image, fraction, threads, FillMethod::Classic);
    const ThreadTimings structure = compareThreads(image, fraction, threads, FillMethod::Structure);
    out << QStringLiteral("large mask %1: structure %2x the classic time on 1 thread, %3x on %4 "
                          "threads")
               .arg(percent(fraction))
               .arg(double(structure.one.ms) / double(classic.one.ms), 0, 'f', 2)
               .arg(double(structure.all.ms) / double(classic.all.ms), 0, 'f', 2)
               .arg(threads)
        << Qt::endl;
}

// The fill of the photo with the blob mask of this fraction and its default donor; false when
// the mask leaves no donor area.
bool prepareBlobFill(FillRequest &request, const QImage &photo, double fraction, int threads,
                     FillMethod method)
{
    if (request.prepare(photo, blobMask(photo.size(), fraction), QImage(), {}) !=
        FillRequest::Readiness::Ready)
        return false;
    request.threads = threads;
    request.method = method;
    return true;
}

// Starts a fill on its own thread, requests cancel after a while and reports how long the fill
// took to end after that.
void measureCancel(const QImage &photo, double fraction, int threads, int afterMs,
                   FillMethod method)
{
    FillRequest request;
    if (!prepareBlobFill(request, photo, fraction, threads, method))
        return;
    std::atomic_bool cancel(false);
    std::atomic<qint64> endedAt(0);
    QElapsedTimer timer;
    timer.start();
    std::thread fill([&] {
        runFill(request, cancel);
        endedAt = timer.nsecsElapsed();
    });
    QThread::msleep(ulong(afterMs));
    const qint64 requestedAt = timer.nsecsElapsed();
    cancel = true;
    fill.join();
    const QString ended = endedAt > requestedAt
                              ? QStringLiteral("the fill ended %1 ms after the request")
                                    .arg(double(endedAt - requestedAt) / 1e6, 0, 'f', 1)
                              : QStringLiteral("the fill had ended before the request");
    out << QStringLiteral("cancel on %1 threads after %2 ms, %3: %4")
               .arg(threads)
               .arg(afterMs)
               .arg(methodName(method), ended)
        << Qt::endl;
}

// Fills the case once with each method and tells how the progress follows the time: the value
// shown at each tenth of the fill's time, and when the first report came. A bar that follows the
// time shows about 10, 20 ... 90.
void traceProgress(const QImage &photo, double fraction, int threads)
{
    for (const FillMethod method : {FillMethod::Classic, FillMethod::Structure}) {
        FillRequest request;
        if (!prepareBlobFill(request, photo, fraction, threads, method))
            return;
        const std::atomic_bool cancel(false);
        std::vector<std::pair<qint64, int>> reports; // (ms, percent)
        QElapsedTimer timer;
        timer.start();
        runFill(request, cancel, [&](int value) { reports.emplace_back(timer.elapsed(), value); });
        const qint64 total = qMax<qint64>(timer.elapsed(), 1);
        QStringList shown;
        for (int tenth = 1; tenth <= 9; ++tenth) {
            int value = 0;
            for (const auto &report : reports)
                if (report.first * 10 <= total * tenth)
                    value = report.second;
            shown << QString::number(value);
        }
        out << QStringLiteral("progress, %1, %2 ms: at each tenth of the time %3; first report "
                              "after %4% of the time, %5 reports")
                   .arg(methodName(method))
                   .arg(total)
                   .arg(shown.join(QLatin1Char(' ')))
                   .arg(reports.empty() ? 100 : reports.front().first * 100 / total)
                   .arg(reports.size())
            << Qt::endl;
    }
}

// Runs the command-line filler on the 24-megapixel photo and its 2% mask, written as files, and
// reports its time in all against the time of the fill alone on the same decoded pixels, and
// its peak resident memory as a whole process.
void runCli(const QString &filler, const QImage &photo)
{
    QTemporaryDir dir;
    const QString photoPath = dir.filePath(QStringLiteral("photo.jpg"));
    const QString maskPath = dir.filePath(QStringLiteral("mask.png"));
    if (!photo.save(photoPath, "JPEG", 92) || !blobMask(photo.size(), 0.02).save(maskPath)) {
        out << "cannot write the files for vantify-fill" << Qt::endl;
        return;
    }

    // The fill alone, as the command prepares it from the same files.
    qint64 fillMs = 0;
    qint64 fillCpuMs = 0;
    {
        FillRequest request;
        if (request.prepare(ImageFileIO::read(photoPath), QImage(maskPath), QImage(), {}) !=
            FillRequest::Readiness::Ready) {
            out << "the mask leaves no donor area" << Qt::endl;
            return;
        }
        request.threads = QThread::idealThreadCount(); // as vantify-fill by default
        const std::atomic_bool cancel(false);
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        runFill(request, cancel);
        fillMs = timer.elapsed();
        fillCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    }

    QProcess process;
    process.setProgram(filler);
    process.setArguments({photoPath, QStringLiteral("--mask"), maskPath, QStringLiteral("-o"),
                          dir.filePath(QStringLiteral("out.jpg")), QStringLiteral("--quiet")});
    QElapsedTimer timer;
    timer.start();
    process.start();
    process.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const qint64 cpuMs = qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    const double pixels = double(photo.width()) * photo.height();
    out << QStringLiteral("vantify-fill %1x%2 mask 2%: exit %3, %4 ms in all (%5 ms CPU); the fill "
                          "alone %6 ms (%7 ms CPU): %8 ms (%9 ms CPU) besides the fill; peak "
                          "%10 MB (%11 bytes/pixel)")
               .arg(photo.width())
               .arg(photo.height())
               .arg(process.exitCode())
               .arg(ms)
               .arg(cpuMs)
               .arg(fillMs)
               .arg(fillCpuMs)
               .arg(ms - fillMs)
               .arg(cpuMs - fillCpuMs)
               .arg(usage.ru_maxrss / 1024)
               .arg(double(usage.ru_maxrss) * 1024.0 / pixels, 0, 'f', 1)
        << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QImage sample = QImage(QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg"))
                              .convertToFormat(QImage::Format_RGB32);
    if (sample.isNull()) {
        out << "cannot read the sample photo" << Qt::endl;
        return 1;
    }
    QImage large = sample.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (args.contains(QStringLiteral("--tiled"))) {
        for (int y = 0; y < large.height(); ++y) {
            const auto *from =
                reinterpret_cast<const QRgb *>(sample.constScanLine(y % sample.height()));
            auto *to = reinterpret_cast<QRgb *>(large.scanLine(y));
            for (int x = 0; x < large.width(); ++x)
                to[x] = from[x % sample.width()];
        }
    }
    const int threadsAt = args.indexOf(QStringLiteral("--threads"));
    const int threads = threadsAt > 0 && threadsAt + 1 < args.size()
                            ? qMax(1, args.at(threadsAt + 1).toInt())
                            : QThread::idealThreadCount();
    out << "all cores: " << threads << " threads" << Qt::endl;
    const bool onlyLarge2 = args.contains(QStringLiteral("--large-2"));
    const bool onlyCancel = args.contains(QStringLiteral("--cancel"));
    if (args.contains(QStringLiteral("--progress"))) {
        traceProgress(large, 0.02, threads);
        return 0;
    }
    if (args.contains(QStringLiteral("--structure"))) {
        for (const double fraction : {0.02, 0.06})
            compareThreads(large, fraction, threads, FillMethod::Structure);
        return 0;
    }
    const auto blobCase = [threads](const QString &name, const QImage &photo, double fraction) {
        runCase(name, photo, blobMask(photo.size(), fraction), percent(fraction), threads,
                FillMethod::Classic);
    };
    for (const double fraction : {0.005, 0.02, 0.06}) {
        if (!onlyLarge2 && !onlyCancel)
            blobCase(QStringLiteral("sample"), sample, fraction);
    }
    for (const double fraction : {0.005, 0.02, 0.06}) {
        if (onlyCancel)
            break;
        if (fraction == 0.005 && !onlyLarge2)
            blobCase(QStringLiteral("large"), large, fraction);
        else if (!onlyLarge2 || fraction == 0.02)
            compareMethods(large, fraction, threads);
    }
    // 50- and 100-megapixel photos, the sizes of today's large camera and phone sensors.
    const auto scaled = [&sample](const QSize &size) {
        return sample.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto huge = [&scaled] { return scaled(PhotoSizes::all[1].size); };
    if (args.contains(QStringLiteral("--huge"))) {
        blobCase(QStringLiteral("huge"), huge(), 0.02);
        blobCase(QStringLiteral("giant"), scaled(PhotoSizes::all[2].size), 0.02);
    }
    if (args.contains(QStringLiteral("--wire"))) {
        const QImage photo = huge();
        for (const FillMethod method : {FillMethod::Classic, FillMethod::Structure})
            runCase(QStringLiteral("huge"), photo, wireMask(photo.size()), QStringLiteral("wire"),
                    threads, method);
    }
    // Cancelled while the pyramid is built, while the coarse levels run, and in the finest level.
    for (const int afterMs : {400, 2000, 8000}) {
        for (const FillMethod method : {FillMethod::Classic, FillMethod::Structure}) {
            if (!onlyLarge2)
                measureCancel(large, 0.06, threads, afterMs, method);
        }
    }
    if (args.contains(QStringLiteral("--cli")))
        runCli(QStringLiteral(VANTIFY_FILL_PATH), large);
    return 0;
}
