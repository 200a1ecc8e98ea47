#include "history/pixelchanges.h"

#include <QIODevice>
#include <QtEndian>

#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Equal words between two spans of a row, up to this many, join the spans: fewer and longer
// spans to store and paste.
const int joinGap = 4;

// The words of a photo's rectangle run to tens of megabytes: they are given large pages, whose
// first touch costs a fraction of that of small ones.
const size_t largePage = size_t(2) << 20;

PixelChanges::Words allocateWords(qint64 count)
{
    const size_t bytes = size_t(std::max<qint64>(count, 1)) * sizeof(QRgb);
    void *block = ::operator new(bytes, std::align_val_t(largePage), std::nothrow);
    if (block)
        madvise(block, bytes, MADV_HUGEPAGE);
    return PixelChanges::Words(static_cast<QRgb *>(block));
}

// The private chunk with the rectangle's size, the number of words and the spans, as 32-bit
// big-endian integers.
const png_byte spanChunk[5] = "spAN";
const int chunkHeader = 3;

// Copies the words in reading order into the spans of target, clipped to it, the rectangle's
// top-left at r's.
void scatter(const std::vector<qint32> &spans, const QRgb *words, QImage &target, const QRect &r)
{
    size_t at = 0;
    const QRgb *from = words;
    const int width = target.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int n = spans[at++];
        const bool inside = y >= 0 && y < target.height();
        QRgb *row = inside ? reinterpret_cast<QRgb *>(target.scanLine(y)) : nullptr;
        for (int i = 0; i < n; ++i, at += 2) {
            const int start = r.left() + spans[at];
            const int length = spans[at + 1];
            const int left = std::max(start, 0);
            const int right = std::min(start + length, width);
            if (inside && left < right)
                std::memcpy(row + left, from + (left - start), size_t(right - left) * sizeof(QRgb));
            from += length;
        }
    }
}

// The first word from x on where a and b differ, or width.
int firstDifference(const QRgb *a, const QRgb *b, int x, int width)
{
    // Outside the mask long runs of equal words are the rule: they are compared a block at a time.
    const int block = 16;
    while (x + block <= width && std::memcmp(a + x, b + x, block * sizeof(QRgb)) == 0)
        x += block;
    while (x < width && a[x] == b[x])
        ++x;
    return x;
}

void failQuietly(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void warnQuietly(png_structp, png_const_charp) {}

void writeToDevice(png_structp png, png_bytep data, size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
        png_error(png, "write");
}

void flushNothing(png_structp) {}

void readFromDevice(png_structp png, png_bytep data, size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "read");
}

// The words as they lie in memory, blue first on a little-endian machine, with alpha last or
// (for opaque words) dropped.
void setWordOrder(png_structp png, bool opaque)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    if (opaque)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    if (opaque)
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    else
        png_set_swap_alpha(png);
#endif
}

int packedRows(qint64 count, int width)
{
    return int(std::max<qint64>((count + width - 1) / width, 1));
}

// What a PNG of one side holds, read back.
struct Decoded {
    int width = 0;
    int height = 0;
    qint64 count = 0;
    std::vector<qint32> spans;
    PixelChanges::Words words;
    std::vector<QRgb> lastRow;
};

// Checks the spans against the rectangle's size and the number of words.
bool spansFit(const std::vector<qint32> &spans, int width, int height, qint64 count)
{
    size_t at = 0;
    qint64 total = 0;
    for (int y = 0; y < height; ++y) {
        if (at >= spans.size())
            return false;
        const qint32 n = spans[at++];
        if (n < 0 || qint64(spans.size() - at) < 2 * qint64(n))
            return false;
        for (int i = 0; i < n; ++i, at += 2) {
            if (spans[at] < 0 || spans[at + 1] <= 0 || spans[at] + qint64(spans[at + 1]) > width)
                return false;
            total += spans[at + 1];
        }
    }
    return at == spans.size() && total == count;
}

