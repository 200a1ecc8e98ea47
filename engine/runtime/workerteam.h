#ifndef WORKERTEAM_H
#define WORKERTEAM_H

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class TeamOccupancy;

// A fixed team of threads that runs one job at a time: the calling thread is member 0 and the
// helper threads are the others. The team is started once per fill and the helpers sleep between
// jobs. A job takes its pieces of work one by one from a shared counter, so that any subset of
// the members completes it: a helper that the busy machine wakes late finds nothing left and is
// not waited for. A team of one member runs every job on the calling thread. Handing out a job
// allocates nothing.
class WorkerTeam {
public:
    // Starts members - 1 helper threads; when the system refuses a thread, the team stays
    // smaller. Nothing the members run depends on the team's size. With an occupancy, the team
    // records in it how many members are busy, from now until it ends.
    explicit WorkerTeam(int members, TeamOccupancy *occupancy = nullptr);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam &) = delete;
    WorkerTeam &operator=(const WorkerTeam &) = delete;

    int size() const { return int(helpers.size()) + 1; }

    // Runs job(member) on the calling thread and on the helpers that join while it runs, and
    // returns when every call has returned. The job must take its work from a shared counter
    // and must not throw; whatever the members wrote is visible to the caller afterwards.
    template <class Job> void run(Job &job)
    {
        runJob([](void *context, int member) { (*static_cast<Job *>(context))(member); }, &job);
    }

    // Splits [0, count) into slices and runs job(begin, end) on them, spread over the team's
    // members, or in one piece on the calling thread without a team.
    template <class Job> static void forEachSlice(WorkerTeam *team, int count, const Job &job)
    {
        if (!team || team->size() == 1 || count < 2) {
            job(0, count);
            return;
        }
        // Slices small enough that a member held up by the machine leaves its share to others.
        const int slice = std::max(1, count / (team->size() * 8));
        std::atomic_int next(0);
        auto take = [&](int) {
            for (int begin; (begin = next.fetch_add(slice, std::memory_order_relaxed)) < count;)
                job(begin, std::min(begin + slice, count));
        };
        team->run(take);
    }

private:
    using Call = void (*)(void *context, int member);

    void runJob(Call call, void *context);
    void serve(int member);
    // Under the lock: the number of busy members changed by delta.
    void busyChange(int delta);

    std::vector<std::thread> helpers;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    Call call = nullptr; // the job handed out, or none
    void *context = nullptr;
    unsigned generation = 0; // counts the jobs handed out; a helper joins each one once at most
    int joined = 0;          // helpers working on the current job
    bool quitting = false;
    TeamOccupancy *occupancy;
    int busy = 1; // members running a job or, the calling thread, its own work
};

#endif // WORKERTEAM_H
