#ifndef PROCESSMEMORY_H
#define PROCESSMEMORY_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// What the benchmarks read about their own process from /proc.
namespace ProcessMemory {

// A figure of /proc/self/status, given there in kB ("VmHWM:" the peak resident memory since the
// last resetPeak(), "VmRSS:" the current one), in bytes; -1 when it cannot be read.
inline qint64 statusBytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

inline double statusMegabytes(const QByteArray &key)
{
    return statusBytes(key) / (1024.0 * 1024.0);
}

// Starts a new peak of the resident memory.
inline void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The paths of the files this process holds open in the temporary folder. The undo history's
// files may have no name in the folder, so they are found among the open file descriptors.
inline QStringList openTemporaryFiles()
{
    const QString folder = QDir::tempPath() + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    QStringList paths;
    for (const QString &fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = fds.filePath(fd);
        if (QFile::symLinkTarget(path).startsWith(folder))
            paths.append(path);
    }
    return paths;
}

} // namespace ProcessMemory

#endif
