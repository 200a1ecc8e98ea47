#ifndef GUITHREAD_H
#define GUITHREAD_H

#include "canvas/scribblearea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <functional>

// What the canvas benchmarks do on the GUI thread: mouse events aimed at image pixels, the
// thread's own processor time, and waiting for the history's worker.
namespace GuiThread {

inline void send(ScribbleArea &area, QEvent::Type type, const QPoint &imagePoint)
{
    const QPoint pos = area.mapToWidget(imagePoint);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, area.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
}

// Processor time of this thread in milliseconds, which the other programs on the machine do not
// inflate; the history's worker thread is not counted.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// With VANTIFY_PERF_CONTROL naming the control FIFO of a `perf record -D -1 --control`, the
// profile holds the timed work only ("enable\n" before it, "disable\n" after), not the making of
// the photos or the waits between figures.
inline void perfControl(const char *command)
{
    static FILE *const control = qEnvironmentVariableIsEmpty("VANTIFY_PERF_CONTROL")
                                     ? nullptr
                                     : std::fopen(qgetenv("VANTIFY_PERF_CONTROL").constData(), "w");
    if (control) {
        std::fputs(command, control);
        std::fflush(control);
    }
}

// Wall-clock and GUI-thread processor time of some work with the repaints it asks for.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

// Times work and the events it leaves behind (its repaints); only this is profiled.
inline Cost timed(const std::function<void()> &work)
{
    perfControl("enable\n");
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    work();
    QApplication::processEvents();
    const Cost cost{timer.nsecsElapsed() / 1e6, cpuMs() - cpu};
    perfControl("disable\n");
    return cost;
}

// Gives the history's worker time to write every pending file, so that the next figure does not
// pay for them.
inline void settle()
{
    QApplication::processEvents();
    QThread::msleep(2000);
    QApplication::processEvents();
}

} // namespace GuiThread

#endif
