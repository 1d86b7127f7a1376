#pragma once
// A live run plan for a program that starts with its settings panel in front of its view windows:
// a second after the event loop starts the panel's OK is pressed, a second later the speed bar of
// the shown view window goes to its fastest and Go is pressed; whenever the run has ended (Go
// disabled) Restart and Go are pressed again. Everything is found by the controls' names.

#include <cstdint>
#include <functional>
#include <utility>

#include "common/ui/app_context.h"
#include "common/ui/program_application.h"

namespace tessmoor {

// Measures the run (measureLiveRun) under the name `what`; `ticks` is the run's tick count,
// which starts again from 0 at a restart.
void measurePanelStartedRun(const char* what, std::function<std::int64_t()> ticks);

// The whole main() of such a tool: the program, made of the context and `args`, starts as its
// own main() starts it; the ticks counted are its simulation's tick count.
template <class Program, class... Args>
int measurePanelStartedProgram(int argc, char* argv[], const char* what, Args&&... args) {
    const auto app = openProgramApplication(argc, argv);
    QtAppContext ctx;
    Program program(ctx, std::forward<Args>(args)...);
    program.Main();
    const auto& state = program.sim().state();
    measurePanelStartedRun(what, [&state] { return static_cast<std::int64_t>(state.TickCount); });
    return ctx.exec();
}

}  // namespace tessmoor
