// The live tick rate of varnok (the main window with its default launch) at the speed bar's fastest setting, on whatever platform
// Qt is given: run on an X display it shows what presenting the pictures costs. Starts the
// run (again whenever it stops) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 varnok_live_tick_rate

#include "common/livebench/program_window_run.h"
#include "ballistics/ui/varnok_program.h"

int main(int argc, char* argv[]) {
    return tessmoor::measureProgramWindow<ballistics::VarnokProgram>(argc, argv, "varnok", [](auto& program) {
        return tessmoor::kitWindowRun(program.window(), [](auto& window) { window.Go(); });
    });
}
