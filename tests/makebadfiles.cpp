// Writes the bad image files into a folder, for the tests that give them to the real program.
#include "badfiles.h"
#include "exiffixture.h"

#include <QCoreApplication>
#include <QDir>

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
    return 0;
}
