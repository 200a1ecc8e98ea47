#ifndef PIXELREGION_H
#define PIXELREGION_H

#include "runtime/largepages.h"

#include <QRect>
#include <QtGlobal>

// A set of pixels of a width x height area, one bit each: bit x % 64 of word x / 64 of a row,
// every row starting with a new word, the bits beyond the width always clear. A region of a
// whole photo takes 1/32 of the photo's memory and is walked a word at a time.
class PixelRegion {
public:
    // The empty region of no area.
    PixelRegion() = default;
    // The empty region of an area; throws std::bad_alloc when there is no memory for it.
    PixelRegion(int width, int height);
    // The memory of the bits of a region of such an area.
    static size_t bytes(int width, int height)
    {
        return size_t(wordsAcross(width)) * size_t(height) * sizeof(quint64);
    }

    int width() const { return columns; }
    int height() const { return rows; }
    // The tight bounds of the pixels of the region, or the null rectangle when it is empty.
    const QRect &bounds() const { return box; }
    bool contains(int x, int y) const;
    // Adds the pixels x1 to x2 (inclusive, inside the area) of row y.
    void addRun(int y, int x1, int x2);
    // Every pixel of the area within radius columns and rows of a pixel of the region: the union
    // of the squares of side 2 radius + 1 about its pixels, cut to the area. The radius is 0 to
    // 63.
    PixelRegion grown(int radius) const;

    // Calls visit(y, x1, x2) for every run of the region's pixels that has no neighbour in its
    // row, row by row from the top and from left to right.
    template <class Visit> void forEachRun(Visit visit) const
    {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const quint64 *bits = row(y);
            for (int x = nextSet(bits, box.left()); x < columns;) {
                const int end = nextClear(bits, x);
                visit(y, x, end - 1);
                x = nextSet(bits, end);
            }
        }
    }

    // The words of row y.
    quint64 *row(int y) { return words.get() + size_t(y) * size_t(wordsPerRow); }
    const quint64 *row(int y) const { return words.get() + size_t(y) * size_t(wordsPerRow); }
    // The first set bit of a row at or after x, or the width when there is none.
    int nextSet(const quint64 *bits, int x) const;
    // The first clear bit of a row at or after x, or the width when there is none.
    int nextClear(const quint64 *bits, int x) const;
    // The last clear bit of a row at or before x, or -1 when there is none.
    static int previousClear(const quint64 *bits, int x);
    // Clears the bits x1 to x2 of a row.
    static void clearRun(quint64 *bits, int x1, int x2);

private:
    static int wordsAcross(int width) { return (width + 63) / 64; }

    int columns = 0;
    int rows = 0;
    int wordsPerRow = 0;
    QRect box;
    LargePages::Array<quint64> words;
};

#endif // PIXELREGION_H
