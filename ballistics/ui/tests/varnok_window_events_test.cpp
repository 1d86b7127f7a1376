// A resize, a restore and a maximise close varnok's launch panel through Restart, without its
// checks: the run keeps the atmosphere it had and the launch being entered drops what was typed,
// under the shared check of window events. A minimise leaves the panel open, for the checks of
// the command that takes its values.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "common/testing/panel_window_event_checks.h"

namespace ballistics {
namespace {

class VarnokWindowEvents : public VarnokWindowTest,
                           public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {
protected:
    tessmoor::PanelWindowEventWindow panelWindowEvents() {
        BallisticWindow& w = window();
        const BallisticModel& m = model();
        return {.ctx = &ctx_,
                .window = &w,
                .panel = find<QWidget>("Panel_Settings"),
                // The shipped launches taken by Ok, then the panel open again.
                .prepare =
                    [&w] {
                        w.ShowInputPanel();
                        w.AcceptPanel();
                        w.ShowInputPanel();
                    },
                .typed = {{"an atmosphere past its range", QStringLiteral("Text_Atmosphere"), QStringLiteral("2")},
                          {"a launch speed past its range", QStringLiteral("Text_Velocity"), QStringLiteral("3")},
                          {"a launch height past its range", QStringLiteral("Text_Height"), QStringLiteral("25")},
                          {"a resistance past its range", QStringLiteral("Text_Resistance"), QStringLiteral("20")}},
                .runState = [&w, &m] {
                    return tessmoor::namedValues({{"running", w.running()},
                                                  {"clock", m.run.FlightClock},
                                                  {"launch", m.shared.CurrentLaunch},
                                                  {"launches", m.shared.LaunchCount()},
                                                  {"air_to", m.run.DragCeiling},
                                                  {"escape", m.run.EscapeRadius},
                                                  {"shortest", m.run.ShortestPeriod},
                                                  {"longest", m.run.LongestPeriod}});
                }};
    }
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form1, VarnokWindowEvents, panelWindowEvents());

}  // namespace
}  // namespace ballistics
