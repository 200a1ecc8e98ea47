#include "canvas/pixelfile.h"

#include <QDir>
#include <QImageWriter>

#include <cstring>

PixelFile::PixelFile(const QImage &pixels)
    : file(QDir::temp().filePath(QStringLiteral("vantify-XXXXXX.png")))
{
    if (pixels.isNull() || !file.open())
        return;
    // zlib's fastest level: the files are short-lived, and writing them is on every edit's path.
    QImageWriter writer(&file, "PNG");
    writer.setQuality(80);
    stored = writer.write(pixels) && file.flush();
    file.seek(0);
}

PixelFile::PixelFile(const QImage &source, const QRect &r)
    : PixelFile(r.isEmpty() ? QImage() : source.copy(r))
{
}

bool PixelFile::pasteInto(QImage &target, const QRect &r)
{
    // An empty rectangle has nothing to store and always pastes back.
    if (r.isEmpty())
        return true;
    if (!stored)
        return false;
    QImage pixels;
    const bool read = pixels.load(&file, "PNG");
    file.seek(0);
    if (!read || pixels.size() != r.size() || target.depth() != 32)
        return false;
    // A PNG of opaque pixels comes back without alpha; converting between the 32-bit forms keeps
    // the words.
    if (pixels.format() != target.format())
        pixels = pixels.convertToFormat(target.format());
    // Never write outside the target, whatever rectangle the caller recorded.
    const QRect inside = r & target.rect();
    const size_t rowBytes = size_t(inside.width()) * 4;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar *from = pixels.constScanLine(y - r.top()) + (inside.left() - r.left()) * 4;
        std::memcpy(target.scanLine(y) + inside.left() * 4, from, rowBytes);
    }
    return true;
}
