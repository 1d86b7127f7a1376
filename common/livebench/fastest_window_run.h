#pragma once
// A live run plan for a run window of the kit that the timing tool drives itself: the window's
// timer work, counted, so the plan's tick count is the number of ticks the timer ran. The work is
// the timer's own, or the window's tick in its place when one is given.

#include <functional>

#include "common/livebench/live_run_meter.h"

class QWidget;

namespace tessmoor {

class ViewTimer;

struct FastestWindowRun {
    // The window, which holds the speed bar "Scroll_Speed", and its timer.
    QWidget* window = nullptr;
    ViewTimer* timer = nullptr;
    // Sets the run up (its bodies, its pictures) before the speed bar goes to its fastest.
    std::function<void()> setUp;
    // The window's tick (none: the timer's own work), its Go and whether it runs.
    std::function<void()> tick;
    std::function<void()> go;
    std::function<bool()> running;
};

// Measures the run (measureLiveRun) under the name `what`: its start is setUp, the speed bar at
// 1 ms, the counted tick as the timer's work and Go; Go again whenever the run stopped.
void measureFastestWindowRun(const char* what, FastestWindowRun run);

}  // namespace tessmoor
