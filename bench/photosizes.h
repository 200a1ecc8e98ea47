#ifndef PHOTOSIZES_H
#define PHOTOSIZES_H

#include <QSize>
#include <QVector>

#include <cstring>

// The photo sizes of the canvas benchmarks and their flags on the command line: 24, 50 and 100
// megapixels (a phone's 108-megapixel photo is about the last).
namespace PhotoSizes {

struct Named {
    const char *flag;
    QSize size;
};

inline const Named all[] = {
    {"--24", QSize(6000, 4000)}, {"--50", QSize(8660, 5774)}, {"--100", QSize(12240, 8160)}};

// Whether the argument is a size flag; the size it names is added to chosen.
inline bool take(const char *argument, QVector<QSize> &chosen)
{
    for (const Named &named : all) {
        if (std::strcmp(argument, named.flag) == 0) {
            chosen.append(named.size);
            return true;
        }
    }
    return false;
}

// Every size when no flag chose any.
inline QVector<QSize> orAll(const QVector<QSize> &chosen)
{
    if (!chosen.isEmpty())
        return chosen;
    QVector<QSize> sizes;
    for (const Named &named : all)
        sizes.append(named.size);
    return sizes;
}

} // namespace PhotoSizes

#endif
