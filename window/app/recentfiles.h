#ifndef RECENTFILES_H
#define RECENTFILES_H

#include <QObject>
#include <QStringList>

class QMenu;

// The photos opened or saved last, newest first, as a menu. The list lives in the settings
// ("Settings/RecentFiles"), so every window and the next start show the same one.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxFiles = 10;

    // Fills menu (which becomes the parent) from the settings.
    explicit RecentFiles(QMenu *menu);

    QStringList files() const;
    // Puts path first, once, and drops what falls beyond MaxFiles.
    void add(const QString &path);
    void remove(const QString &path);

signals:
    // An entry was chosen; whether its file still exists is for the receiver to find out.
    void picked(const QString &path);

private:
    void store(const QStringList &files);
    void rebuild();

    QMenu *menu;
};

#endif
