#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::Opened RegularFile::open(QFile &file)
{
    const QString name = file.fileName();
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return Opened::NotRegular;
    // Without O_NONBLOCK, opening a pipe waits for a writer; on a regular file it changes
    // nothing.
    const int descriptor = ::open(QFile::encodeName(name).constData(),
                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return Opened::CannotOpen;
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Opened::NotRegular;
    }
    // The file keeps its name, from which the image reader takes the format it tries first.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Opened::CannotOpen;
    }
    return Opened::Yes;
}

bool RegularFile::open(QFile &file, QString *error)
{
    const Opened opened = open(file);
    if (opened != Opened::Yes && error)
        *error = QString::fromLatin1(opened == Opened::NotRegular ? "not a regular file"
                                                                  : "File not found");
    return opened == Opened::Yes;
}
