#ifndef BADFILES_H
#define BADFILES_H

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

// Damaged, misnamed and hostile image files, the same bytes for the loading tests and for the
// real program: each either loads as a picture of a known size or cannot be read at all.
class BadFiles {
public:
    struct File {
        QString name;
        QByteArray bytes;
        QSize loadedSize; // invalid: the file cannot be read
        QString description;
    };

    static QVector<File> all();

    // A real picture of 16000 x 16000 black pixels, within the size the program accepts: a
    // gigabyte once decoded, and as much again for each layer of the document. Whether it
    // loads depends on the memory the process may take.
    static File oversized();
};

#endif
