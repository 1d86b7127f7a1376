// A resize, a minimise and restore and a maximise close vaunder's panel without its checks: the
// run starts again with the values its Ok took, never with a value typed into the panel that Ok
// refuses, under the shared check of window events.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/panel_window_event_checks.h"

#include <QLineEdit>
#include <QMenu>

namespace vaunder {
namespace {

class PrecessionWindowEvents : public PrecessionWindowTest,
                               public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {
protected:
    tessmoor::PanelWindowEventWindow panelWindowEvents() {
        PrecessionWindow& w = window();
        const PrecessionShared& s = shared();
        return {.ctx = &ctx_,
                .window = &w,
                .panel = find<QFrame>("Panel_Settings"),
                // The defaults taken by Ok (b 0.5, r0 8, v0 0.55), then the panel open again.
                .prepare =
                    [&w] {
                        w.OpenPanel();
                        w.SetDefaultInputs();
                        w.AcceptPanel();
                        w.OpenPanel();
                    },
                .typed = {{"an orbit too large for the screen (r1 42.7)", QStringLiteral("Text_Velocity"),
                           QStringLiteral("1.3")},
                          {"a speed under the least for the distance (0.446)", QStringLiteral("Text_Velocity"),
                           QStringLiteral("0.4")},
                          {"a distance past its range", QStringLiteral("Text_Distance"), QStringLiteral("25")},
                          {"a deformation past its range", QStringLiteral("Text_Oblat"), QStringLiteral("1.5")}},
                .runState = [&w, &s] {
                    const PrecessionRun& r = w.run();
                    return tessmoor::namedValues({{"running", w.running()},
                                                  {"t", r.Time},
                                                  {"x", r.satellite.x},
                                                  {"y", r.satellite.y},
                                                  {"vx", r.satellite.vx},
                                                  {"vy", r.satellite.vy},
                                                  {"period", r.Period},
                                                  {"a", r.SemiMajorAxis},
                                                  {"r_min", s.MinDistance},
                                                  {"r_max", s.MaxDistance}});
                }};
    }
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form1, PrecessionWindowEvents, panelWindowEvents());

// The Examples menu closes the panel as it opens, without the panel's checks: a speed typed and
// never checked does not run when the menu is left without an example, nor at the next restart.
TEST_F(PrecessionWindowTest, TheExamplesMenuClosingThePanelKeepsTheValuesTheRunTook) {
    PrecessionWindow& w = window();
    w.OpenPanel();
    w.SetDefaultInputs();
    w.AcceptPanel();
    w.OpenPanel();
    const double maxDistance = shared().MaxDistance;
    tessmoor::typeAsTeacher(*find<QLineEdit>("Text_Velocity"), QStringLiteral("1.3"));

    emit find<QMenu>("Mnu_Examp")->aboutToShow();
    ASSERT_FALSE(panelShown());
    w.Restart();

    EXPECT_DOUBLE_EQ(shared().MaxDistance, maxDistance);
    w.OpenPanel();
    EXPECT_EQ(boxText("Text_Velocity"), QStringLiteral("0.55"));
}

}  // namespace
}  // namespace vaunder
