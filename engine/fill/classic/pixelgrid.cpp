/*
 * The grid holds one cell for each pixel of the full-size picture, and coarser levels use the same
 * cells at wider steps instead of grids of their own. build() must come first, since it allocates
 * the cells and sets the size from which the other methods work out their steps. prepareLevel()
 * then loads the colours of one level, and writeTo() copies the colours of the unfilled cells into
 * a picture. The work is split into slices of rows, so that workers write to separate cells.
 */
#include "fill/classic/pixelgrid.h"

#include "mask/layerrow.h"
#include "runtime/rowsteps.h"
#include "runtime/workerteam.h"

#include <memory>
#include <new>
#include <sys/mman.h>

namespace {

// The cells are aligned to and backed by 2 MiB pages where the system allows it: the synthesizer
// reads candidates all over the grid, and large pages spare it most of the address translation
// misses and the page faults of the first touch.
constexpr size_t LargePage = size_t(2) << 20;

// Packs blue, green and red bytes into an opaque 32-bit word: 0x10, 0x20, 0x30 give 0xFF302010.
// Only three bytes are read, so a fourth channel is ignored.
inline quint32 colourAt(const uchar *pixel)
{
    return 0xFF000000u | quint32(pixel[2]) << 16 | quint32(pixel[1]) << 8 | pixel[0];
}

} // namespace

PixelGrid::~PixelGrid()
{
    release();
}

// The block has to be freed with the alignment it was allocated with. Clearing the pointer lets
// build() and the destructor call this again without freeing twice.
void PixelGrid::release()
{
    // Trivially destructible cells: only the aligned block is freed.
    ::operator delete(cells, std::align_val_t(LargePage), std::nothrow);
    cells = nullptr;
    width = 0;
    height = 0;
}

bool PixelGrid::build(const cv::Mat &level0, const QImage &mask, const QImage &donor,
                      const QImage &guidance, WorkerTeam *team)
{
    // The old grid goes before the new one is allocated, so the two never take memory together; if
    // the allocation fails, the grid stays empty.
    release();
    const size_t count = size_t(level0.cols) * size_t(level0.rows);
    const size_t bytes = count * sizeof(GridCell);
    void *block = ::operator new(bytes, std::align_val_t(LargePage), std::nothrow);
    if (!block)
        return false;
    // Only a hint, so its result is not checked. It is given before the cells are first touched,
    // because that is when their pages are assigned.
    madvise(block, bytes, MADV_HUGEPAGE);
    cells = static_cast<GridCell *>(block);
    width = level0.cols;
    height = level0.rows;

    const int channels = level0.channels();
    WorkerTeam::forEachSlice(team, height, [&](int top, int bottom) {
        // The block is raw memory until here, so each slice constructs its own rows before filling
        // them. The offset is computed in 64 bits: 50000 rows of 50000 cells would overflow an
        // int.
        std::uninitialized_default_construct_n(cells + qint64(top) * width,
                                               size_t(bottom - top) * size_t(width));
        for (int y = top; y < bottom; ++y) {
            const uchar *pixel = level0.ptr<uchar>(y);
            const LayerRow maskRow(mask, y);
            const LayerRow donorRow(donor, y);
            const LayerRow guidanceRow(guidance, y);
            GridCell *cell = cells + qint64(y) * width;
            for (int x = 0; x < width; ++x, ++cell, pixel += channels) {
                cell->guideLuma = quint8(guidanceRow.luma(x));
                // Masked cells receive their colour too. One that is masked and no donor keeps the
                // state its construction gave it.
                cell->color = colourAt(pixel);
                // The donor test comes second and wins: a masked donor pixel is never filled.
                if (donorRow.isSet(x))
                    cell->state = cell->origin = Donor;
                else if (!maskRow.isSet(x))
                    cell->state = cell->origin = Known;
            }
        }
    });
    return true;
}

// Each pixel of the level goes to the cell at its position times the step: with steps of 4, pixel
// (3, 2) lands in cell (12, 8). Cells between those positions are left alone.
bool PixelGrid::prepareLevel(const cv::Mat &level, WorkerTeam *team)
{
    const int stepX = levelStep(width, level.cols);
    const int stepY = levelStep(height, level.rows);
    const int channels = level.channels();
    WorkerTeam::forEachSlice(team, level.rows, [&](int top, int bottom) {
        for (int r = top; r < bottom; ++r) {
            const uchar *pixel = level.ptr<uchar>(r);
            for (int c = 0; c < level.cols; ++c, pixel += channels) {
                GridCell *cell = cellAt(c * stepX, r * stepY);
                cell->visitStamp = -1;
                // The stamp is reset for unfilled cells as well, but their colour stays, so what
                // was put there earlier is not overwritten by the level's picture.
                if (cell->origin != Unfilled)
                    cell->color = colourAt(pixel);
            }
        }
    });
    return true;
}

// The area is in the coordinates of the image, which may be smaller than the grid, and is clipped
// to it. The image must have 32 bits per pixel, as whole words are written.
bool PixelGrid::writeTo(QImage &image, const QRect &area, WorkerTeam *team)
{
    const int stepX = levelStep(width, image.width());
    const int stepY = levelStep(height, image.height());
    const QRect r = area & image.rect();
    // Taken here, on the calling thread: scanLine() may detach the image.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    WorkerTeam::forEachSlice(team, r.height(), [&](int top, int bottom) {
        // Slices count from zero, so the top of the area is added: for an area starting at row
        // 100, slice 10 to 20 covers rows 110 to 119.
        for (int y = r.top() + top; y < r.top() + bottom; ++y) {
            auto *word = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = r.left(); x <= r.right(); ++x) {
                const GridCell *cell = cellAt(x * stepX, y * stepY);
                if (cell->origin == Unfilled)
                    word[x] = cell->color;
            }
        }
    });
    return true;
}

void imageToMat(const QImage &image, cv::Mat &matrix, WorkerTeam *team)
{
    // This flag is never set, so the conversion cannot be cancelled and its result needs no check.
    const std::atomic_bool never(false);
    imageToMat(image, matrix, team, never);
}

bool imageToMat(const QImage &image, cv::Mat &matrix, WorkerTeam *team,
                const std::atomic_bool &cancel)
{
    // create() does not clear the pixels, so rows that a cancelled run did not reach hold no
    // usable colours.
    matrix.create(image.height(), image.width(), CV_8UC3);
    const int imageWidth = image.width();
    return RowSteps::run(team, image.height(), imageWidth, cancel, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            const auto *word = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            uchar *pixel = matrix.ptr<uchar>(y);
            for (int x = 0; x < imageWidth; ++x, pixel += 3) {
                // The reverse of colourAt(), with alpha dropped: 0xFF302010 gives the bytes 0x10,
                // 0x20, 0x30.
                pixel[0] = uchar(word[x]);
                pixel[1] = uchar(word[x] >> 8);
                pixel[2] = uchar(word[x] >> 16);
            }
        }
    });
}
