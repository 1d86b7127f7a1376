// The live tick rate of lindaro as it starts (its view of the star, the planet and the
// satellite) at the speed bar's fastest setting, on whatever platform Qt is given: run on an X
// display it shows what presenting the pictures costs. Accepts the start-up panel, starts the
// run (again whenever it ends) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 lindaro_live_tick_rate

#include "common/livebench/panel_started_run.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/model/three_body_sim.h"

int main(int argc, char* argv[]) {
    return tessmoor::measurePanelStartedProgram<threebody::LindaroProgram>(argc, argv, "lindaro",
                                                                           threebody::LindaroViewsFactory());
}
