#ifndef HELPPAGES_H
#define HELPPAGES_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The help pages that ship with the program: how to use it, the guide lines, the donor area and
// support. Each is the page frame of the resources (":/help/page.html") filled with texts in the
// interface's language, as far as the catalogues have them. A browser cannot read the program's
// resources, so the pages are written to the user's cache folder when one is opened. With a
// product web site (Website::address()) the links go to its pages instead.
class HelpPages {
    Q_DECLARE_TR_FUNCTIONS(HelpPages)

public:
    // The pages' file names, which are also the site's page paths after its "/".
    static const QStringList &names();

    // Where a help link points for the page: the site's page, or the shipped one.
    static QString address(const QString &name);
    // Opens a link in the desktop's browser, the shipped pages written first; false when they
    // cannot be written or no browser takes the link.
    static bool openLink(const QString &address);
    static bool open(const QString &name) { return openLink(address(name)); }

    // A page as it is written, in the interface's language; empty for a name that is none.
    static QString html(const QString &name);
    // The folder the shipped pages are written to.
    static QString folder();

private:
    static bool writePages();
    static QString body(const QString &name);
};

#endif
