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
};

#endif
