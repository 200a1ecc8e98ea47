#ifndef LARGEPAGES_H
#define LARGEPAGES_H

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// Memory for buffers of many megabytes that are written at once: a layer's rectangle kept for the
// history, or the bits of a region. Fresh memory is faulted in page by page on its first write,
// and with 4 KiB pages that costs more than the work itself (about 3 ms a megabyte on a virtual
// machine); a buffer of 2 MiB or more is therefore aligned to and backed by 2 MiB pages where the
// system allows it, and released ones are kept (up to 128 MiB in all, or as much as the last
// reservation wrote where that is more) to serve the next. Smaller ones come from the ordinary
// heap. Safe to use from any thread.
namespace LargePages {

// The size of a large page; smaller buffers come from the ordinary heap.
constexpr size_t pageBytes = size_t(2) << 20;

// Uninitialised memory, or null when there is none; free it with release().
void *allocate(size_t bytes);
void release(void *block);

struct Deleter {
    void operator()(void *block) const { release(block); }
};
template <class T> using Array = std::unique_ptr<T[], Deleter>;

// An array of count zeroed elements of a trivial type, or null when there is no memory.
template <class T> Array<T> zeroed(size_t count)
{
    Array<T> array(static_cast<T *>(allocate(count * sizeof(T))));
    if (array)
        std::fill_n(array.get(), count, T());
    return array;
}

// Writes blocks of these sizes once and keeps them for the next buffers, as far as the pool
// holds them: the first buffers of that size then cost no fault. Takes as long as the system
// needs to hand out the memory; meant to run on a thread of its own.
void reserve(const std::vector<size_t> &sizes);

// The bytes of an image of that size and format, its rows padded to 32 bits as QImage pads its
// own.
size_t imageBytes(const QSize &size, QImage::Format format);

// An uninitialised image in such memory, which is released with its last copy; a null image for
// an empty size or when there is no memory. Its rows are laid out as in any other QImage.
QImage image(const QSize &size, QImage::Format format);

} // namespace LargePages

#endif // LARGEPAGES_H
