#ifndef INDEXEDIMAGE_H
#define INDEXEDIMAGE_H

#include <QImage>
#include <QRgb>
#include <QVector>

class PixelRegion;

// Builds an 8-bit image whose colour table holds every distinct 32-bit word put into it, alpha
// included, so that a PNG of it gives back each word exactly. A layer holds a handful of words
// and takes a quarter of the memory and far less time this way; more than 255 words do not fit.
class IndexedImage {
public:
    explicit IndexedImage(const QSize &size);

    // Sets n pixels of row y from x on to the given words; false once there are too many words,
    // after which nothing more is set.
    bool put(int x, int y, const QRgb *words, int n);
    // Sets n pixels of row y from x on to one word.
    bool fill(int x, int y, QRgb word, int n);
    // The finished image, or a null one when the words did not fit (or no memory was left).
    QImage take();

    // The words of source inside r (which lies inside it) as such an image, or a null one.
    static QImage capture(const QImage &source, const QRect &r);
    // The same, or a plain copy of the words where they do not fit; null for an empty r.
    static QImage captureOrCopy(const QImage &source, const QRect &r);
    // A copy of such an image of the rectangle r of a layer, with the pixels of region (in layer
    // coordinates, inside r) set to word: the rectangle after a tool painted the region in one
    // word, without reading the layer again. Null when indexed is no such image or its table has
    // no room for the word.
    static QImage withRegion(const QImage &indexed, const QRect &r, const PixelRegion &region,
                             QRgb word);

private:
    int indexOf(QRgb word);

    QImage image;
    QVector<QRgb> table;
    QRgb last = 0;
    int lastIndex = -1;
};

#endif
