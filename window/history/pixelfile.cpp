#include "history/pixelfile.h"

#include "files/imagebands.h"
#include "history/layerruns.h"
#include "history/pendingpixels.h"
#include "history/pixelwriter.h"
#include "mask/wordruns.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace {

// Smaller rectangles are written at once: they take less time than handing them over.
const qint64 smallestForWorker = 128 * 128;

// Copies the words of pixels (8-bit with a table of words, or 32-bit) inside from into target at
// r, which has from's size.
bool pasteWords(const QImage &pixels, const QRect &from, QImage &target, const QRect &r)
{
    if (from.size() != r.size() || target.depth() != 32)
        return false;
    const bool indexed = pixels.format() == QImage::Format_Indexed8;
    if (!indexed && pixels.depth() != 32)
        return false;
    const QVector<QRgb> table = pixels.colorTable();
    // Never write outside the target, whatever rectangle the caller recorded.
    const QRect inside = r & target.rect();
    const int dx = inside.left() - r.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRgb *to = reinterpret_cast<QRgb *>(target.scanLine(y)) + inside.left();
        const uchar *row = pixels.constScanLine(y - r.top() + from.top());
        if (!indexed) {
            std::memcpy(to, row + (from.left() + dx) * 4, size_t(inside.width()) * 4);
            continue;
        }
        // A layer's row is a few long runs of one word.
        const uchar *indices = row + from.left() + dx;
        for (int x = 0; x < inside.width();) {
            const uchar index = indices[x];
            const int end = byteRunEnd(indices, x + 1, inside.width(), index);
            fillWords(to + x, end - x, index < table.size() ? table.at(index) : 0u);
            x = end;
        }
    }
    return true;
}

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
    hand(writer, qint64(r.width()) * r.height());
}

PixelFile::PixelFile(std::shared_ptr<PixelChanges> changes, PixelChanges::Side side,
                     PixelWriter *writer)
{
    if (!changes || changes->rect().isEmpty())
        return;
    const qint64 pixels = qint64(changes->rect().width()) * changes->rect().height();
    pending = std::make_shared<PendingPixels>(std::move(changes), side);
    this->changes = true;
    hand(writer, pixels);
}

void PixelFile::hand(PixelWriter *writer, qint64 pixels)
{
    if (writer && pending->isOpen() && pixels >= smallestForWorker)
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
    if (!pending)
        return false;
    const PendingPixels::Held held = pending->held();
    if (held.changes)
        return held.changes->pasteInto(target, r, held.side);
    if (!held.source.isNull())
        return pasteWords(held.source, held.rect, target, r);
    if (!pending->waitUntilStored() || !pending->seekPixels()) {
        pending->file.seek(0);
        return false;
    }
    bool pasted = false;
    if (changes) {
        pasted = PixelChanges::pasteFile(&pending->file, target, r);
    } else if (LayerRuns::holdsRuns(&pending->file)) {
        pasted = LayerRuns::pasteFile(&pending->file, target, r);
    } else {
        QImageReader reader(&pending->file, "PNG");
        QImage pixels;
        pasted = reader.read(&pixels);
        // A PNG of opaque pixels comes back without alpha; converting between the 32-bit forms
        // keeps the words.
        if (pasted && pixels.format() != target.format())
            pixels = ImageBands::converted(pixels, target.format());
        pasted = pasted && pasteWords(pixels, pixels.rect(), target, r);
    }
    pending->file.seek(0);
    return pasted;
}
