#include "canvas/pixelfile.h"

#include "canvas/pendingpixels.h"
#include "canvas/pixelwriter.h"

#include <cstring>

namespace {

// Smaller rectangles are written at once: they take less time than handing them over.
const qint64 smallestForWorker = 128 * 128;

} // namespace

PixelFile::PixelFile(const QImage &pixels, PixelWriter *writer)
    : PixelFile(pixels, pixels.rect(), writer)
{
}

PixelFile::PixelFile(const QImage &source, const QRect &r, PixelWriter *writer)
{
    if (source.isNull() || r.isEmpty())
        return;
    // Outside the source the stored words are 0, as a copy would give them.
    if (source.rect().contains(r))
        pending = std::make_shared<PendingPixels>(source, r);
    else
        pending = std::make_shared<PendingPixels>(source.copy(r), QRect(QPoint(), r.size()));
    if (writer && pending->isOpen() && qint64(r.width()) * r.height() >= smallestForWorker)
        writer->add(pending);
    else
        pending->writeIfUnclaimed();
}

PixelFile::~PixelFile()
{
    if (pending)
        pending->drop();
}

QString PixelFile::fileName() const
{
    return pending ? pending->file.fileName() : QString();
}

bool PixelFile::pasteInto(QImage &target, const QRect &r)
{
    // An empty rectangle has nothing to store and always pastes back.
    if (r.isEmpty())
        return true;
    if (!pending || !pending->waitUntilStored())
        return false;
    QImage pixels;
    const bool read = pixels.load(&pending->file, "PNG");
    pending->file.seek(0);
    if (!read || pixels.size() != r.size() || target.depth() != 32)
        return false;
    const bool indexed = pixels.format() == QImage::Format_Indexed8;
    // A PNG of opaque pixels comes back without alpha; converting between the 32-bit forms keeps
    // the words.
    if (!indexed && pixels.format() != target.format())
        pixels = pixels.convertToFormat(target.format());
    const QVector<QRgb> table = pixels.colorTable();
    // Never write outside the target, whatever rectangle the caller recorded.
    const QRect inside = r & target.rect();
    const int dx = inside.left() - r.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRgb *to = reinterpret_cast<QRgb *>(target.scanLine(y)) + inside.left();
        const uchar *from = pixels.constScanLine(y - r.top());
        if (!indexed) {
            std::memcpy(to, from + dx * 4, size_t(inside.width()) * 4);
            continue;
        }
        for (int x = 0; x < inside.width(); ++x) {
            const uchar index = from[dx + x];
            to[x] = index < table.size() ? table.at(index) : 0u;
        }
    }
    return true;
}
