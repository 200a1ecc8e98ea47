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

// Loads the catalogue "vantify_<localeName>" from the folder with QTranslator's fallback
// (de_CH finds vantify_de); false when no catalogue matches, "en" included.
bool loadTranslation(QTranslator &translator, const QString &localeName,
                     const QString &folder = QStringLiteral(":/translations"));

// The style sheet's text, read as UTF-8 up to its first NUL byte.
QString styleSheet();

} // namespace Startup

#endif
