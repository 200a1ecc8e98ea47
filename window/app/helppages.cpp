/*
 * Builds the help pages as HTML and opens one in the desktop's browser. A request goes from
 * address(), which picks the site or the local copy, to openLink(), which for local copies first
 * lets writePages() store the html() of every name in the cache folder. html() puts a title, a
 * menu and the result of body() into a frame from the resources. The order of names() ties the
 * parts together, since html() matches its titles to it by position. No page is kept in memory, so
 * the texts follow the translators installed at the time of the call.
 */
#include "app/helppages.h"

#include "app/website.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Each of these strings is at once a file name, a link target in the menu and the value body()
// compares with. MainWindow::help() spells out the first one again, so a change here must be made
// there too.
const QString tutorials = QStringLiteral("tutorials.html");
const QString guideLines = QStringLiteral("vantify-how-to-use-guide-lines.html");
const QString donorArea = QStringLiteral("vantify-how-to-change-donor-area.html");
const QString support = QStringLiteral("support.html");

// The tool texts of the dock, which the catalogues translate already.
QString dockText(const char *text)
{
    // The lookup goes by context and exact source text: a text that differs from the dock's by one
    // character finds no translation and comes back as it was passed in.
    return QCoreApplication::translate("MainWindow", text);
}

QString paragraph(const QString &text)
{
    // Escaped here, so callers pass plain text; tags in it would be shown, not applied.
    return QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped());
}

QString heading(const QString &text)
{
    return QStringLiteral("<h2>%1</h2>\n").arg(text.toHtmlEscaped());
}

// Returns finished HTML that must not be escaped again. The two bracket keys give two kbd elements
// with a space between them. A standard key such as ZoomIn contributes only its first binding on
// the platform.
QString keys(std::initializer_list<QKeySequence> sequences)
{
    QStringList names;
    for (const QKeySequence &sequence : sequences)
        names << QStringLiteral("<kbd>%1</kbd>")
                     .arg(sequence.toString(QKeySequence::NativeText).toHtmlEscaped());
    return names.join(QLatin1Char(' '));
}

} // namespace

const QStringList &HelpPages::names()
{
    // A page added here also needs a title at the same index in html() and a branch in body();
    // without the branch it would get the support text.
    static const QStringList all = {tutorials, guideLines, donorArea, support};
    return all;
}

QString HelpPages::folder()
{
    // The cache location is made from the organisation and application names, so main() has to set
    // both before a page is opened.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/help");
}

QString HelpPages::address(const QString &name)
{
    if (!Website::address().isEmpty())
        return Website::address() + QLatin1Char('/') + name;
    // fromLocalFile() encodes characters such as "#" in the folder's path, which would otherwise
    // start a fragment when openLink() parses the text again.
    return QUrl::fromLocalFile(folder() + QLatin1Char('/') + name).toString();
}

