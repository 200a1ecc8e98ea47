/*
 * Supplies the settings, translation and style sheet needed before the window is built.
 * registerResources() must run first, as the style sheet and the default translation folder are
 * resource paths.
 */
#include "app/startup.h"

#include <QFile>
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
    // The default constructor finds its store by the application's organization and name, so set
    // those beforehand.
    QSettings settings;
    return settings.value(QStringLiteral("Settings/Locale"), QLocale::system().name()).toString();
}

bool Startup::loadTranslation(QTranslator &translator, const QString &localeName,
                              const QString &folder)
{
    return translator.load(QStringLiteral("vantify_") + localeName, folder);
}

QString Startup::styleSheet()
{
    QFile file(QStringLiteral(":/style.css"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // Without a NUL byte qstrnlen() stops at the array's size and the whole file is used.
    return QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}
