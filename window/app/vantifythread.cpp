/*
 * Runs the fill on its own thread and passes the outcome back through an atomic.
 */
#include "app/vantifythread.h"

#include "app/mainwindow.h"
#include "fill/filldriver.h"

VantifyThread::VantifyThread(MainWindow *mainWindow)
    : mainWindow(mainWindow)
    , lastOutcome(FillOutcome::NothingToFill)
{
}

VantifyThread::~VantifyThread() = default;

FillOutcome VantifyThread::waitForOutcome()
{
    // Returns at once if the worker is not running, so this serves both after finished() and in
    // the middle of a fill.
    wait();
    return lastOutcome.load(std::memory_order_acquire);
}

void VantifyThread::run()
{
    lastOutcome.store(mainWindow->vantifyProc(), std::memory_order_release);
}