bool HelpPages::openLink(const QString &address)
{
    // All the pages are written, not only the one asked for, because the menu of each links to the
    // others.
    if (Website::address().isEmpty() && !writePages())
        return false;
    // QUrl::toString() leaves spaces in a path readable; the tolerant mode accepts them when the
    // text is turned back into an address.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool HelpPages::writePages()
{
    // Written anew every time: the interface's language may have changed since.
    if (!QDir().mkpath(folder()))
        return false;
    // Stops at the first page that fails; those before it have already been replaced.
    for (const QString &name : names()) {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves the earlier page whole.
        QSaveFile file(folder() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(html(name).toUtf8()) < 0 ||
            !file.commit())
            return false;
    }
    return true;
}

QString HelpPages::html(const QString &name)
{
    // Also guards the title lookup below, where indexOf() would give -1 for an unknown name.
    if (!names().contains(name))
        return QString();
    QFile frame(QStringLiteral(":/help/page.html"));
    if (!frame.open(QIODevice::ReadOnly))
        return QString();
    // In the order of names(). The menu loop runs over names() and indexes this array, so it must
    // have at least as many entries.
    const QString titles[] = {tr("How to use Vantify"), tr("Guide lines"), tr("The donor area"),
                              tr("Support")};
    // The links are bare file names, which work because the pages lie side by side in one folder.
    QString menu;
    for (int i = 0; i < names().size(); ++i)
        menu +=
            QStringLiteral("<a href=\"%1\">%2</a>\n").arg(names().at(i), titles[i].toHtmlEscaped());
    // For the guide lines page indexOf() gives 1, hence "Guide lines".
    const QString title = titles[names().indexOf(name)].toHtmlEscaped();
    // One pass over the frame: a "%" in a text stays as it is.
    return QString::fromUtf8(frame.readAll()).arg(title, menu, body(name));
}

QString HelpPages::body(const QString &name)
{
    if (name == tutorials) {
        QString steps;
        for (const QString &step :
             {tr("Open a photo with File > Open, or drop it on the window."),
              tr("Mark the object with one of the tools on the left. Take a little of its "
                 "surroundings with it, its shadow too."),
              tr("Press Erase. Undo brings the object back if the result does not please you."),
              tr("Save the photo with File > Save, or under a new name with File > Save As.")})
            steps += QStringLiteral("<li>%1</li>\n").arg(step.toHtmlEscaped());
        QString tools;
        // The names are source texts that go through dockText() in the loop below, while the help
        // texts are translated here already.
        const struct {
            const char *name;
            char key;
            QString help;
        } toolTexts[] = {
            {"Marker", 'M', dockText("Select the unwanted object by simply painting over it.")},
            {"Lasso", 'L',
             dockText("The Lasso Tool is easy to use and understand.\nYou simply drag a freehand "
                      "selection around the object or area you want to select, similar to the "
                      "way you would outline something on a piece of paper with a pencil.")},
            {"Polygonal Lasso", 'P',
             dockText("Click the corners one after the other; a click on the first corner, in "
                      "its circle, closes the outline. Escape abandons it.")},
            {"Magic Wand", 'W',
             dockText("The Magic Wand tool automatically selects an area based on color values "
                      "and the tolerance setting.")},
            {"Guide Lines", 'G',
             dockText("The Guide Lines tool is for those complicated images where the object you "
                      "want to remove has two different kinds of background.")},
            {"Object", 'O',
             dockText("Drag a box around the object you want to remove: the object inside the box "
                      "is found and selected. It works best when the object stands out from what "
                      "surrounds it.")},
        };
        // Qt's key codes for letters equal the capital letters' character codes, so 'M' becomes
        // the M key; the table has to use capitals.
        for (const auto &tool : toolTexts)
            tools += QStringLiteral("<dt>%1 %2</dt><dd>%3</dd>\n")
                         .arg(dockText(tool.name).toHtmlEscaped(), keys({QKeySequence(tool.key)}),
                              tool.help.toHtmlEscaped());
        QString keyRows;
        // The keys field already holds HTML from keys(), so the loop below escapes only the
        // description. The keys are repeated by hand: Ctrl+0 and Ctrl+1, for example, must match
        // the shortcuts set in MainWindow::createActions().
        const struct {
            QString keys;
            QString what;
        } keyTexts[] = {
            {keys({QKeySequence(Qt::Key_BracketLeft), QKeySequence(Qt::Key_BracketRight)}),
             tr("A smaller or a larger marker")},
            {keys({QKeySequence(Qt::Key_V)}), tr("Hold it to see the photo as it was opened")},
            {keys({QKeySequence(Qt::Key_Space)}),
             tr("Hold it and drag to move the view; two fingers on a touchpad move it too")},
            {keys({QKeySequence::ZoomIn, QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_0),
                   QKeySequence(Qt::CTRL | Qt::Key_1)}),
             tr("Zoom in, zoom out, fit the photo into the window, show it at 100 %")},
            {keys({QKeySequence::Delete}), tr("Clear the selection")},
        };
        for (const auto &row : keyTexts)
            keyRows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                           .arg(row.keys, row.what.toHtmlEscaped());
        // Each arg() fills its own literal before the pieces are joined. The "100 %" in the key
        // table is therefore never searched for a place to fill.
        return paragraph(tr("Vantify removes unwanted objects from photos: you mark the object, "
                            "and Vantify fills its place from the pixels around it.")) +
               QStringLiteral("<ol>\n%1</ol>\n").arg(steps) + heading(tr("The tools")) +
               QStringLiteral("<dl>\n%1</dl>\n").arg(tools) + heading(tr("Keys")) +
               QStringLiteral("<table>\n%1</table>\n").arg(keyRows);
    }
    if (name == guideLines)
        return paragraph(dockText("The Guide Lines tool is for those complicated images where the "
                                  "object you want to remove has two different kinds of "
                                  "background.")) +
               paragraph(tr("Choose the guide lines and drag a line across the object along the "
                            "border between the two backgrounds, for instance where a wall meets "
                            "the sky behind a lamp post. Erase then continues each background on "
                            "its own side of the line.")) +
               paragraph(tr("Drag an end of a line to move it, click its middle to delete it. "
                            "Clear Lines removes them all; Erase uses them once and clears them."));
    if (name == donorArea)
        return paragraph(tr("The donor area is where Erase takes the new pixels from. Unless you "
                            "paint one, it is a box around each marked object, a third larger on "
                            "every side, shown as a light green tint.")) +
               paragraph(tr("To choose it yourself, press Donor below the tools and paint or "
                            "outline the area with any tool; press Mask to mark the object "
                            "again. Pixels of the mask are never taken.")) +
               paragraph(tr("An area close to the object and like its background gives the most "
                            "natural result. Preferences sets how strongly the area is tinted."));
    // What remains is the support page: html() has turned away names that are not in names().
    return paragraph(tr("Vantify is free software: you may use, study, share and change it under "
                        "the terms of the GNU General Public License, version 3 or (at your "
                        "option) any later version.")) +
           paragraph(tr("When something goes wrong, please tell those you got Vantify from. Say "
                        "which version you use (Help > About), what you did, what you expected "
                        "and what happened instead, and add the photo and its mask (Edit > Save "
                        "Mask) if you can share them.")) +
           paragraph(tr("The command-line program vantify-fill does the same fill without the "
                        "window, for many photos at once; vantify-fill --help describes it."));
}
