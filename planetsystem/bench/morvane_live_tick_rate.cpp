// The live tick rate and CPU share of morvane's heliocentric window with nineteen planets on
// near-circular orbits 0.25 AU apart (small enough never to touch) at the speed bar's fastest
// setting, on whatever platform Qt is given: run on an X display it shows what presenting the
// picture and the counter costs. Starts the run (again whenever it stops) and prints what the
// live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 morvane_live_tick_rate

#include <memory>

#include "common/livebench/fastest_window_run.h"
#include "common/ui/app_context.h"
#include "common/ui/program_application.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/view_window.h"

int main(int argc, char* argv[]) {
    using namespace planetsystem;
    const auto app = tessmoor::openProgramApplication(argc, argv);
    tessmoor::QtAppContext ctx;
    MorvaneProgram program(ctx, [](MorvaneHost& host) { return std::make_unique<MorvanePanels>(host); });
    program.StartProgram();
    PlanetViewWindow* window = program.window(frame::Helio);
    tessmoor::requireShown(window && window->isVisible() ? window : nullptr, "the heliocentric window");

    const auto nineteenPlanets = [&] {
        PlanetarySim& s = program.sim();
        s.PlanetCount = 0;
        for (int i = 1; i <= kMaxPlanets; ++i) {
            s.PlanetInputs = {0.001, 0.03, 0.05, 0.6 + 0.25 * i, 37.0 * i, 1.0, -90};
            AddPlanet(s);
        }
        AssignPlanetColours(s);
        ResetSimulation(s);
        window->RestartRun();
        window->ScaleView();
        window->RedrawWindow();
    };
    tessmoor::measureFastestWindowRun("morvane, 19 planets",
                                      {window, &window->timer(), nineteenPlanets, [window] { window->SimulationTick(); },
                                       [window] { window->ToggleRun(); }, [window] { return window->running(); }});
    return ctx.exec();
}
