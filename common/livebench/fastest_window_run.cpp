/*
 * Turns a FastestWindowRun into a LiveRunPlan for measureLiveRun: the run moves into shared
 * ownership so the start and keep-running closures both reach it, and a shared counter, raised on
 * every timer tick, is what the plan reports as its tick count.
 */
#include "common/livebench/fastest_window_run.h"

#include <QScrollBar>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "common/ui/window_kit.h"

namespace tessmoor {

void measureFastestWindowRun(const char* what, FastestWindowRun run) {
    LiveRunPlan plan;
    plan.what = what;
    auto shared = std::make_shared<FastestWindowRun>(std::move(run));
    auto ticks = std::make_shared<std::int64_t>(0);
    plan.start = [shared, ticks] {
        if (shared->setUp) shared->setUp();
        QScrollBar* speed = shared->window->findChild<QScrollBar*>(QStringLiteral("Scroll_Speed"));
        requireShown(speed, "the speed bar");
        setSpeedBarInterval(*speed, 1);
        // The window's tick when one is given, else the timer's present work, taken before setWork
        // replaces it, so the counting wrapper still runs the original work.
        std::function<void()> work = shared->tick ? shared->tick : shared->timer->work();
        shared->timer->setWork([work = std::move(work), ticks] {
            ++*ticks;
            work();
        });
        shared->go();
    };
    plan.ticks = [ticks] { return *ticks; };
    plan.keepRunning = [shared] {
        if (!shared->running()) shared->go();
    };
    measureLiveRun(std::move(plan));
}

}  // namespace tessmoor
