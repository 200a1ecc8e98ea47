#ifndef REGULARFILE_H
#define REGULARFILE_H

#include <QString>

class QFile;

// Opening a file for reading only when it is a regular file. A named pipe would block the
// reader until someone writes into it, a device may never end and a folder has no bytes: each
// is refused at once. The name is looked at before it is opened and the opened file once more,
// so that a file swapped for a pipe in between cannot block either.
class RegularFile {
public:
    enum class Opened { Yes, CannotOpen, NotRegular };

    // Opens the file (named by its fileName()) read-only.
    static Opened open(QFile &file);

    // Opens the file read-only; on failure, if error is given, sets a short reason: "File not
    // found" when it cannot be opened at all, as the image reader words it, or "not a regular
    // file".
    static bool open(QFile &file, QString *error);
};

#endif // REGULARFILE_H
