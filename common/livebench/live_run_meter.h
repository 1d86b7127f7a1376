#pragma once
// The live rate of a program's run, measured as the program runs on whatever display Qt is
// given (an X display shows what presenting the windows costs). After the program has shown its
// windows the plan starts the run at its fastest; the meter then samples it every 50 ms for the
// seconds given in RUN_SECONDS (20 by default) and prints the timer ticks a second, the CPU
// seconds a second the program used and its CPU microseconds a tick, the most paint events a
// second any one widget of the shown windows received, and the machine's load average at the
// start and at the end.

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace tessmoor {

struct LiveRunPlan {
    // What is measured, for the printed line.
    const char* what = "";
    // What a user does first, a second after the event loop starts (accepting a start-up panel).
    std::function<void()> prepare;
    // A second later: sets the run up at its fastest setting and starts it.
    std::function<void()> start;
    // The run's tick count; a drop to a smaller value is a count that started again from 0.
    std::function<std::int64_t()> ticks;
    // Called at every sample: starts the run again when it has ended.
    std::function<void()> keepRunning;
};

// Runs the plan, then quits the application when the
// seconds are over. Returns at once.
void measureLiveRun(LiveRunPlan plan);

// A child named `childName` of a shown top-level window (named `windowName`, any when null).
template <class T>
T* findShown(const char* windowName, const char* childName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || (windowName && top->objectName() != QLatin1String(windowName))) continue;
        if (T* child = top->findChild<T*>(QLatin1String(childName))) return child;
    }
    return nullptr;
}

// Exits the program with a message on stderr when `found` is null.
void requireShown(const void* found, const char* what);

}  // namespace tessmoor
