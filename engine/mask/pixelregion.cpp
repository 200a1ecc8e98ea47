/*
 * Keeps and searches a set of pixels as rows of 64-bit words. addRun sets bits and widens the
 * bounds with them, while clearRun changes bare words and leaves the bounds alone. The searches
 * mask off the bits on the wrong side of the start column, step on a word at a time and count
 * zeros to find the exact bit. grown widens the rows sideways into a scratch buffer, then ORs them
 * downwards into a new region.
 */
#include "mask/pixelregion.h"

#include <algorithm>
#include <new>

namespace {

// The bits from bit `from` of a word on.
inline quint64 bitsFrom(int from)
{
    return ~quint64(0) << from;
}

// The bits up to bit `to` of a word, inclusive.
inline quint64 bitsTo(int to)
{
    return ~quint64(0) >> (63 - to);
}

} // namespace

PixelRegion::PixelRegion(int width, int height)
    : columns(width)
    , rows(height)
    , wordsPerRow(wordsAcross(width))
    , words(LargePages::zeroed<quint64>(size_t(wordsPerRow) * size_t(height)))
{
    // An area without pixels needs no words, so a null pointer is no failure there.
    if (!words && wordsPerRow > 0 && height > 0)
        throw std::bad_alloc();
}

bool PixelRegion::contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < columns && y < rows && (row(y)[x / 64] >> (x % 64) & 1u);
}

void PixelRegion::addRun(int y, int x1, int x2)
{
    quint64 *bits = row(y);
    const int first = x1 / 64;
    const int last = x2 / 64;
    if (first == last) {
        bits[first] |= bitsFrom(x1 % 64) & bitsTo(x2 % 64);
    } else {
        // For x1 = 60 and x2 = 130: bits 60 to 63 of word 0, all of word 1, bits 0 to 2 of word 2.
        bits[first] |= bitsFrom(x1 % 64);
        std::fill(bits + first + 1, bits + last, ~quint64(0));
        bits[last] |= bitsTo(x2 % 64);
    }
    box |= QRect(QPoint(x1, y), QPoint(x2, y));
}

void PixelRegion::clearRun(quint64 *bits, int x1, int x2)
{
    const int first = x1 / 64;
    const int last = x2 / 64;
    if (first == last) {
        bits[first] &= ~(bitsFrom(x1 % 64) & bitsTo(x2 % 64));
    } else {
        bits[first] &= ~bitsFrom(x1 % 64);
        std::fill(bits + first + 1, bits + last, quint64(0));
        bits[last] &= ~bitsTo(x2 % 64);
    }
}

int PixelRegion::nextSet(const quint64 *bits, int x) const
{
    if (x >= columns)
        return columns;
    int w = x / 64;
    quint64 word = bits[w] & bitsFrom(x % 64);
    while (!word) {
        if (++w == wordsPerRow)
            return columns;
        word = bits[w];
    }
    return std::min(columns, w * 64 + __builtin_ctzll(word));
}

int PixelRegion::nextClear(const quint64 *bits, int x) const
{
    if (x >= columns)
        return columns;
    int w = x / 64;
    quint64 word = ~bits[w] & bitsFrom(x % 64);
    while (!word) {
        if (++w == wordsPerRow)
            return columns;
        // In a row 70 wide the clear bits past the width end a full run at 70; in one 128 wide the
        // words run out first.
        word = ~bits[w];
    }
    return std::min(columns, w * 64 + __builtin_ctzll(word));
}

int PixelRegion::previousClear(const quint64 *bits, int x)
{
    int w = x / 64;
    quint64 word = ~bits[w] & bitsTo(x % 64);
    while (!word) {
        if (--w < 0)
            return -1;
        word = ~bits[w];
    }
    return w * 64 + 63 - __builtin_clzll(word);
}

PixelRegion PixelRegion::grown(int radius) const
{
    if (box.isNull())
        return PixelRegion();
    PixelRegion result(columns, rows);
    const QRect grownBox =
        box.adjusted(-radius, -radius, radius, radius) & QRect(0, 0, columns, rows);
    // Across first: each row of the region widened by radius on both sides, in one row.
    LargePages::Array<quint64> across(static_cast<quint64 *>(
        LargePages::allocate(size_t(wordsPerRow) * size_t(box.height()) * sizeof(quint64))));
    if (!across)
        throw std::bad_alloc();
    const int firstWord = grownBox.left() / 64;
    const int lastWord = grownBox.right() / 64;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const quint64 *bits = row(y);
        quint64 *to = across.get() + size_t(y - box.top()) * size_t(wordsPerRow);
        for (int w = firstWord; w <= lastWord; ++w) {
            const quint64 previous = w > 0 ? bits[w - 1] : 0;
            const quint64 next = w + 1 < wordsPerRow ? bits[w + 1] : 0;
            quint64 word = bits[w];
            // Bits cross word borders through the neighbours: with radius 2, column 63 reaches
            // columns 64 and 65 as previous >> 63 and previous >> 62. A radius of at most 63 keeps
            // each shift below 64, beyond which it is undefined.
            for (int s = 1; s <= radius; ++s)
                word |= bits[w] << s | previous >> (64 - s) | bits[w] >> s | next << (64 - s);
            to[w] = word;
        }
        // The shifts may have set bits past the width, which must stay clear. A width that is a
        // multiple of 64 has none, and bitsTo(-1) would shift by 64.
        if (lastWord == wordsPerRow - 1 && columns % 64)
            to[lastWord] &= bitsTo(columns % 64 - 1);
    }
    // Then down: a row takes the widened rows within radius of it.
    for (int y = grownBox.top(); y <= grownBox.bottom(); ++y) {
        quint64 *bits = result.row(y);
        // The buffer holds only the rows of box, so the source rows are cut to it.
        const int from = std::max(y - radius, box.top());
        const int to = std::min(y + radius, box.bottom());
        for (int source = from; source <= to; ++source) {
            const quint64 *widened =
                across.get() + size_t(source - box.top()) * size_t(wordsPerRow);
            for (int w = firstWord; w <= lastWord; ++w)
                bits[w] |= widened[w];
        }
    }
    // The bits were written without addRun, so the bounds are set here.
    result.box = grownBox;
    return result;
}
