#ifndef PIXELFILE_H
#define PIXELFILE_H

#include <QImage>
#include <QTemporaryFile>

// A rectangle of layer or image pixels kept on disk as a PNG in a temporary file, which is removed
// together with the object. A file that cannot be created or written holds nothing, and pasting it
// back then fails without touching the target.
class PixelFile {
public:
    // Writes pixels into a new temporary file; a null image stores nothing and creates no file.
    explicit PixelFile(const QImage &pixels);
    // Stores the pixels of source inside r (nothing for an empty r).
    PixelFile(const QImage &source, const QRect &r);

    // Copies the stored words unchanged into target with their top-left corner at r's; false
    // (and target untouched) when the file cannot be read back as an image of r's size.
    bool pasteInto(QImage &target, const QRect &r);

    QString fileName() const { return file.fileName(); }

private:
    QTemporaryFile file;
    bool stored = false;
};

#endif
