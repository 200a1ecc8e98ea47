/*
 * Builds the file dialogs' filter strings and the list of savable extensions from one fixed table,
 * cut down on each call to what the installed Qt plugins report. Opening checks each extension on
 * its own and adds whatever else Qt reads to the combined filter. Saving goes through
 * savedFormats() throughout, so the filters, the lookup by suffix and the extension list agree in
 * content and order.
 */
#include "files/imageformats.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSet>

namespace {

struct KnownFormat {
    const char *name;
    // Lower case without a dot, to match what names() returns. The list must not be empty:
    // savedFormats() takes its first entry unchecked.
    QStringList extensions; // as Qt names the format too
    bool saved;             // offered by Save As
};

const QList<KnownFormat> &knownFormats()
{
    static const QList<KnownFormat> formats = {
        {"JPEG images", {"jpg", "jpeg"}, true}, {"BMP images", {"bmp"}, true},
        {"PNG images", {"png"}, true},          {"TIFF images", {"tif", "tiff"}, true},
        {"WebP images", {"webp"}, true},        {"HEIC/HEIF images", {"heic", "heif"}, false},
        {"AVIF images", {"avif"}, false},       {"JPEG XL images", {"jxl"}, false},
        {"GIF images", {"gif"}, false},
    };
    return formats;
}

QSet<QString> names(const QList<QByteArray> &formats)
{
    QSet<QString> set;
    for (const QByteArray &format : formats)
        set.insert(QString::fromLatin1(format).toLower());
    return set;
}

QString filter(const QString &name, const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // Both strings go into one arg() call, so a percent sign in the name is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

// The extensions of a known format that Qt handles, in the table's order.
QStringList supported(const KnownFormat &format, const QSet<QString> &handled)
{
    QStringList extensions;
    for (const QString &extension : format.extensions) {
        if (handled.contains(extension))
            extensions << extension;
    }
    return extensions;
}

// The formats offered by Save As that Qt writes (both or neither of a format's names).
QList<KnownFormat> savedFormats()
{
    const QSet<QString> handled = names(QImageWriter::supportedImageFormats());
    QList<KnownFormat> formats;
    for (const KnownFormat &format : knownFormats()) {
        // The first extension decides for the whole format: if Qt writes "tif", "tiff" is offered
        // too.
        if (format.saved && handled.contains(format.extensions.first()))
            formats << format;
    }
    return formats;
}

} // namespace

QStringList ImageFormats::openFilters()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QSet<QString> handled = names(readable);
    QStringList every;
    QStringList filters;
    for (const KnownFormat &format : knownFormats()) {
        const QStringList extensions = supported(format, handled);
        // Without this, a format Qt cannot read would show as a filter with empty brackets.
        if (extensions.isEmpty())
            continue;
        every << extensions;
        filters << filter(QString::fromLatin1(format.name), extensions);
    }
    // Formats of other plugins (camera raw files, editors' own formats ...) open too.
    for (const QByteArray &format : readable) {
        const QString extension = QString::fromLatin1(format).toLower();
        // Qt's list names the known formats again, so only extensions not yet collected are added.
        if (!every.contains(extension))
            every << extension;
    }
    // Comes last because the combined list is complete only after both loops.
    filters.prepend(filter(QStringLiteral("All images"), every));
    return filters;
}

QStringList ImageFormats::saveFilters()
{
    QStringList filters;
    for (const KnownFormat &format : savedFormats())
        filters << filter(QString::fromLatin1(format.name), format.extensions);
    return filters;
}

QString ImageFormats::saveFilterFor(const QString &suffix)
{
    for (const KnownFormat &format : savedFormats()) {
        // The suffix has no dot: "JPG" matches, ".jpg" does not. The result equals an entry of
        // saveFilters(), being built from the same parts.
        if (format.extensions.contains(suffix.toLower()))
            return filter(QString::fromLatin1(format.name), format.extensions);
    }
    return QString();
}

QStringList ImageFormats::saveExtensions()
{
    QStringList extensions;
    for (const KnownFormat &format : savedFormats())
        extensions << format.extensions;
    return extensions;
}
