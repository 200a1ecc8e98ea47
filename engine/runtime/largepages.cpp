#include "runtime/largepages.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr size_t LargePage = LargePages::pageBytes;

// Released blocks are kept, up to this much, for the next buffers: memory a process has written
// before costs no fault, while fresh memory costs one per page (and on a virtual machine whose
// host takes back what its guest frees, a fault of the host's as well).
constexpr size_t KeptBytes = size_t(128) << 20;

struct Pool {
    std::mutex mutex;
    // The size of every block of large pages that is out or kept.
    std::map<void *, size_t> sizes;
    // Kept blocks, the oldest first.
    std::vector<std::pair<void *, size_t>> kept;
    size_t keptBytes = 0;
    // What the last reservation wrote. The pool keeps that much even where it is more than
    // KeptBytes (a photo of 100 megapixels reserves about 240 MB): otherwise the reservation's
    // last blocks would push out its first ones before any gesture could take them.
    size_t reservedBytes = 0;
};

// Whole large pages, so that the last one is not left to small ones.
size_t wholePages(size_t bytes)
{
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

size_t keptLimit(const Pool &p)
{
    return std::max(KeptBytes, p.reservedBytes);
}

// Never destroyed: images may release their memory while the program exits.
Pool &pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

// The smallest kept block of bytes to largest bytes, or null.
void *takeKept(Pool &p, size_t bytes, size_t largest)
{
    auto best = p.kept.end();
    for (auto it = p.kept.begin(); it != p.kept.end(); ++it) {
        if (it->second >= bytes && it->second <= largest &&
            (best == p.kept.end() || it->second < best->second))
            best = it;
    }
    if (best == p.kept.end())
        return nullptr;
    void *block = best->first;
    p.keptBytes -= best->second;
    p.kept.erase(best);
    return block;
}

// A block of whole large pages for bytes (at least a large page), kept or fresh; a kept one is at
// most largest bytes.
void *allocateBlock(size_t bytes, size_t largest)
{
    const size_t rounded = wholePages(bytes);
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (void *block = takeKept(p, rounded, std::max(rounded, largest)))
        return block;
    void *block = nullptr;
    if (posix_memalign(&block, LargePage, rounded) != 0)
        return nullptr;
    madvise(block, rounded, MADV_HUGEPAGE);
    try {
        p.sizes.emplace(block, rounded);
    } catch (const std::bad_alloc &) {
        std::free(block);
        return nullptr;
    }
    return block;
}

// Rows padded to 32 bits, as QImage pads its own.
qint64 bytesPerLine(int width, QImage::Format format)
{
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    return (width * depth + 31) / 32 * 4;
}

} // namespace

void *LargePages::allocate(size_t bytes)
{
    if (bytes < LargePage)
        return std::malloc(bytes == 0 ? 1 : bytes);
    // A larger block than needed costs nothing: the process holds it either way, and written
    // before, it faults no page.
    return allocateBlock(bytes, std::numeric_limits<size_t>::max());
}

void LargePages::release(void *block)
{
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    const auto found = p.sizes.find(block);
    if (found == p.sizes.end()) {
        std::free(block);
        return;
    }
    // A block larger than all that is kept (a layer of a large photo) would push out every other.
    bool kept = found->second <= keptLimit(p);
    try {
        if (kept)
            p.kept.emplace_back(block, found->second);
    } catch (const std::bad_alloc &) {
        kept = false;
    }
    if (!kept) {
        p.sizes.erase(found);
        std::free(block);
        return;
    }
    p.keptBytes += found->second;
    while (p.keptBytes > keptLimit(p)) {
        const auto oldest = p.kept.front();
        p.kept.erase(p.kept.begin());
        p.keptBytes -= oldest.second;
        p.sizes.erase(oldest.first);
        std::free(oldest.first);
    }
}

void LargePages::reserve(const std::vector<size_t> &sizes)
{
    size_t total = 0;
    for (const size_t bytes : sizes) {
        if (bytes >= LargePage)
            total += wholePages(bytes);
    }
    {
        Pool &p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        p.reservedBytes = total;
    }
    std::vector<void *> blocks;
    for (const size_t bytes : sizes) {
        if (bytes < LargePage)
            continue;
        // Blocks of about these sizes: a larger one (an old layer), taken and released again,
        // could push the others out of the pool.
        auto *block = static_cast<volatile char *>(allocateBlock(bytes, bytes + bytes / 4));
        if (!block)
            break;
        // A write to each small page faults in the large page around it, or the small page
        // itself where there are no large ones.
        for (size_t at = 0; at < bytes; at += 4096)
            block[at] = 0;
        blocks.push_back(const_cast<char *>(block));
    }
    for (void *block : blocks)
        release(block);
}

size_t LargePages::imageBytes(const QSize &size, QImage::Format format)
{
    return size.isEmpty() ? 0 : size_t(bytesPerLine(size.width(), format)) * size_t(size.height());
}

QImage LargePages::image(const QSize &size, QImage::Format format)
{
    const qint64 perLine = bytesPerLine(size.width(), format);
    if (size.isEmpty() || perLine > std::numeric_limits<int>::max())
        return QImage();
    void *block = allocate(imageBytes(size, format));
    if (!block)
        return QImage();
    return QImage(static_cast<uchar *>(block), size.width(), size.height(), int(perLine), format,
                  release, block);
}
