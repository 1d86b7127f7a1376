// The Options and Zoom menus of the view windows: display options, time marks, the step items
// and the scale commands.

#include <cmath>

#include "threebody/ui/views/tests/quessel_views_fixture.h"

namespace threebody::testing {
namespace {

// Adds Item(), which finds a menu action by object name in the view window with index v.
class ViewOptionsTest : public QuesselViewsFixture {
protected:
    QAction& Item(int v, const char* name) { return Find(win(v), name); }
};

// Each option item must flip its own check mark and its flag in the shared state, and a second
// trigger must restore both. atStart is the state just after Accept(view::Cen): stars, osculating
// orbits and traces on, bright point off.
TEST_F(ViewOptionsTest, OptionItemsFlipTheirMarkAndTheSharedFlag) {
    Accept(view::Cen);
    struct Case {
        const char* item;
        // A pointer to a ThreeBodyState member, so one loop can read each case's flag.
        Flag ThreeBodyState::*flag;
        bool atStart;
    };
    for (const Case c : {Case{"Mnu_Stars", &ThreeBodyState::StarsFlag, true},
                         Case{"Mnu_Head", &ThreeBodyState::BrightPointFlag, false},
                         Case{"Mnu_Oscul", &ThreeBodyState::OsculOrbitsFlag, true},
                         Case{"Mnu_Traces", &ThreeBodyState::TracesFlag, true}}) {
        SCOPED_TRACE(c.item);
        QAction& item = Item(view::Cen, c.item);
        EXPECT_EQ(item.isChecked(), c.atStart);
        item.trigger();
        EXPECT_EQ(item.isChecked(), !c.atStart);
        EXPECT_EQ(IsSet(state().*c.flag), !c.atStart);
        item.trigger();
        EXPECT_EQ(IsSet(state().*c.flag), c.atStart);
    }
    // Mnu_Thick toggles TraceWidth between 2 and 1.
    Item(view::Cen, "Mnu_Thick").trigger();
    EXPECT_EQ(state().TraceWidth, 2);
    Item(view::Cen, "Mnu_Thick").trigger();
    EXPECT_EQ(state().TraceWidth, 1);
}

// The dark sky starts on, so one trigger turns it off and makes the sky white. That colour must
// reach the view's title box at (1, 1), the heavy-star window's picture and pane 1 of the GeoCen
// window.
TEST_F(ViewOptionsTest, DarkSkyItemRepaintsTheViewAndTheShownMagnifiedWindowsInTheNewSky) {
    Accept(view::Helio);
    Item(view::Helio, "Mnu_Dark").trigger();
    EXPECT_FALSE(IsSet(state().DarkSkyFlag));
    EXPECT_EQ(state().SkyColor, tessmoor::colors::white);
    EXPECT_EQ(win(view::Helio).picture(0).pixel(1, 1), tessmoor::colors::white) << "the title box is in the sky colour";
    EXPECT_EQ(aux(AuxStar::Heavy).picture().state().backColor, tessmoor::colors::white);
    EXPECT_EQ(win(view::GeoCen).picture(1).state().backColor, tessmoor::colors::white);
}

// A redraw draws the planet in the bright point's colour while it is on, and the traces in the
// colours of the revolution the run is in, which the sky's palette change puts back to the first.
TEST_F(ViewOptionsTest, RedrawsTakeThePlanetsColourAndTheColoursOfTheRunsRevolution) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    Item(view::Helio, "Mnu_Head").trigger();
    EXPECT_EQ(state().PlanetColor, state().BrightPointColor);
    // TicksPerMark × MarksPerPeriod ticks make one revolution, and the extra tick lands just past
    // it, so PeriodCount is 1.
    Ticks(w, state().TicksPerMark * state().MarksPerPeriod + 1);
    ASSERT_EQ(state().PeriodCount, 1);
    Item(view::Helio, "Mnu_Dark").trigger();
    EXPECT_EQ(state().PlanetTraceColor, state().PeriodPalette[1]);
    EXPECT_EQ(state().StarTraceColor, state().PeriodPalette[5]);
    EXPECT_EQ(state().HeavyTraceColor, state().PeriodPalette[5]);
    // Turning the bright point off again gives the planet HitColor.
    Item(view::Helio, "Mnu_Head").trigger();
    EXPECT_EQ(state().PlanetColor, state().HitColor);
}

// After switching to the two-pane GeoCen, the heavy flag stays set but the window stays hidden,
// and the stars item must not show it. Back in the single-frame Cen, the same item's redraw shows
// the heavy-star window while the light one stays hidden.
TEST_F(ViewOptionsTest, StarsItemRedrawsWantedMagnifiedWindowsButNeverRevealsOneBesideTwoPanes) {
    Accept(view::Cen);
    views().SwitchView(win(view::Cen), view::GeoCen);
    ASSERT_TRUE(IsSet(state().HeavyAuxFlag));
    ASSERT_FALSE(aux(AuxStar::Heavy).isVisible());
    Item(view::GeoCen, "Mnu_Stars").trigger();
    EXPECT_FALSE(aux(AuxStar::Heavy).isVisible()) << "a two-pane view is selected";

    views().SwitchView(win(view::GeoCen), view::Cen);
    ASSERT_FALSE(aux(AuxStar::Heavy).isVisible());
    Item(view::Cen, "Mnu_Stars").trigger();
    EXPECT_TRUE(aux(AuxStar::Heavy).isVisible()) << "the heavy-star window's redraw shows it";
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
}

// With 150 ticks per mark and 12 marks, a revolution is 1800 ticks. Mnu_m1 keeps that total (1800
// × 1), Mnu_m6 gives 300 × 6, and a change of marks restarts the run. Going from m12 to m0 and
// back to m12 returns to 150 × 12 without a restart, since the marks per revolution are unchanged.
TEST_F(ViewOptionsTest, MarksItemsKeepTheTicksPerRevolutionAndRestart) {
    Accept(view::Cen);
    state().TicksPerMark = 150;
    state().MarksPerPeriod = 12;
    ViewWindow& w = win(view::Cen);
    Ticks(w, 10);
    Item(view::Cen, "Mnu_m1").trigger();
    EXPECT_EQ(state().TicksPerMark, 1800);
    EXPECT_EQ(state().MarksPerPeriod, 1);
    EXPECT_EQ(state().TickCount, 0) << "restarted";
    Item(view::Cen, "Mnu_m6").trigger();
    EXPECT_EQ(state().TicksPerMark, 300);

    Item(view::Cen, "Mnu_m12").trigger();
    Ticks(w, 10);
    Item(view::Cen, "Mnu_m0").trigger();
    EXPECT_EQ(state().MarksStyle, 0);
    Item(view::Cen, "Mnu_m12").trigger();
    EXPECT_EQ(state().MarksStyle, 12);
    EXPECT_EQ(state().TicksPerMark, 150);
    EXPECT_EQ(state().TickCount, 10) << "no restart when the marks per revolution stay";
    EXPECT_FALSE(Item(view::Cen, "Mnu_m12").isChecked());
}

// A revolution of 2 × 2 = 4 ticks split into 12 marks would be 0 ticks per mark, so 1 is kept and
// TimeStep stays finite. Then 13 ticks give one revolution of 12 marks and one mark over. In the
// second case, 5000 × 12 = 60000 ticks per mark must come out whole, past the signed 16-bit limit
// of 32767.
TEST_F(ViewOptionsTest, MarksItemsNeverLeaveZeroTicksPerMarkNorWrapSixteenBits) {
    Accept(view::Cen);
    state().TicksPerMark = 2;
    state().MarksPerPeriod = 2;
    Item(view::Cen, "Mnu_m12").trigger();
    EXPECT_EQ(state().TicksPerMark, 1);
    EXPECT_TRUE(std::isfinite(state().TimeStep));
    Ticks(win(view::Cen), 13);
    EXPECT_EQ(state().MarkCount, 1);
    EXPECT_EQ(state().PeriodCount, 1);

    state().TicksPerMark = 5000;
    state().MarksPerPeriod = 12;
    Item(view::Cen, "Mnu_m1").trigger();
    EXPECT_EQ(state().TicksPerMark, 60000);
}

// From 60 ticks per mark and 85 substeps, Mnu_Increase gives 50 and 128, disables only Cen's item
// and restarts. From 20 and 1, HelCen's increase disables its item, and the decrease to 30 leaves
// it disabled because the item is re-enabled only above 50. EnableStepItems() re-enables the item
// in every window.
TEST_F(ViewOptionsTest, StepItemsFollowTheirWindowsLimitsAndRestart) {
    Accept(view::Cen);
    state().TicksPerMark = 60;
    state().SubstepsPerTick = 85;
    Ticks(win(view::Cen), 4);
    Item(view::Cen, "Mnu_Increase").trigger();
    EXPECT_EQ(state().TicksPerMark, 50);
    EXPECT_EQ(state().SubstepsPerTick, 128);
    EXPECT_FALSE(Item(view::Cen, "Mnu_Increase").isEnabled());
    EXPECT_TRUE(Item(view::Helio, "Mnu_Increase").isEnabled()) << "each window's items are its own";
    EXPECT_EQ(state().TickCount, 0);

    state().TicksPerMark = 20;
    state().SubstepsPerTick = 1;
    Item(view::HelCen, "Mnu_Increase").trigger();
    EXPECT_FALSE(Item(view::HelCen, "Mnu_Increase").isEnabled());
    Item(view::HelCen, "Mnu_Decrease").trigger();
    EXPECT_EQ(state().TicksPerMark, 30);
    EXPECT_EQ(state().SubstepsPerTick, 1);
    EXPECT_FALSE(Item(view::HelCen, "Mnu_Increase").isEnabled()) << "re-enabled only above 50";

    views().EnableStepItems();
    EXPECT_TRUE(Item(view::Cen, "Mnu_Increase").isEnabled());
    EXPECT_TRUE(Item(view::HelCen, "Mnu_Increase").isEnabled());
}

// Mnu_In scales by 1.25 and Mnu_Out by 0.8, and each relabels the magnified windows' captions.
// Forty zoom-ins multiply the scale by about 7500, yet the heavy star's disc stays within 12
// pixels and the scale stays finite.
TEST_F(ViewOptionsTest, ZoomItemsScaleAboutTheOriginAndRelabelTheMagnifiedWindows) {
    Accept(view::Helio);
    const float scale = pixels().SingleViewScale;
    const QString caption = aux(AuxStar::Light).windowTitle();
    Item(view::Helio, "Mnu_In").trigger();
    EXPECT_FLOAT_EQ(pixels().SingleViewScale, scale * 1.25f);
    EXPECT_NE(aux(AuxStar::Light).windowTitle(), caption);
    Item(view::Helio, "Mnu_Out").trigger();
    EXPECT_FLOAT_EQ(pixels().SingleViewScale, scale * 1.25f * 0.8f);
    for (int i = 0; i < 40; ++i) Item(view::Helio, "Mnu_In").trigger();
    EXPECT_LE(pixels().HeavyDiscRadius, 12);
    EXPECT_TRUE(std::isfinite(pixels().SingleViewScale));
}

// Mnu_Rescale refits the zoomed scale to the extents and leaves the 50 ticks run. Mnu_InScale
// restarts from tick 0, and the window keeps running.
TEST_F(ViewOptionsTest, RescaleFitsTheExtentsAndInScaleRestartsFromAFreshPreRun) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    Ticks(w, 50);
    Item(view::Cen, "Mnu_In").trigger();
    const float zoomed = pixels().SingleViewScale;
    Item(view::Cen, "Mnu_Rescale").trigger();
    EXPECT_NE(pixels().SingleViewScale, zoomed);
    EXPECT_EQ(state().TickCount, 50);
    Item(view::Cen, "Mnu_InScale").trigger();
    EXPECT_EQ(state().TickCount, 0);
    EXPECT_TRUE(w.running());
}

// Erase must change the traced picture, and a later full redraw must reproduce the erased image
// exactly.
TEST_F(ViewOptionsTest, EraseRedrawsThePanesWithoutTheTraces) {
    Accept(view::Cen);
    Item(view::Cen, "Mnu_Stars").trigger();
    ViewWindow& w = win(view::Cen);
    Ticks(w, 60);
    const QImage traced = w.picture(0).snapshot();
    Find<QPushButton>(w, "Command_Erase").click();
    const QImage erased = w.picture(0).snapshot();
    EXPECT_NE(erased, traced);
    w.figure().RedrawView(state());
    EXPECT_EQ(w.picture(0).snapshot(), erased);
}

}  // namespace
}  // namespace threebody::testing
