#ifndef WEBSITE_H
#define WEBSITE_H

#include <QString>

// The product web site that serves the tutorials and the support page.
namespace Website {

inline QString address()
{
    return QStringLiteral("https://vantify.example.org");
}

// The address of one page of the site; path starts with "/".
inline QString page(const QString &path)
{
    return address() + path;
}

} // namespace Website

#endif
