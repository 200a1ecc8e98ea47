#include "workerteam.h"

#include <algorithm>
#include <atomic>
#include <system_error>

WorkerTeam::WorkerTeam(int members)
{
    for (int member = 1; member < members; ++member) {
        try {
            helpers.emplace_back(&WorkerTeam::serve, this, member);
        } catch (const std::system_error &) {
            break; // no more threads to be had: the team works with those it has
        } catch (const std::bad_alloc &) {
            break;
        }
    }
}

WorkerTeam::~WorkerTeam()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        quitting = true;
    }
    wake.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
}

void WorkerTeam::run(const std::function<void(int)> &job)
{
    if (helpers.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        this->job = &job;
        ++generation;
    }
    wake.notify_all();
    job(0);
    // The caller has run out of work, so all of it is taken: helpers that have not joined yet
    // stay out, and only those still busy with their last piece are waited for.
    std::unique_lock<std::mutex> lock(mutex);
    this->job = nullptr;
    done.wait(lock, [this] { return joined == 0; });
}

void WorkerTeam::serve(int member)
{
    unsigned served = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return quitting || (job && generation != served); });
        if (quitting)
            return;
        served = generation;
        const std::function<void(int)> *current = job;
        ++joined;
        lock.unlock();
        (*current)(member);
        lock.lock();
        if (--joined == 0)
            done.notify_one();
    }
}

void WorkerTeam::forEachSlice(WorkerTeam *team, int count, const std::function<void(int, int)> &job)
{
    if (!team || team->size() == 1 || count < 2) {
        job(0, count);
        return;
    }
    // Slices small enough that a member held up by the machine leaves its share to the others.
    const int slice = std::max(1, count / (team->size() * 8));
    std::atomic_int next(0);
    team->run([&](int) {
        for (int begin; (begin = next.fetch_add(slice, std::memory_order_relaxed)) < count;)
            job(begin, std::min(begin + slice, count));
    });
}
