#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

class QTranslator;

// What the program does before its window exists: resources, translation and style sheet.
namespace Startup {

// Registers the resources compiled into the program (style sheet, pictures, translations).
void registerResources();

// The interface language chosen in the settings; the system locale's name when none is stored.
QString configuredLocale();

// Where Qt keeps its own translation catalogues.
QString qtTranslationsFolder();

// Loads the catalogue "vantify_<localeName>" from the folder with QTranslator's fallback
// (de_CH finds vantify_de); false when no catalogue matches, "en" included.
bool loadTranslation(QTranslator &translator, const QString &localeName,
                     const QString &folder = QStringLiteral(":/translations"));

// Qt's own catalogue (the texts of file dialogs, standard buttons and context menus) for the
// same language, "qtbase_<localeName>" from the folder with the same fallback; Qt names some
// languages by their country too, so the name of the language's main country is tried last
// ("zh" finds qtbase_zh_CN). False when Qt has no catalogue for the language.
bool loadQtTranslation(QTranslator &translator, const QString &localeName,
                       const QString &folder = qtTranslationsFolder());

// Installs the program's catalogue for the language and Qt's beside it. Without the program's
// catalogue neither is installed: an English interface keeps Qt's texts in English too. The
// translators must outlive their use.
void installTranslations(QTranslator &program, QTranslator &qt, const QString &localeName);

// The style sheet's text, read as UTF-8 up to its first NUL byte.
QString styleSheet();

} // namespace Startup

#endif
