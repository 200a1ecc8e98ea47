#include "history/pendingpixels.h"

#include "history/indexedimage.h"
#include "history/layerruns.h"

#include <QDir>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <atomic>

namespace {

QString fileTemplate()
{
    return QDir::temp().filePath(QStringLiteral("vantify-XXXXXX"));
}

// A number no other file of this process has, and none of another run is likely to have.
quint64 newMark()
{
    static const quint64 base = QRandomGenerator::global()->generate64();
    static std::atomic<quint64> count{0};
    return base + count++;
}

const int markBytes = sizeof(quint64);

} // namespace

PendingPixels::PendingPixels(const QImage &source, const QRect &r)
    : file(fileTemplate())
    , mark(newMark())
    , source(source)
    , rect(r)
{
    if (source.isNull() || r.isEmpty()) {
        state = State::Written;
        release();
    } else if (!file.open()) {
        state = State::Written;
        keepInMemory();
    }
}

PendingPixels::PendingPixels(std::shared_ptr<PixelChanges> changes, PixelChanges::Side side)
    : file(fileTemplate())
    , mark(newMark())
    , rect(changes->rect())
    , changes(std::move(changes))
    , side(side)
{
    if (!file.open()) {
        state = State::Written;
        keepInMemory();
    }
}

bool PendingPixels::claim()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (state != State::Queued)
        return false;
    state = State::Writing;
    return true;
}

void PendingPixels::writeIfUnclaimed()
{
    if (!claim())
        return;
    bool ok = false;
    try {
        ok = encode();
    } catch (...) {
        // Out of memory inside the encoder, on the writer's thread or the owner's: the pixels
        // stay where they are, and neither thread ends for it.
    }
    std::lock_guard<std::mutex> lock(mutex);
    stored = ok;
    if (ok)
        release();
    else
        keepInMemory();
    state = State::Written;
    written.notify_all();
}

bool PendingPixels::waitUntilStored()
{
    writeIfUnclaimed();
    std::unique_lock<std::mutex> lock(mutex);
    written.wait(lock, [this] { return state == State::Written; });
    return stored;
}

void PendingPixels::drop()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (state == State::Queued) {
        state = State::Dropped;
        release();
    }
}

bool PendingPixels::seekPixels()
{
    uchar markWord[markBytes];
    return file.seek(0) && file.read(reinterpret_cast<char *>(markWord), markBytes) == markBytes &&
           qFromBigEndian<quint64>(markWord) == mark;
}

PendingPixels::Held PendingPixels::held()
{
    std::lock_guard<std::mutex> lock(mutex);
    return {source, rect, changes, side};
}

void PendingPixels::release()
{
    source = QImage();
    changes.reset();
}

void PendingPixels::keepInMemory()
{
    if (source.isNull() || rect == source.rect())
        return;
    // A copy that finds no memory leaves nothing: pasting then fails, and says so.
    source = source.copy(rect);
    rect = source.rect();
}

// Runs on the thread that claimed the pixels; the members it reads change only after it is done.
bool PendingPixels::encode()
{
    uchar markWord[markBytes];
    qToBigEndian(mark, markWord);
    const bool ok = file.write(reinterpret_cast<const char *>(markWord), markBytes) == markBytes &&
                    encodePixels() && file.flush();
    file.seek(0);
    return ok;
}

bool PendingPixels::encodePixels()
{
    if (changes)
        return changes->write(&file, side);
    // An image captured already is written as it is.
    QImage pixels = source.format() == QImage::Format_Indexed8
                        ? (rect == source.rect() ? source : source.copy(rect))
                        : IndexedImage::capture(source, rect);
    if (pixels.format() == QImage::Format_Indexed8)
        return LayerRuns::write(&file, pixels);
    if (pixels.isNull() && source.depth() == 32) {
        // Too many words for a table: all of them, 32 bits each, read in place.
        pixels = QImage(source.constScanLine(rect.top()) + rect.left() * 4, rect.width(),
                        rect.height(), source.bytesPerLine(), source.format());
    } else if (pixels.isNull()) {
        pixels = source.copy(rect);
    }
    // zlib's fastest level: the files are short-lived, and every edit writes two of them.
    QImageWriter writer(&file, "PNG");
    writer.setQuality(80);
    return writer.write(pixels);
}