// Reads the whole PNG, its checksums included, before anything is pasted. Only plain data lives
// in this frame: a failure leaves it by a long jump.
bool decode(QIODevice *device, Decoded &out)
{
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, warnQuietly);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, device, readFromDevice);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, spanChunk, 1);
    png_set_chunk_malloc_max(png, 0);
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 rows = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    png_unknown_chunkp chunks = nullptr;
    const int chunkCount = png_get_unknown_chunks(png, info, &chunks);
    const png_unknown_chunkp chunk =
        chunkCount == 1 && std::memcmp(chunks[0].name, spanChunk, 4) == 0 ? chunks : nullptr;
    if (png_get_bit_depth(png, info) != 8 ||
        (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || !chunk ||
        chunk->size < chunkHeader * 4 || chunk->size % 4 != 0)
        png_error(png, "form");
    const size_t integers = chunk->size / 4;
    out.spans.resize(integers);
    for (size_t i = 0; i < integers; ++i)
        out.spans[i] = qFromBigEndian<qint32>(chunk->data + 4 * i);
    out.width = out.spans[0];
    out.height = out.spans[1];
    out.count = out.spans[2];
    out.spans.erase(out.spans.begin(), out.spans.begin() + chunkHeader);
    if (out.width <= 0 || out.height <= 0 || png_uint_32(out.width) != width ||
        png_uint_32(packedRows(out.count, out.width)) != rows ||
        !spansFit(out.spans, out.width, out.height, out.count))
        png_error(png, "spans");
    out.words = allocateWords(out.count);
    out.lastRow.resize(size_t(width));
    if (!out.words)
        png_error(png, "memory");
    setWordOrder(png, type == PNG_COLOR_TYPE_RGB);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * sizeof(QRgb))
        png_error(png, "row");
    const qint64 fullRows = out.count / out.width;
    for (png_uint_32 y = 0; y < rows; ++y) {
        png_bytep row = qint64(y) < fullRows
                            ? reinterpret_cast<png_bytep>(out.words.get() + qint64(y) * width)
                            : reinterpret_cast<png_bytep>(out.lastRow.data());
        png_read_row(png, row, nullptr);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    const qint64 rest = out.count - fullRows * out.width;
    std::copy_n(out.lastRow.cbegin(), rest, out.words.get() + fullRows * out.width);
    return true;
}

// Writes width × rows words (the last row from lastRow) as one side's PNG with the chunk.
bool encode(QIODevice *device, const QRgb *words, qint64 count, int width, bool opaque,
            const QByteArray &chunkData, const std::vector<QRgb> &lastRow)
{
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, warnQuietly);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const int rows = packedRows(count, width);
    png_set_write_fn(png, device, writeToDevice, flushNothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(rows), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Photo words hardly compress: stored as they are, they are written and read back at the
    // speed of a copy.
    png_set_compression_level(png, 0);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_buffer_size(png, 1 << 18);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, spanChunk, 1);
    png_unknown_chunk chunk{};
    std::memcpy(chunk.name, spanChunk, 5);
    chunk.data = reinterpret_cast<png_bytep>(const_cast<char *>(chunkData.constData()));
    chunk.size = size_t(chunkData.size());
    chunk.location = PNG_HAVE_IHDR;
    png_set_unknown_chunks(png, info, &chunk, 1);
    png_write_info(png, info);
    setWordOrder(png, opaque);
    const qint64 fullRows = count / width;
    for (int y = 0; y < rows; ++y) {
        const QRgb *row = y < fullRows ? words + qint64(y) * width : lastRow.data();
        png_write_row(png, reinterpret_cast<png_const_bytep>(row));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void PixelChanges::FreeWords::operator()(QRgb *block) const
{
    ::operator delete(block, std::align_val_t(largePage), std::nothrow);
}

PixelChanges::PixelChanges(const QImage &before, const QImage &after, const QRect &r)
    : area(r)
    , images{before, after}
{
}

void PixelChanges::compare()
{
    std::call_once(compared, [this] {
        try {
            find(images[Before], images[After], area);
        } catch (const std::bad_alloc &) {
            valid = false;
        }
        // Without memory for the words the images themselves stay: they are all there is of the
        // step.
        if (valid) {
            images[Before] = QImage();
            images[After] = QImage();
        } else {
            spans = std::vector<qint32>();
            sides[Before].reset();
            sides[After].reset();
            words = 0;
        }
    });
}

bool PixelChanges::isValid()
{
    compare();
    return valid;
}

void PixelChanges::find(const QImage &before, const QImage &after, const QRect &r)
{
    if (r.isEmpty() || before.depth() != 32 || after.depth() != 32 || !before.rect().contains(r) ||
        !after.rect().contains(r))
        return;
    // At most every word of the rectangle; only the pages written to are ever touched.
    const qint64 most = qint64(r.width()) * r.height();
    sides[Before] = allocateWords(most);
    sides[After] = allocateWords(most);
    if (!sides[Before] || !sides[After])
        return;
    QRgb *to[2] = {sides[Before].get(), sides[After].get()};
    QRgb alpha[2] = {0xff000000u, 0xff000000u};
    const int width = r.width();
    spans.reserve(size_t(r.height()) * 3);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y)) + r.left();
        const QRgb *b = reinterpret_cast<const QRgb *>(after.constScanLine(y)) + r.left();
        const size_t countAt = spans.size();
        spans.push_back(0);
        int x = 0;
        for (;;) {
            x = firstDifference(a, b, x, width);
            if (x == width)
                break;
            const int start = x;
            int end = x;
            while (x < width) {
                if (a[x] != b[x]) {
                    end = ++x;
                    continue;
                }
                int next = x;
                while (next < width && next - end < joinGap && a[next] == b[next])
                    ++next;
                if (next == width || a[next] == b[next])
                    break;
                x = next;
            }
            const int length = end - start;
            spans.push_back(start);
            spans.push_back(length);
            ++spans[countAt];
            for (int i = 0; i < length; ++i) {
                alpha[Before] &= a[start + i];
                alpha[After] &= b[start + i];
            }
            std::memcpy(to[Before], a + start, size_t(length) * sizeof(QRgb));
            std::memcpy(to[After], b + start, size_t(length) * sizeof(QRgb));
            to[Before] += length;
            to[After] += length;
            words += length;
            x = end;
        }
    }
    opaque[Before] = qAlpha(alpha[Before]) == 0xff;
    opaque[After] = qAlpha(alpha[After]) == 0xff;
    valid = true;
}

