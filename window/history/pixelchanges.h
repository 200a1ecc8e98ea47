#ifndef PIXELCHANGES_H
#define PIXELCHANGES_H

#include <QImage>
#include <QRect>
#include <QRgb>

#include <memory>
#include <mutex>
#include <vector>

class QIODevice;

// The words that differ between two 32-bit images inside one rectangle, with the places where
// they lie, so that either image can be turned into the other there by writing only those words.
// Each row of the rectangle has a list of spans (start from the rectangle's left and length);
// spans close to each other are joined, which takes in a few equal words, harmless to write. The
// words of each side are kept in reading order.
//
// A PNG of one side holds that side's words packed into rows as wide as the rectangle (the last
// row padded), 8-bit RGB when all of them are opaque and RGBA otherwise, stored without
// compression so that it reads back at the speed of a copy; the spans travel in a private chunk
// of the same PNG. Every word comes back exactly, alpha included.
//
// The two images are compared once, by whichever thread first needs the words (the history's
// worker, as a rule); until then both are held, shared. Every member below may be called from
// any thread.
class PixelChanges {
public:
    enum Side { Before, After };

    // Holds before and after (32-bit, the same size) to compare them inside r, which must lie
    // inside both. Neither may change until compare() has run: whoever writes into one of them
    // calls it first, which also lets go of both.
    PixelChanges(const QImage &before, const QImage &after, const QRect &r);
    ~PixelChanges();
    PixelChanges(const PixelChanges &) = delete;
    PixelChanges &operator=(const PixelChanges &) = delete;

    // Compares the images unless done already (waiting while another thread does it).
    void compare();
    // False when the images did not fit r or there was no memory for the words: nothing is
    // then stored, and both images are held instead (pasting then copies from them).
    bool isValid();
    const QRect &rect() const { return area; }

    // Writes side's words into target, the rectangle's top-left at r's (r has the rectangle's
    // size); false, with target untouched, when they do not fit it.
    bool pasteInto(QImage &target, const QRect &r, Side side);
    // Writes side's PNG into device.
    bool write(QIODevice *device, Side side);
    // Reads a PNG written by write() and pastes its words as pasteInto() does; false, with target
    // untouched, when device does not hold a whole one of r's size.
    static bool pasteFile(QIODevice *device, QImage &target, const QRect &r);

    struct FreeWords {
        void operator()(QRgb *block) const;
    };
    using Words = std::unique_ptr<QRgb[], FreeWords>;

private:
    void find(const QImage &before, const QImage &after, const QRect &r);

    QRect area;
    QImage images[2];
    std::once_flag compared;
    qint64 words = 0;
    bool valid = false;
    // For each row: the number of spans n, then n pairs of start and length.
    std::vector<qint32> spans;
    Words sides[2];
    bool opaque[2] = {true, true};
};

#endif
