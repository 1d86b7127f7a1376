// The live tick rate of quessel as it starts (the heavy-star view with both magnified windows)
// at the speed bar's fastest setting, on whatever platform Qt is given: run on an X display it
// shows what presenting the pictures costs. Accepts the start-up panel, starts the run (and
// restarts it whenever the planet leaves, about every ten seconds at this speed), and prints
// what the live run meter measured. The X server's CPU is read from outside, from /proc. The
// seconds come from the environment: the command line is the program's own (an example's number).
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 quessel_live_tick_rate

#include "common/livebench/panel_started_run.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/quessel/ui/quessel_program.h"

int main(int argc, char* argv[]) {
    return tessmoor::measurePanelStartedProgram<threebody::QuesselProgram>(argc, argv, "quessel",
                                                                           threebody::QuesselViews());
}
