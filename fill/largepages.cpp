#include "largepages.h"

#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace {

constexpr size_t LargePage = size_t(2) << 20;

} // namespace

void *LargePages::allocate(size_t bytes)
{
    if (bytes < LargePage)
        return std::malloc(bytes == 0 ? 1 : bytes);
    // Whole large pages, so that the last one is not left to small ones.
    const size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    void *block = nullptr;
    if (posix_memalign(&block, LargePage, rounded) != 0)
        return nullptr;
    madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void LargePages::release(void *block)
{
    std::free(block);
}

QImage LargePages::image(const QSize &size, QImage::Format format)
{
    if (size.isEmpty())
        return QImage();
    // Rows padded to 32 bits, as QImage pads its own.
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = (size.width() * depth + 31) / 32 * 4;
    if (bytesPerLine > std::numeric_limits<int>::max())
        return QImage();
    void *block = allocate(size_t(bytesPerLine) * size_t(size.height()));
    if (!block)
        return QImage();
    return QImage(static_cast<uchar *>(block), size.width(), size.height(), int(bytesPerLine),
                  format, release, block);
}
