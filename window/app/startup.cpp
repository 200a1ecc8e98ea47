/*
 * Prepares resources, translations and the style sheet. registerResources() comes before anything
 * that reads a ":/" path, which both the default catalogue folder and the style sheet do.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

// Resources of a static library must be registered by name, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}

void Startup::registerResources()
{
    initResources();
}

QString Startup::configuredLocale()
{
    QSettings settings;
    // The same value that the main window stores as "Locale" within the group "Settings".
    return settings.value(QStringLiteral("Settings/Locale"), QLocale::system().name()).toString();
}

bool Startup::loadTranslation(QTranslator &translator, const QString &localeName,
                              const QString &folder)
{
    return translator.load(QStringLiteral("vantify_") + localeName, folder);
}

QString Startup::qtTranslationsFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool Startup::loadQtTranslation(QTranslator &translator, const QString &localeName,
                                const QString &folder)
{
    const QString prefix = QStringLiteral("qtbase_");
    // QTranslator's fallback only shortens a name, so it never gets from "zh" to "zh_CN"; the
    // second attempt supplies the longer name through QLocale.
    return translator.load(prefix + localeName, folder) ||
           translator.load(prefix + QLocale(localeName).name(), folder);
}

void Startup::installTranslations(QTranslator &program, QTranslator &qt, const QString &localeName)
{
    if (!loadTranslation(program, localeName))
        return;
    // Qt searches the translator installed last first, so its own catalogue is asked before the
    // program's.
    QCoreApplication::installTranslator(&program);
    if (loadQtTranslation(qt, localeName))
        QCoreApplication::installTranslator(&qt);
}

QString Startup::styleSheet()
{
    QFile file(QStringLiteral(":/style.css"));
    file.open(QIODevice::ReadOnly);
    // If the file could not be opened, this is empty and so is the style sheet returned.
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}
