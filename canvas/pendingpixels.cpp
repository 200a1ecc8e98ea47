/*
 * Moves pixels into a temporary PNG at most once, on whichever thread claims them first. The mutex
 * guards the state, which claim() takes from Queued to Writing. The encoding runs without the
 * lock, so drop() does not wait for it, and Written then wakes a waiting owner. drop() takes
 * effect only while the pixels are still Queued.
 */
#include "canvas/pendingpixels.h"

#include "canvas/indexedimage.h"

#include <QDir>
#include <QImageWriter>

PendingPixels::PendingPixels(const QImage &source, const QRect &r)
    : file(QDir::temp().filePath(QStringLiteral("vantify-XXXXXX.png")))
    , source(source)
    , rect(r)
{
    // With nothing to encode the state is Written and stored stays false, so waitUntilStored()
    // returns false at once instead of waiting.
    if (source.isNull() || r.isEmpty() || !file.open()) {
        state = State::Written;
        this->source = QImage();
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
    encode();
    std::lock_guard<std::mutex> lock(mutex);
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
        source = QImage();
    }
}

void PendingPixels::encode()
{
    // An image captured already is written as it is.
    QImage pixels = source.format() == QImage::Format_Indexed8
                        ? (rect == source.rect() ? source : source.copy(rect))
                        : IndexedImage::capture(source, rect);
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
    // A failed flush counts as a failed write, since bytes may still sit in the file's buffer.
    const bool ok = writer.write(pixels) && file.flush();
    file.seek(0);
    // Released before source, because pixels may point straight into source's memory.
    pixels = QImage();
    source = QImage();
    std::lock_guard<std::mutex> lock(mutex);
    stored = ok;
}
