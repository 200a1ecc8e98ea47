#ifndef WEBSITE_H
#define WEBSITE_H

#include <QString>

// The product web site that serves the tutorials and the support page. It is chosen when the
// program is built (cmake -DVANTIFY_WEBSITE=https://...); without one, the help pages that ship
// with the program stand in for the site's pages (HelpPages).
namespace Website {

// The site's address; empty when the build names none.
inline QString address()
{
    return QStringLiteral(VANTIFY_WEBSITE);
}

} // namespace Website

#endif