PixelChanges::~PixelChanges() = default;

bool PixelChanges::pasteInto(QImage &target, const QRect &r, Side side)
{
    compare();
    if (r.size() != area.size() || target.depth() != 32)
        return false;
    if (valid) {
        scatter(spans, sides[side].get(), target, r);
        return true;
    }
    const QImage &from = images[side];
    if (from.depth() != 32 || !from.rect().contains(area) || !target.rect().contains(r))
        return false;
    // The target may share its words with a held image, which must stay as it is: a copy of
    // the target that finds no memory leaves it untouched.
    if (!target.isDetached()) {
        QImage own = target.copy();
        if (own.isNull())
            return false;
        target = std::move(own);
    }
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(target.scanLine(r.top() + y)) + r.left(),
                    reinterpret_cast<const QRgb *>(from.constScanLine(area.top() + y)) + area.left(),
                    size_t(r.width()) * sizeof(QRgb));
    return true;
}

bool PixelChanges::write(QIODevice *device, Side side)
{
    compare();
    if (!valid)
        return false;
    QByteArray chunkData;
    chunkData.resize(int(sizeof(qint32) * (chunkHeader + spans.size())));
    auto *to = reinterpret_cast<uchar *>(chunkData.data());
    const qint32 header[chunkHeader] = {area.width(), area.height(), qint32(words)};
    for (const qint32 value : header) {
        qToBigEndian(value, to);
        to += 4;
    }
    for (const qint32 value : spans) {
        qToBigEndian(value, to);
        to += 4;
    }
    const int width = area.width();
    const qint64 fullRows = words / width;
    std::vector<QRgb> lastRow(size_t(width), 0u);
    std::copy_n(sides[side].get() + fullRows * width, words - fullRows * width, lastRow.begin());
    return encode(device, sides[side].get(), words, width, opaque[side], chunkData, lastRow);
}

bool PixelChanges::pasteFile(QIODevice *device, QImage &target, const QRect &r)
{
    if (target.depth() != 32)
        return false;
    Decoded decoded;
    if (!decode(device, decoded) || QSize(decoded.width, decoded.height) != r.size())
        return false;
    scatter(decoded.spans, decoded.words.get(), target, r);
    return true;
}
