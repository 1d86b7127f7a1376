// The live tick rate of quessel as it starts (the heavy-star view with both magnified windows)
// at the speed bar's fastest setting, on whatever platform Qt is given: run on an X display it
// shows what presenting the pictures costs. Accepts the start-up panel, starts the run (and
// restarts it whenever the planet leaves, about every ten seconds at this speed), and prints
// what the live run meter measured. The X server's CPU is read from outside, from /proc. The
// seconds come from the environment: the command line is the program's own (an example's number).
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 quessel_live_tick_rate

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include "common/livebench/live_run_meter.h"
#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/quessel/ui/quessel_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::QuesselProgram program(ctx, threebody::QuesselViews());
    program.Main();

    const threebody::ThreeBodyState& s = program.sim().state();
    QPushButton* go = nullptr;
    QPushButton* restart = nullptr;
    tessmoor::LiveRunPlan plan;
    plan.what = "quessel";
    plan.prepare = [] {
        QPushButton* ok = tessmoor::findShown<QPushButton>("Form_Settings", "Command_Ok");
        tessmoor::requireShown(ok, "the start-up panel");
        ok->click();
    };
    plan.start = [&] {
        QScrollBar* speed = tessmoor::findShown<QScrollBar>(nullptr, "Scroll_Speed");
        go = tessmoor::findShown<QPushButton>(nullptr, "Command_Go");
        restart = tessmoor::findShown<QPushButton>(nullptr, "Command_Restart");
        tessmoor::requireShown(speed && go && restart ? speed : nullptr, "the view window");
        tessmoor::setSpeedBarInterval(*speed, 1);
        go->click();
    };
    // The tick count returns to 0 when the run restarts past its limit.
    plan.ticks = [&] { return static_cast<std::int64_t>(s.TickCount); };
    plan.keepRunning = [&] {
        if (go->isEnabled()) return;
        restart->click();
        go->click();
    };
    tessmoor::measureLiveRun(std::move(plan));
    return ctx.exec();
}
