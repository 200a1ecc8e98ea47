#include "history/pixelwriter.h"

#include "history/pendingpixels.h"

#include <system_error>

PixelWriter::~PixelWriter()
{
    {
        // The flag is set under the mutex so that it cannot slip between the worker's test and its
        // sleep, which would leave join() waiting.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_one();
    if (thread.joinable())
        thread.join();
}

void PixelWriter::add(std::shared_ptr<PendingPixels> pixels)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable()) {
            try {
                thread = std::thread(&PixelWriter::run, this);
            } catch (const std::system_error &) {
                // Without a thread the file stays with its owner, who encodes it when needed.
                return;
            }
        }
        queue.push_back(std::move(pixels));
    }
    wake.notify_one();
}

void PixelWriter::run()
{
    for (;;) {
        std::shared_ptr<PendingPixels> next;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The condition is tested before sleeping, so entries added during an encoding are
            // found without another wake-up.
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping)
                return;
            next = std::move(queue.front());
            queue.pop_front();
        }
        // The last owner may be this thread: the file then goes once it is written.
        next->writeIfUnclaimed();
    }
}
