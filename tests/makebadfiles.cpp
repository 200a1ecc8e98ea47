// Writes the bad image files into a folder, for the tests that give them to the real program.
#include "badfiles.h"
#include "exiffixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: makebadfiles FOLDER");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QVector<BadFiles::File> files = BadFiles::all();
    files << BadFiles::oversized();
    for (const BadFiles::File &file : qAsConst(files)) {
        if (!ExifFixture::writeFile(folder.filePath(file.name), file.bytes)) {
            qCritical("cannot write %s", qPrintable(folder.filePath(file.name)));
            return 1;
        }
    }
    // A named pipe that nobody writes into: opening it to read would wait for ever.
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pipe.jpg")));
    if (mkfifo(pipe.constData(), 0600) != 0 && errno != EEXIST) {
        qCritical("cannot make the pipe %s", pipe.constData());
        return 1;
    }
    return 0;
}
