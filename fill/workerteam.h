#ifndef WORKERTEAM_H
#define WORKERTEAM_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed team of threads that runs one job at a time: the calling thread is member 0 and the
// helper threads are the others. The team is started once per fill and the helpers sleep between
// jobs. A job takes its pieces of work one by one from a shared counter, so that any subset of
// the members completes it: a helper that the busy machine wakes late finds nothing left and is
// not waited for. A team of one member runs every job on the calling thread.
class WorkerTeam {
public:
    // Starts members - 1 helper threads; when the system refuses a thread, the team stays
    // smaller. Nothing the members run depends on the team's size.
    explicit WorkerTeam(int members);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam &) = delete;
    WorkerTeam &operator=(const WorkerTeam &) = delete;

    int size() const { return int(helpers.size()) + 1; }

    // Runs job(member) on the calling thread and on the helpers that join while it runs, and
    // returns when every call has returned. The job must take its work from a shared counter
    // and must not throw; whatever the members wrote is visible to the caller afterwards.
    void run(const std::function<void(int member)> &job);

    // Splits [0, count) into slices and runs job(begin, end) on them, spread over the team's
    // members, or in one piece on the calling thread without a team.
    static void forEachSlice(WorkerTeam *team, int count,
                             const std::function<void(int begin, int end)> &job);

private:
    void serve(int member);

    std::vector<std::thread> helpers;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(int)> *job = nullptr;
    unsigned generation = 0; // counts the jobs handed out; a helper joins each one once at most
    int joined = 0;          // helpers working on the current job
    bool quitting = false;
};

#endif // WORKERTEAM_H
