// A resize closes pellizo's panel without its checks (the picture is drawn again over it): the
// flight keeps the heights and air the panel found, never a height under the atmosphere that Ok
// refuses, under the shared check of window events. A minimise leaves the panel open with what was
// typed, for its checks to come, and so does every event of the relative window.

#include "maneuvers/ui/tests/maneuver_window_fixture.h"

#include "common/testing/panel_window_event_checks.h"

namespace maneuvers {
namespace {

class ManeuverWindowEvents : public ManeuverWindowTest,
                             public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {
protected:
    // `events` resized, minimised and maximised: the main window, or the relative window.
    tessmoor::PanelWindowEventWindow panelWindowEvents(QWidget& events) {
        ManeuverWindow& w = window();
        const ManeuverShared& flight = s();
        return {.ctx = &ctx_,
                .window = &events,
                .panel = &w.panel(),
                // An atmosphere of 0.05 with resistance 1 taken by Ok, then the panel open again.
                .prepare =
                    [this, &w] {
                        openPanel();
                        type("Text_Atmosphere", QStringLiteral("0.05"));
                        type("Text_Resistance", QStringLiteral("1"));
                        w.AcceptPanel();
                        openPanel();
                    },
                .typed = {{"a station under twice the atmosphere", QStringLiteral("Text_Height"),
                           QStringLiteral("0.02")},
                          {"a height past its range", QStringLiteral("Text_Height"), QStringLiteral("9")},
                          {"an atmosphere past its range", QStringLiteral("Text_Atmosphere"), QStringLiteral("0.5")},
                          {"a resistance past its range", QStringLiteral("Text_Resistance"), QStringLiteral("50")}},
                .runState = [&w, &flight] {
                    return tessmoor::namedValues({{"running", w.running()},
                                                  {"ended", flight.RunEnded},
                                                  {"t", flight.ElapsedTime},
                                                  {"x", flight.ShipX},
                                                  {"y", flight.ShipY},
                                                  {"vx", flight.ShipVX},
                                                  {"vy", flight.ShipVY},
                                                  {"earth", flight.EarthRadius},
                                                  {"air", flight.DragZoneRadius},
                                                  {"drag", flight.DragActiveFlag}});
                }};
    }
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Mnv, ManeuverWindowEvents, panelWindowEvents(window()));

class RelativeWindowEvents : public ManeuverWindowEvents {};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Rel, RelativeWindowEvents, panelWindowEvents(relative()));

}  // namespace
}  // namespace maneuvers
