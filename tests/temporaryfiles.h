#ifndef TEMPORARYFILES_H
#define TEMPORARYFILES_H

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

// The files this process holds open in the temporary folder, as the history's unnamed files are,
// by their link targets (an unnamed file shows as "#inode (deleted)"), each with the path under
// /proc/self/fd that reaches it.
inline QHash<QString, QString> openTemporaryFiles()
{
    QHash<QString, QString> files;
    const QString folder = QDir::tempPath() + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = fds.filePath(fd);
        const QString target = QFile::symLinkTarget(path);
        if (target.startsWith(folder))
            files.insert(target, path);
    }
    return files;
}

#endif
