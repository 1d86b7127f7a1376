// The live tick rate of lindaro as it starts (its view of the star, the planet and the
// satellite) at the speed bar's fastest setting, on whatever platform Qt is given: run on an X
// display it shows what presenting the pictures costs. Accepts the start-up panel, starts the
// run (again whenever it ends) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 lindaro_live_tick_rate

#include <memory>

#include "common/livebench/panel_started_run.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/model/three_body_sim.h"

int main(int argc, char* argv[]) {
    using namespace threebody;
    return tessmoor::measurePanelStartedProgram<LindaroProgram>(argc, argv, "lindaro", [](ViewsHost& host) {
        return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()));
    });
}
