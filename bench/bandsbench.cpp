// The price of converting and shrinking images band by band on the calling thread, against Qt's
// own conversion and smooth scaling, which spread a large image over Qt's thread pool: a grey
// photo turned into 32-bit pixels (as a grey PNG is read) and its thumbnail of 160 x 120.
#include "files/imagebands.h"
#include "photosizes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

namespace {

// The faster of three runs, in milliseconds.
qint64 fastest(const std::function<QImage()> &run)
{
    qint64 best = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage result = run();
        const qint64 elapsed = timer.elapsed();
        if (result.isNull())
            return -1;
        best = best < 0 ? elapsed : qMin(best, elapsed);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << "photo         convert: Qt   bands   thumbnail: Qt   bands (ms, fastest of 3)\n";
    for (const PhotoSizes::Named &named : PhotoSizes::all) {
        QImage grey(named.size, QImage::Format_Grayscale8);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                grey.scanLine(y)[x] = uchar(x ^ y);
        const QImage photo = grey.convertToFormat(QImage::Format_RGB32);
        const QSize thumbnail(160, 120);
        out << QStringLiteral("%1 x %2 %3 %4 %5 %6\n")
                   .arg(named.size.width(), 5)
                   .arg(named.size.height(), -5)
                   .arg(fastest([&] { return grey.convertToFormat(QImage::Format_RGB32); }), 12)
                   .arg(fastest([&] { return ImageBands::converted(grey, QImage::Format_RGB32); }),
                        7)
                   .arg(fastest([&] {
                            return photo.scaled(thumbnail, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
                        }),
                        15)
                   .arg(fastest([&] { return ImageBands::shrunk(photo, thumbnail); }), 7)
            << Qt::flush;
    }
    return 0;
}
