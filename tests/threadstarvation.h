#ifndef THREADSTARVATION_H
#define THREADSTARVATION_H

// Makes the system refuse every new thread for as long as it lives, as it does when the address
// space is exhausted: each new thread asks for a stack larger than the address space the cap
// leaves. Processes started meanwhile inherit both, and their threads fail the same way. Needs
// the address-space cap, so it is not available in sanitizer builds.

#include "addressspacecap.h"

#include <QThreadPool>

#include <pthread.h>
#include <sys/resource.h>

class ThreadStarvation {
public:
    // Leaves headroom bytes of address space for everything but threads.
    explicit ThreadStarvation(qint64 headroom)
        : cap(AddressSpaceCap::above(headroom))
    {
        // The pool's idle threads would take work without being created anew.
        QThreadPool::globalInstance()->waitForDone();
        const size_t stack = size_t(AddressSpaceCap::inUse() + headroom) + (size_t(1) << 30);
        getrlimit(RLIMIT_STACK, &savedStack);
        rlimit large = savedStack;
        large.rlim_cur = rlim_t(stack);
        pthread_attr_t starving;
        pthread_getattr_default_np(&saved);
        pthread_attr_init(&starving);
        active = cap.isActive() && large.rlim_cur <= savedStack.rlim_max &&
                 setrlimit(RLIMIT_STACK, &large) == 0 &&
                 pthread_attr_setstacksize(&starving, stack) == 0 &&
                 pthread_setattr_default_np(&starving) == 0;
        pthread_attr_destroy(&starving);
    }
    ThreadStarvation(const ThreadStarvation &) = delete;
    ThreadStarvation &operator=(const ThreadStarvation &) = delete;
    ~ThreadStarvation()
    {
        pthread_setattr_default_np(&saved);
        pthread_attr_destroy(&saved);
        setrlimit(RLIMIT_STACK, &savedStack);
    }

    bool isActive() const { return active; }

private:
    AddressSpaceCap cap;
    pthread_attr_t saved;
    rlimit savedStack{};
    bool active = false;
};

#endif // THREADSTARVATION_H
