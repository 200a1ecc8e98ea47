#ifndef PENDINGPIXELS_H
#define PENDINGPIXELS_H

#include "history/pixelchanges.h"

#include <QImage>
#include <QRect>
#include <QTemporaryFile>

#include <condition_variable>
#include <memory>
#include <mutex>

// The pixels of one undo file on their way into its temporary file, shared between the file's
// owner and the writer's worker. Whichever thread claims them first encodes them: the worker, or
// the owner when it needs the file before the worker got to it. The file is created at once, on
// the owner's thread; only its contents wait. Until they are written the owner can paste them
// from memory instead of waiting for the file; when the file cannot be created or written (a
// full or unwritable temporary folder), they stay in memory for good. The file starts with a mark
// of its own, so that a file swapped for another one of the same size is refused.
class PendingPixels {
public:
    // Holds source (shared, not copied: an image changed later detaches from it) to store the
    // part inside r, which must lie inside source.
    PendingPixels(const QImage &source, const QRect &r);
    // Holds one side of changes, to store it as such.
    PendingPixels(std::shared_ptr<PixelChanges> changes, PixelChanges::Side side);

    // False when no temporary file could be created: then the pixels stay in memory.
    bool isOpen() const { return file.isOpen(); }
    // Encodes the pixels into the file unless another thread has claimed them or they were
    // dropped. Whatever the encoding throws is caught: the pixels then stay in memory.
    void writeIfUnclaimed();
    // Returns once the pixels are in the file, encoding them here if no thread has started;
    // false when they could not be stored.
    bool waitUntilStored();
    // The owner no longer needs the pixels: a worker that has not started skips them.
    void drop();
    // After waitUntilStored(): rewinds the file and reads its mark, leaving the file where the
    // pixels start; false when the file was not written for these pixels (another step's file,
    // or a damaged one).
    bool seekPixels();

    // The pixels while they are still in memory, queued, being written or not stored: shared
    // copies, which stay valid whatever the worker does next. Null (and source null) once only
    // the file has them, or nothing does.
    struct Held {
        QImage source;
        QRect rect;
        std::shared_ptr<PixelChanges> changes;
        PixelChanges::Side side = PixelChanges::Before;
    };
    Held held();

    // Read only after waitUntilStored(), by the owner.
    QTemporaryFile file;

private:
    enum class State { Queued, Writing, Written, Dropped };

    bool claim();
    bool encode();
    bool encodePixels();
    void release();
    // Keeps the pixels in memory for good: of a shared source only the rectangle, so that the
    // image it came from is not held whole.
    void keepInMemory();

    // Written before the pixels: it tells this file from every other one the program writes.
    const quint64 mark;
    std::mutex mutex;
    std::condition_variable written;
    State state = State::Queued;
    bool stored = false;
    // Guarded by the mutex wherever another thread may be reading them.
    QImage source;
    QRect rect;
    std::shared_ptr<PixelChanges> changes;
    PixelChanges::Side side = PixelChanges::Before;
};

#endif
