#include "runtime/workerteam.h"

#include "runtime/teamoccupancy.h"

#include <new>
#include <system_error>

WorkerTeam::WorkerTeam(int members, TeamOccupancy *occupancy)
    : occupancy(occupancy)
{
    if (occupancy)
        occupancy->start(busy);
    try {
        helpers.reserve(size_t(std::max(members - 1, 0)));
        for (int member = 1; member < members; ++member)
            helpers.emplace_back(&WorkerTeam::serve, this, member);
    } catch (const std::system_error &) {
        // no more threads to be had: the team works with those it has
    } catch (const std::bad_alloc &) {
    }
}

WorkerTeam::~WorkerTeam()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        quitting = true;
        if (occupancy)
            occupancy->stop();
    }
    wake.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
}

void WorkerTeam::runJob(Call call, void *context)
{
    if (helpers.empty()) {
        call(context, 0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        this->call = call;
        this->context = context;
        ++generation;
    }
    wake.notify_all();
    call(context, 0);
    // The caller has run out of work, so all of it is taken: helpers that have not joined yet
    // stay out, and only those still busy with their last piece are waited for.
    std::unique_lock<std::mutex> lock(mutex);
    this->call = nullptr;
    busyChange(-1);
    done.wait(lock, [this] { return joined == 0; });
    busyChange(1);
}

void WorkerTeam::serve(int member)
{
    unsigned served = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return quitting || (call && generation != served); });
        if (quitting)
            return;
        served = generation;
        const Call current = call;
        void *const currentContext = context;
        ++joined;
        busyChange(1);
        lock.unlock();
        current(currentContext, member);
        lock.lock();
        busyChange(-1);
        if (--joined == 0)
            done.notify_one();
    }
}

void WorkerTeam::busyChange(int delta)
{
    if (!occupancy)
        return;
    busy += delta;
    occupancy->change(busy);
}
