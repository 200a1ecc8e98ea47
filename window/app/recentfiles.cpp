/*
 * Keeps a list of paths in the settings and mirrors it in a menu. Changes go through store(),
 * which writes the list and then rebuilds the whole menu from what files() reads back. Choosing an
 * entry only emits picked() with its path.
 */
#include "app/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

static const QString settingsKey = QStringLiteral("Settings/RecentFiles");

RecentFiles::RecentFiles(QMenu *menu)
    : QObject(menu)
    , menu(menu)
{
    rebuild();
}

QStringList RecentFiles::files() const
{
    // A stored list may be longer than MaxFiles, so it is cut on reading too; a missing one reads
    // as empty.
    return QSettings().value(settingsKey).toStringList().mid(0, MaxFiles);
}

void RecentFiles::add(const QString &path)
{
    QStringList list = files();
    // Removing the path first moves a known file to the top instead of listing it twice.
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, MaxFiles));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = files();
    list.removeAll(path);
    store(list);
}

void RecentFiles::store(const QStringList &list)
{
    QSettings().setValue(settingsKey, list);
    rebuild();
}

void RecentFiles::rebuild()
{
    menu->clear();
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        const QString &path = list.at(i);
        // "&1" ... "&9", then "1&0": a key for each entry; a file's own "&" is no key.
        QString number = QString::number(i + 1);
        number.insert(number.size() - 1, QLatin1Char('&'));
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = menu->addAction(number + QLatin1Char(' ') + name);
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setToolTip(action->statusTip());
        // The lambda holds its own copy of the path, since the list ends with this call.
        connect(action, &QAction::triggered, this, [this, path] { emit picked(path); });
    }
    if (!list.isEmpty()) {
        menu->addSeparator();
        connect(menu->addAction(tr("Clear List")), &QAction::triggered, this,
                [this] { store(QStringList()); });
    }
    menu->setEnabled(!list.isEmpty());
}
