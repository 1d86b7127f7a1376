// The live tick rate of sarnith's simultaneous orbit-set window (Form_ARsim) with 50 orbits of
// axes 0.6 to 8 and eccentricity 0.3 at the speed bar's fastest setting, on whatever platform
// Qt is given: run on an X display it shows what presenting the picture and the time costs.
// Opens the window, accepts the 50 orbits as the input panel would, starts the run (again
// whenever it stops) and prints what the live run meter measured.
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 sarnith_live_tick_rate

#include "common/livebench/fastest_window_run.h"
#include "common/ui/app_context.h"
#include "common/ui/program_application.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/period_law_program.h"

int main(int argc, char* argv[]) {
    const auto app = tessmoor::openProgramApplication(argc, argv);
    tessmoor::QtAppContext ctx;
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main();
    program.showOrbitSet(thirdlaw::OrbitSetKind::ARsim);
    auto* window = dynamic_cast<thirdlaw::OrbitSetForm*>(program.orbitSetWindow(thirdlaw::OrbitSetKind::ARsim));
    tessmoor::requireShown(window, "Form_ARsim");

    constexpr int kOrbits = 50;
    const auto fiftyOrbits = [&] {
        thirdlaw::OrbitList list;
        for (int i = 0; i < kOrbits; ++i)
            list.Orbits.push_back(thirdlaw::PerihelionFromSemiAxis(0.6 + 7.4 * i / (kOrbits - 1), 0.3));
        window->orbitList() = list;
        window->acceptPanel();
    };
    tessmoor::measureFastestWindowRun("sarnith Form_ARsim, 50 orbits",
                                      {window, &window->timer(), fiftyOrbits, [window] { window->tick(); },
                                       [window] { window->go(); }, [window] { return window->isRunning(); }});
    return ctx.exec();
}
