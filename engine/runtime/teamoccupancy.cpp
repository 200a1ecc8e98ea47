/*
 * Books the time between two changes under the busy count that held during it.
 */
#include "runtime/teamoccupancy.h"

void TeamOccupancy::start(int busy)
{
    since = Clock::now();
    members = busy;
}

void TeamOccupancy::change(int busy)
{
    const Clock::time_point now = Clock::now();
    if (members < 2)
        low += now - since;
    all += now - since;
    since = now;
    members = busy;
}

void TeamOccupancy::stop()
{
    // Books the last interval, still open until now.
    change(0);
}
