// A resize and a minimise restart Form_CPseq with its orbit-set panel open: the panel stays open
// with what was typed into it, and the run is the list's, which only Add and Ok change, under the
// shared check of window events.

#include "common/testing/panel_window_event_checks.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"
#include "common/testing/least_size_checks.h"

namespace thirdlaw {
namespace {

class OrbitSetWindowEvents : public ::testing::TestWithParam<tessmoor::PanelWindowEventCheck> {
protected:
    tessmoor::PanelWindowEventWindow panelWindowEvents() {
        OrbitSetForm& w = *h.window;
        return {.ctx = &h.ctx,
                .window = &w,
                .panel = &w.panel(),
                // The panel open on the start speed, the run at its start.
                .prepare = [this] { h.action("Mnu_veloc").trigger(); },
                .typed = {{"a start speed past its range", QStringLiteral("Text_Velocity"), QStringLiteral("5")}},
                .runState = [&w] {
                    const OrbitSetRun& r = w.run();
                    return tessmoor::namedValues({{"running", w.isRunning()},
                                                  {"t", r.ElapsedTime},
                                                  {"orbits", r.List.count()},
                                                  {"orbit", r.List.CurrentOrbit},
                                                  {"speed", r.List.current().Speed}});
                }};
    }

    OrbitSetHarness h{OrbitSetKind::CPseq};
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_CPseq, OrbitSetWindowEvents, panelWindowEvents());

// Each orbit-set window shrunk below its least size by the window manager.
class OrbitSetWindowShown : public ::testing::Test {
protected:
    OrbitSetHarness common{OrbitSetKind::CPseq};
    OrbitSetHarness arbitrary{OrbitSetKind::ARsim};
};

TESSMOOR_LEAST_SIZE_CHECKS(Form_CPseq, OrbitSetWindowShown, CommonPointShrunk,
                           tessmoor::LeastSizeWindow{common.window.get(), common.window->minimumSize()});
TESSMOOR_LEAST_SIZE_CHECKS(Form_ARsim, OrbitSetWindowShown, ArbitraryShrunk,
                           tessmoor::LeastSizeWindow{arbitrary.window.get(), arbitrary.window->minimumSize()});

}  // namespace
}  // namespace thirdlaw
