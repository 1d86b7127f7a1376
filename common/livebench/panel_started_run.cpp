/*
 * Builds a LiveRunPlan from the program's controls, each found by its object name, and hands it to
 * measureLiveRun. start looks up Go and Restart once and keeps them in a shared ViewButtons.
 * keepRunning, called at every sample, then reuses them without searching again.
 */
#include "common/livebench/panel_started_run.h"

#include <QPushButton>
#include <QScrollBar>

#include <memory>

#include "common/livebench/live_run_meter.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

struct ViewButtons {
    QPushButton* go = nullptr;
    QPushButton* restart = nullptr;
};

}  // namespace

void measurePanelStartedRun(const char* what, std::function<std::int64_t()> ticks) {
    // Shared by the start and keepRunning lambdas; start fills it before the first sample calls
    // keepRunning.
    auto buttons = std::make_shared<ViewButtons>();
    LiveRunPlan plan;
    plan.what = what;
    plan.prepare = [] {
        QPushButton* ok = findShown<QPushButton>("Form_Settings", "Command_Ok");
        requireShown(ok, "the start-up panel");
        ok->click();
    };
    plan.start = [buttons] {
        QScrollBar* speed = findShown<QScrollBar>(nullptr, "Scroll_Speed");
        buttons->go = findShown<QPushButton>(nullptr, "Command_Go");
        buttons->restart = findShown<QPushButton>(nullptr, "Command_Restart");
        // speed is passed only when all three controls were found, so any one missing exits with
        // the same message.
        requireShown(speed && buttons->go && buttons->restart ? speed : nullptr, "the view window");
        setSpeedBarInterval(*speed, 1);
        buttons->go->click();
    };
    plan.ticks = std::move(ticks);
    plan.keepRunning = [buttons] {
        // A disabled Go means the run ended; Restart and then Go start it again.
        if (buttons->go->isEnabled()) return;
        buttons->restart->click();
        buttons->go->click();
    };
    measureLiveRun(std::move(plan));
}

}  // namespace tessmoor
