#ifndef IMAGEFORMATS_H
#define IMAGEFORMATS_H

#include <QString>
#include <QStringList>

// The image formats that the file dialogs offer and the command line accepts, each by the name
// and extensions users know it by ("JPEG images (*.jpg *.jpeg)"). Which ones Qt reads and writes
// depends on the image plugins installed, so the lists are made at run time.
class ImageFormats {
public:
    // The Open dialog's filters: first one with every image Qt reads, then each known format
    // that Qt reads (JPEG, PNG, TIFF, WebP, HEIC/HEIF, AVIF, JPEG XL ...) on its own.
    static QStringList openFilters();
    // The Save As dialog's filters: JPEG, BMP, PNG, TIFF and WebP, those that Qt writes.
    static QStringList saveFilters();
    // The save filter that has this extension (in any case), or an empty string.
    static QString saveFilterFor(const QString &suffix);
    // The extensions of saveFilters, in their order ("jpg", "jpeg", "bmp" ...).
    static QStringList saveExtensions();
};

#endif
