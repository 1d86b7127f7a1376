// The live tick rate of pellizo (the main window with its default flight) at the speed bar's fastest setting, on whatever platform
// Qt is given: run on an X display it shows what presenting the pictures costs. Starts the
// run (again whenever it stops) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 pellizo_live_tick_rate

#include "common/livebench/program_window_run.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"

int main(int argc, char* argv[]) {
    return tessmoor::measureProgramWindow<maneuvers::ManeuverProgram>(argc, argv, "pellizo", [](auto& program) {
        return tessmoor::kitWindowRun(program.window(), [](auto& window) { window.Go(); });
    });
}
