// The live tick rate of calmoth (the area law's window at its start speed) at the speed bar's fastest setting, on whatever platform
// Qt is given: run on an X display it shows what presenting the pictures costs. Starts the
// run (again whenever it stops) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 calmoth_live_tick_rate

#include "common/livebench/program_window_run.h"
#include "twobody/calmoth/ui/area_law_program.h"

int main(int argc, char* argv[]) {
    return tessmoor::measureProgramWindow<calmoth::AreaLawProgram>(argc, argv, "calmoth", [](auto& program) {
        return tessmoor::kitWindowRun(program.window(), [](auto& window) { window.ToggleRun(); });
    });
}
