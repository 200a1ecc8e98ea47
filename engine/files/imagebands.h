#ifndef IMAGEBANDS_H
#define IMAGEBANDS_H

#include <QImage>
#include <QSize>

// Whole-image operations done band by band on the calling thread. Qt's own conversions and
// smooth scaling of a large image hand its parts to Qt's global thread pool and wait for them;
// when the system refuses the pool a thread (memory nearly exhausted), that part never runs
// and the wait never ends, and the pool stays short of that thread for good. Bands small
// enough for Qt to convert on the calling thread avoid the pool altogether.
class ImageBands {
public:
    // The image in another format: the pixels, resolution, offset, texts and colour space that
    // QImage::convertToFormat gives, for every format but the indexed and monochrome ones
    // (whose palette is chosen over the whole image). A null image when there is no memory.
    static QImage converted(const QImage &image, QImage::Format format);

    // The image shrunk to size (at most its own in each direction) by averaging the pixels
    // that each new pixel covers, weighted by how much of them it covers, in premultiplied
    // ARGB32. A null image when there is no memory.
    static QImage shrunk(const QImage &image, QSize size);
};

#endif // IMAGEBANDS_H
