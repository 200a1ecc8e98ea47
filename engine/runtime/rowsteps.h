#ifndef ROWSTEPS_H
#define ROWSTEPS_H

#include "runtime/workerteam.h"

#include <algorithm>
#include <atomic>

// Runs a job over the rows of a box on the team in steps of about StepPixels pixels per member,
// and looks at the cancel flag between steps, so that a pass over a large box at full resolution
// ends soon after Cancel. The steps change nothing but when the flag is seen.
class RowSteps {
public:
    static constexpr int StepPixels = 16384;

    // Calls job(top, bottom) for slices of the rows 0 to rows - 1 of a box width pixels wide;
    // false when cancel was set before the last step.
    template <class Job>
    static bool run(WorkerTeam *team, int rows, int width, const std::atomic_bool &cancel,
                    const Job &job)
    {
        const int members = team ? team->size() : 1;
        const int step = std::max(members, StepPixels * members / std::max(1, width));
        for (int top = 0; top < rows; top += step) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            const int bottom = std::min(rows, top + step);
            WorkerTeam::forEachSlice(team, bottom - top,
                                     [&](int from, int to) { job(top + from, top + to); });
        }
        return true;
    }
};

#endif // ROWSTEPS_H
