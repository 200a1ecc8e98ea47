#ifndef UNWRITABLETEMP_H
#define UNWRITABLETEMP_H

#include <QByteArray>
#include <QtGlobal>

// While it lives, the temporary folder is somewhere nothing can be created; the folder before is
// back however the test ends.
class UnwritableTemp {
public:
    UnwritableTemp()
        : saved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", "/proc");
    }
    ~UnwritableTemp() { qputenv("TMPDIR", saved); }
    UnwritableTemp(const UnwritableTemp &) = delete;
    UnwritableTemp &operator=(const UnwritableTemp &) = delete;

private:
    QByteArray saved;
};

#endif // UNWRITABLETEMP_H
