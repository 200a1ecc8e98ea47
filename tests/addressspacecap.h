#ifndef ADDRESSSPACECAP_H
#define ADDRESSSPACECAP_H

// Caps this process's address space (the soft RLIMIT_AS) for as long as it lives, so that large
// allocations fail as they would on a machine with little memory; processes started meanwhile
// inherit the cap. Sanitizer builds reserve terabytes of address space: tests that need a cap
// skip there (see isAvailable()).

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>

class AddressSpaceCap {
public:
    // A cap of the address space in use now plus headroom bytes, or of total bytes.
    static AddressSpaceCap above(qint64 headroom) { return AddressSpaceCap(inUse() + headroom); }
    static AddressSpaceCap atMost(qint64 total) { return AddressSpaceCap(total); }

    static constexpr bool isAvailable()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return false;
#else
        return true;
#endif
    }

    AddressSpaceCap(const AddressSpaceCap &) = delete;
    AddressSpaceCap &operator=(const AddressSpaceCap &) = delete;
    ~AddressSpaceCap()
    {
        if (active)
            setrlimit(RLIMIT_AS, &saved);
    }

    bool isActive() const
    {
        return active;
    }

    // The address space the process has mapped now (VmSize), in bytes.
    static qint64 inUse()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

private:
    explicit AddressSpaceCap(qint64 total)
    {
        getrlimit(RLIMIT_AS, &saved);
        rlimit cap = saved;
        cap.rlim_cur = qMin<rlim_t>(saved.rlim_max, rlim_t(total));
        active = isAvailable() && setrlimit(RLIMIT_AS, &cap) == 0;
    }

    rlimit saved{};
    bool active = false;
};

#endif // ADDRESSSPACECAP_H
