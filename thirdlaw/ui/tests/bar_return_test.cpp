// sarnith's bars moved and moved back keep the value their box stood for, and stand where it is:
// the main window's speed bar under the edited quantity, and the bars of the four orbit-set
// panels, also after the quantity the box edits changed, through the shared check of bars.

#include "common/testing/bar_return_checks.h"
#include "common/testing/scroll_bar_gestures.h"
#include "thirdlaw/model/period_law_inputs.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"
#include "thirdlaw/ui/tests/period_law_test_support.h"
#include "thirdlaw/ui/tests/run_records.h"

namespace thirdlaw {
namespace {

// The window as it starts: the axis 4.000 stands for a = 4 with v = sqrt(1.75), whose bar position
// 26457 gives a = 3.9989. The right arrow writes 4.020; the left one brings the bar back to where it
// stood for a = 4, and the run that Go restarts has the period 8, not 7.997.
TEST_F(PeriodLawWindowTest, TheSpeedBarMovedAndMovedBackRunsTheOrbitItStoodFor) {
    QScrollBar& bar = *find<QScrollBar>("Scroll_Velocity");
    ASSERT_EQ(box().text(), QStringLiteral("4.000"));
    tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    ASSERT_EQ(box().text(), QStringLiteral("4.020"));
    tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(box().text(), QStringLiteral("4.000"));
    EXPECT_EQ(text("LabelBB"), QStringLiteral("8.000"));
    EXPECT_EQ(state().SemiMajorAxis, 4.0f);
    EXPECT_EQ(state().OrbitPeriod, 8.0);
    EXPECT_EQ(state().InitialSpeed, 1.3228756555323);
    find<QPushButton>("Command_Go")->click();
    EXPECT_EQ(state().RunPeriod, 8.0) << "the run restarted with the bar's own orbit";
    EXPECT_EQ(state().StartSpeed, 1.3228756555323);
}

class PeriodLawBars : public PeriodLawWindowTest, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        PeriodLawWindow& w = window();
        // The bar always gives the speed, whatever quantity the box edits.
        tessmoor::BarOverABox speed = tessmoor::barOverItsBox("Velocity", "2.34567");
        speed.scaledValue = [&w] { return w.state().InitialSpeed * kSpeedBarFactor; };
        return {.ctx = &ctx_,
                .window = &w,
                .bars = {speed},
                .prepare =
                    [&w] {
                        if (w.running()) w.Go();
                    },
                .values = [this, &w] { return periodLawRecord(w.state(), program_->shared()); },
                // The box edits the period, then the semi-major axis, of the orbit the bar's speed makes.
                .switches = {{.name = "Ввод: the period, then the semi-major axis",
                              .before = [this] { find<QAction>("Mnu_period")->trigger(); },
                              .make = [this] { find<QAction>("Mnu_major")->trigger(); }}}};
    }
};

TESSMOOR_BAR_RETURN_CHECKS(Form1, PeriodLawBars, bars());

// An orbit-set window's panel opened on the semi-major axis, its bars over their boxes; the values
// are those of the orbit the panel makes.
template <OrbitSetKind kind>
class OrbitSetBars : public ::testing::TestWithParam<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        OrbitSetPanel& panel = h.window->panel();
        tessmoor::WindowWithBars w{.ctx = &h.ctx, .window = &panel, .bars = {}, .prepare = {}, .values = {}};
        if (StartsAtCommonPoint(kind)) {
            tessmoor::BarOverABox speed = tessmoor::barOverItsBox("Velocity", "2.34567");
            // Form_CPseq's bar gives the speed whatever quantity its box edits.
            if (kind == OrbitSetKind::CPseq)
                speed.scaledValue = [&panel] { return panel.editedOrbit().Speed * 20000; };
            w.bars = {speed};
        } else {
            w.bars = {tessmoor::barOverItsBox("Semiaxis", "2.34567"), tessmoor::barOverItsBox("Eccs", "0.23456")};
        }
        w.prepare = [this] {
            if (h.window->isRunning()) h.button("Command_Go").click();
            h.action("Mnu_major").trigger();
        };
        w.values = [&panel] {
            const SetOrbit& o = panel.editedOrbit();
            return fieldsOf({o.Speed, o.SemiAxis, o.Period, o.Eccentricity, o.StartDistance});
        };
        w.switches = {{.name = "Ввод: the period, then the semi-major axis",
                       .before = [this] { h.action("Mnu_period").trigger(); },
                       .make = [this] { h.action("Mnu_major").trigger(); }}};
        return w;
    }

    OrbitSetHarness h{kind};
};

class CPsimBars : public OrbitSetBars<OrbitSetKind::CPsim> {};
class CPseqBars : public OrbitSetBars<OrbitSetKind::CPseq> {};
class ARsimBars : public OrbitSetBars<OrbitSetKind::ARsim> {};
class ARseqBars : public OrbitSetBars<OrbitSetKind::ARseq> {};

TESSMOOR_BAR_RETURN_CHECKS(Form_CPsim, CPsimBars, bars());
TESSMOOR_BAR_RETURN_CHECKS(Form_CPseq, CPseqBars, bars());
TESSMOOR_BAR_RETURN_CHECKS(Form_ARsim, ARsimBars, bars());
TESSMOOR_BAR_RETURN_CHECKS(Form_ARseq, ARseqBars, bars());

}  // namespace
}  // namespace thirdlaw
