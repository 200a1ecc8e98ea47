#ifndef TEAMOCCUPANCY_H
#define TEAMOCCUPANCY_H

#include <chrono>

// How a team's work spread over its threads: the time during which fewer than two of its
// members were busy (the work that ran one thread at a time), and the time in all. A team keeps
// it up to date under its own lock; read it once the team is gone. The benchmark divides the
// first by the one-thread time of the same fill: the serial share that bounds the speed-up.
class TeamOccupancy {
public:
    using Clock = std::chrono::steady_clock;

    // A team of busy members starts (the calling thread: one).
    void start(int busy);
    // The number of busy members changed to busy.
    void change(int busy);
    // The team ends.
    void stop();

    double lowSeconds() const { return low.count(); }
    double allSeconds() const { return all.count(); }

private:
    Clock::time_point since;
    int members = 0;
    std::chrono::duration<double> low{0};
    std::chrono::duration<double> all{0};
};

#endif // TEAMOCCUPANCY_H
