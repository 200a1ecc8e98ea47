#ifndef VANTIFYTHREAD_H
#define VANTIFYTHREAD_H

#include <QThread>

#include <atomic>

class MainWindow;
enum class FillOutcome;

// The worker thread of the fill: runs the main window's vantifyProc() and keeps what it did, so
// that the GUI thread records exactly what the worker decided.
class VantifyThread : public QThread {
    Q_OBJECT

public:
    explicit VantifyThread(MainWindow *mainWindow);
    ~VantifyThread() override;

    // Starts the worker. When the system refuses a thread, returns false and the run counts as
    // one that found no memory.
    bool begin();

    // Waits until the worker has ended and returns what its last run did. Everything the run
    // wrote, and every member of the main window it read, is ordered before the return.
    FillOutcome waitForOutcome();

protected:
    void run() override;

private:
    MainWindow *mainWindow;
    // Stored with release by the worker and loaded with acquire by the GUI thread, which orders
    // the worker's writes to its result before the GUI thread's reads of it.
    std::atomic<FillOutcome> lastOutcome;
};

#endif
