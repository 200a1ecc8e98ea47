#include "app/vantifythread.h"

#include "app/mainwindow.h"
#include "fill/filldriver.h"

VantifyThread::VantifyThread(MainWindow *mainWindow)
    : mainWindow(mainWindow)
    , lastOutcome(FillOutcome::NothingToFill)
{
}

VantifyThread::~VantifyThread() = default;

bool VantifyThread::begin()
{
    start(QThread::InheritPriority);
    // A thread that could not be created is neither running nor finished, and it never will be.
    if (isRunning() || isFinished())
        return true;
    lastOutcome.store(FillOutcome::OutOfMemory, std::memory_order_relaxed);
    return false;
}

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
