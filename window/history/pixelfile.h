#ifndef PIXELFILE_H
#define PIXELFILE_H

#include "history/pixelchanges.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class PendingPixels;
class PixelWriter;

// A rectangle of layer or image pixels kept on disk in a temporary file, which is removed together
// with the object. Few distinct words (a layer's) are stored as runs of indices into a table of
// them (LayerRuns), more as a PNG of 32-bit pixels; either way every word comes back unchanged. A file may also hold
// one side of PixelChanges. A file that cannot be created or written holds nothing, and pasting
// it back then fails without touching the target.
class PixelFile {
public:
    // Writes pixels into a new temporary file; a null image stores nothing and creates no file.
    explicit PixelFile(const QImage &pixels, PixelWriter *writer = nullptr);
    // Stores the pixels of source inside r (nothing for an empty r). With a writer, a large
    // rectangle is encoded on its worker while the caller goes on; the file exists at once, and
    // source is held until it is written.
    PixelFile(const QImage &source, const QRect &r, PixelWriter *writer = nullptr);
    // Stores one side of changes (nothing for an empty rectangle), the same way.
    PixelFile(std::shared_ptr<PixelChanges> changes, PixelChanges::Side side,
              PixelWriter *writer = nullptr);
    ~PixelFile();

    // Copies the stored words unchanged into target with their top-left corner at r's; false
    // (and target untouched) when the file cannot be read back as an image of r's size. Waits
    // for this file's own pending write, and only for that; pixels not yet written are pasted
    // from memory.
    bool pasteInto(QImage &target, const QRect &r);

    QString fileName() const;

private:
    void hand(PixelWriter *writer, qint64 pixels);
    std::shared_ptr<PendingPixels> pending;
    // Holds a side of PixelChanges rather than a rectangle of pixels.
    bool changes = false;
};

#endif
