#ifndef PIXELWRITER_H
#define PIXELWRITER_H

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class PendingPixels;

// A worker thread that encodes undo files in the order they were handed to it, so that an edit
// does not wait for its own record. Its thread starts with the first file; while the system
// refuses it a thread, each file stays with its owner. Destroying the writer
// finishes the file being written and lets go of the others: their owners encode them when they
// need them, and the files nobody owns any more are removed.
class PixelWriter {
public:
    PixelWriter() = default;
    ~PixelWriter();
    PixelWriter(const PixelWriter &) = delete;
    PixelWriter &operator=(const PixelWriter &) = delete;

    void add(std::shared_ptr<PendingPixels> pixels);

private:
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<PendingPixels>> queue;
    bool stopping = false;
    std::thread thread;
};

#endif
