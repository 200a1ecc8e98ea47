#ifndef LAYERRUNS_H
#define LAYERRUNS_H

#include <QRect>

class QIODevice;
class QImage;

// A rectangle of a layer kept as the runs of its rows: the table of its words, then for each row
// the runs of one index (the index, then the length in 7-bit groups, low first), and a CRC-32 of
// all of it. A layer's rows are a few long runs, so the file is a few kilobytes even for a whole
// photo, and reading it back costs no more than writing the words, where a PNG of the same
// indices would inflate every pixel. Every word comes back exactly.
class LayerRuns {
public:
    // Writes an 8-bit image with a table of words (an IndexedImage) into device.
    static bool write(QIODevice *device, const QImage &indexed);
    // Whether device, read from where it stands, starts with such a file; nothing is consumed.
    static bool holdsRuns(QIODevice *device);
    // Reads a file written by write() and writes its words into target (32-bit), the stored
    // rectangle's top-left at r's and never outside target; false, with target untouched, when
    // device does not hold a whole, undamaged one of r's size.
    static bool pasteFile(QIODevice *device, QImage &target, const QRect &r);
};

#endif
