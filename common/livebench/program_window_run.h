#pragma once
// The whole main() of a live timing tool for a program with one run window: the program starts
// as its own main() starts it, then the run window that `describe` names is measured at the
// speed bar's fastest setting (measureFastestWindowRun). A tool is then only what differs from
// program to program: which window runs, and its tick, Go and running flag.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 <program>_live_tick_rate

#include "common/livebench/fastest_window_run.h"
#include "common/ui/app_context.h"
#include "common/ui/program_application.h"

namespace tessmoor {

// `describe(program)` gives the run of the started program's window.
template <class Program, class Describe>
int measureProgramWindow(int argc, char* argv[], const char* what, Describe describe) {
    const auto app = openProgramApplication(argc, argv);
    QtAppContext ctx;
    Program program(ctx);
    program.Main();
    FastestWindowRun run = describe(program);
    requireShown(run.window && run.window->isVisible() ? run.window : nullptr, what);
    measureFastestWindowRun(what, std::move(run));
    return ctx.exec();
}

// The run of a window of the kit, its timer's own work counted: kit() and running(); `go` is the
// window's own Go.
template <class Window, class Go>
FastestWindowRun kitWindowRun(Window& window, Go go) {
    return {&window, &window.kit().timer(), {}, {}, [&window, go] { go(window); },
            [&window] { return window.running(); }};
}

}  // namespace tessmoor
