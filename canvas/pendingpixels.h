#ifndef PENDINGPIXELS_H
#define PENDINGPIXELS_H

#include <QImage>
#include <QRect>
#include <QTemporaryFile>

#include <condition_variable>
#include <mutex>

// The pixels of one undo file on their way into its temporary file, shared between the file's
// owner and the writer's worker. Whichever thread claims them first encodes them: the worker, or
// the owner when it needs the file before the worker got to it. The file is created at once, on
// the owner's thread; only its contents wait.
class PendingPixels {
public:
    // Holds source (shared, not copied: an image changed later detaches from it) to store the
    // part inside r, which must lie inside source.
    PendingPixels(const QImage &source, const QRect &r);

    // False when no temporary file could be created: then nothing is ever stored.
    bool isOpen() const { return file.isOpen(); }
    // Encodes the pixels into the file unless another thread has claimed them or they were
    // dropped.
    void writeIfUnclaimed();
    // Returns once the pixels are in the file, encoding them here if no thread has started;
    // false when they could not be stored.
    bool waitUntilStored();
    // The owner no longer needs the pixels: a worker that has not started skips them.
    void drop();

    // Read only after waitUntilStored(), by the owner.
    QTemporaryFile file;

private:
    enum class State { Queued, Writing, Written, Dropped };

    bool claim();
    void encode();

    std::mutex mutex;
    std::condition_variable written;
    State state = State::Queued;
    bool stored = false;
    QImage source;
    QRect rect;
};

#endif
