#ifndef PIXELGRID_H
#define PIXELGRID_H

#include <QImage>
#include <QRect>
#include <QtGlobal>
#include <atomic>
#include <opencv2/core.hpp>
#include <type_traits>

enum CellState : quint8 { Unfilled = 0, Known = 1, Donor = 2 };

// One pixel of the fill's working store. The 32-bit fields come first so that the cell packs into
// 20 bytes: a candidate's neighbourhood then spans fewer cache lines.
struct GridCell {
    quint32 color = 0;   // 0xAARRGGBB, alpha always 0xFF
    qint32 sourceX = -1; // the Donor cell whose colour this cell took; -1 = none
    qint32 sourceY = -1;
    qint32 visitStamp = -1; // index of the last target that tried this cell as a coherence guess
    quint8 guideLuma = 0;   // luminance of the guidance image
    CellState state = Unfilled;
    CellState origin = Unfilled; // classification made by build(); never changes afterwards
    // While the synthesizer decides targets ahead on several threads, the mark of this cell's
    // target until it is committed (TargetSearch::markOf); 0 otherwise. It fills the cell's
    // padding.
    quint8 mark = 0;
};

// While targets are decided ahead, the thread that commits them writes cells that the other
// threads read at the same time: the fields a commit writes (colour, source, state, stamp and
// mark) are then read and written as atomics. Without ordering they cost what plain accesses cost.
template <class T> inline T relaxedLoad(const T &field)
{
    return __atomic_load_n(&field, __ATOMIC_RELAXED);
}
template <class T> inline void relaxedStore(T &field, T value)
{
    __atomic_store_n(&field, value, __ATOMIC_RELAXED);
}

class WorkerTeam;

static_assert(sizeof(GridCell) == 20, "a cell packs into 20 bytes");
// The grid frees its cells without running destructors.
static_assert(std::is_trivially_destructible<GridCell>::value, "cells need no destructor");

// One cell per pixel of the photo, shared by every pyramid level: a level of w x h pixels
// addresses the cell (c * stepX, r * stepY) for its pixel (c, r).
//
// The layers given to build() are either 32-bit images (the canvas's layers) or 8-bit grey images
// (Format_Grayscale8, a quarter of the memory). A layer pixel is set when its word or byte is not
// zero; an 8-bit guidance pixel is its own guide luminance.
//
// Given a team, build, prepareLevel and writeTo share their rows among its members; every row is
// worked exactly as on one thread.
class PixelGrid {
public:
    PixelGrid() = default;
    ~PixelGrid();
    PixelGrid(const PixelGrid &) = delete;
    PixelGrid &operator=(const PixelGrid &) = delete;

    // Sizes the grid to level0 and classifies every cell. Returns false, leaving the grid empty,
    // when the cells cannot be allocated.
    bool build(const cv::Mat &level0, const QImage &mask, const QImage &donor,
               const QImage &guidance, WorkerTeam *team = nullptr);
    // Readies the cells of one level: clears their stamps and refreshes the colours of every cell
    // that is not a target from the level's pixels.
    bool prepareLevel(const cv::Mat &level, WorkerTeam *team = nullptr);
    // Writes the colours of the targets (the cells that build() found neither known nor donor)
    // that lie within area into a 32-bit image, opaque, addressing the grid through the image's
    // step. Every other pixel keeps its colour and its alpha.
    bool writeTo(QImage &image, const QRect &area, WorkerTeam *team = nullptr);

    GridCell *cellAt(int x, int y)
    {
        return x < 0 || x >= width || y < 0 || y >= height ? nullptr
                                                           : cells + x + qint64(y) * width;
    }
    const GridCell *cellAt(int x, int y) const
    {
        return x < 0 || x >= width || y < 0 || y >= height ? nullptr
                                                           : cells + x + qint64(y) * width;
    }

    // Grid cells per level pixel along one axis, rounded to the nearest integer in single
    // precision.
    static int levelStep(int gridSize, int levelSize)
    {
        return static_cast<int>(static_cast<float>(gridSize) / static_cast<float>(levelSize) +
                                0.5f);
    }

    int width = 0;
    int height = 0;
    GridCell *cells = nullptr;

private:
    void release();
};

// Converts a 32-bit image into an 8-bit, 3-channel matrix of blue, green and red.
void imageToMat(const QImage &image, cv::Mat &matrix, WorkerTeam *team = nullptr);
// The same in steps that look at cancel; false when it stopped the conversion halfway.
bool imageToMat(const QImage &image, cv::Mat &matrix, WorkerTeam *team,
                const std::atomic_bool &cancel);

#endif // PIXELGRID_H
