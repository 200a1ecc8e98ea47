#include "history/pendingpixels.h"

#include "history/indexedimage.h"

#include <QDir>
#include <QImageWriter>

namespace {

QString fileTemplate()
{
    return QDir::temp().filePath(QStringLiteral("vantify-XXXXXX.png"));
}

} // namespace

PendingPixels::PendingPixels(const QImage &source, const QRect &r)
    : file(fileTemplate())
    , source(source)
    , rect(r)
{
    if (source.isNull() || r.isEmpty() || !file.open()) {
        state = State::Written;
        release();
    }
}

PendingPixels::PendingPixels(std::shared_ptr<PixelChanges> changes, PixelChanges::Side side)
    : file(fileTemplate())
    , rect(changes->rect())
    , changes(std::move(changes))
    , side(side)
{
    if (!file.open()) {
        state = State::Written;
        release();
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
    const bool ok = encode();
    std::lock_guard<std::mutex> lock(mutex);
    stored = ok;
    release();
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

PendingPixels::Held PendingPixels::held()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (state != State::Queued && state != State::Writing)
        return {};
    return {source, rect, changes, side};
}

void PendingPixels::release()
{
    source = QImage();
    changes.reset();
}

// Runs on the thread that claimed the pixels; the members it reads change only after it is done.
bool PendingPixels::encode()
{
    bool ok = false;
    if (changes) {
        ok = changes->write(&file, side);
    } else {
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
        ok = writer.write(pixels);
    }
    ok = ok && file.flush();
    file.seek(0);
    return ok;
}
