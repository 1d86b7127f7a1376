// lindaro's run in its view windows: start and pause with their orbits, months and years, the
// month marks, the endings, the tick limit, counters past 16 bits, the step items, erase,
// restart and the return to the starting scale.

#include <QAction>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "threebody/lindaro/ui/views/tests/lindaro_views_test_support.h"

namespace threebody::testing {
namespace {

using LindaroRunTest = LindaroViewsFixture;

// A pixel-exact comparison of the picture now with an earlier snapshot.
bool SameImage(tessmoor::PictureBox& p, const QImage& before) { return p.snapshot() == before; }

TEST_F(LindaroRunTest, StartDrawsNothingAndPauseDrawsTheOrbitsInPanesAndShownSideWindows) {
    // Set before Accept, so the planet's side window is wanted when the Planet view starts.
    state().LightAuxFlag = kTrue;
    Accept(view::Planet);
    ViewWindow& w = win(view::Planet);
    tessmoor::PictureBox& side = aux(AuxStar::Light).picture();
    Ticks(w, 50);
    const QImage pane = w.picture(0).snapshot(), sideBefore = side.snapshot();
    Go(view::Planet).click();
    EXPECT_EQ(Go(view::Planet).text(), "&Пауза");
    // Starting changes neither the pane nor the side window; only the pause that follows draws.
    EXPECT_TRUE(SameImage(w.picture(0), pane));
    EXPECT_TRUE(SameImage(side, sideBefore));
    Go(view::Planet).click();
    EXPECT_EQ(Go(view::Planet).text(), "&Пуск");
    EXPECT_FALSE(SameImage(w.picture(0), pane)) << "the orbit about the planet";
    EXPECT_FALSE(SameImage(side, sideBefore));
}

TEST_F(LindaroRunTest, TwoPaneWindowsPauseIntoTheShownSideWindowsOnly) {
    // GeoCen is two-pane and does not show side windows when its view starts, so the test shows
    // the light one by hand.
    Accept(view::GeoCen);
    ViewWindow& w = win(view::GeoCen);
    state().LightAuxFlag = kTrue;
    views().ShowAuxWindow(AuxStar::Light);
    tessmoor::PictureBox& side = aux(AuxStar::Light).picture();
    Ticks(w, 50);
    QImage before = side.snapshot();
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_FALSE(SameImage(side, before));
    // LightAuxFlag stays set while the window is hidden.
    views().HideAuxWindow(AuxStar::Light);
    Ticks(w, 50);
    before = side.snapshot();
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_TRUE(SameImage(side, before)) << "a hidden side window gets no orbit, whatever its flag";
}

TEST_F(LindaroRunTest, SavedMomentIsTheFirstPauseAfterTheRunHasAdvanced) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    // A pause at tick 0 stores {0, 0, 0}; its ticks are still 0, so the moment stays open.
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment, (tessmoor::RunTime{0, 0, 0}));
    Ticks(w, 130);
    // At tick 130 the run is in month 1, so the pause stores {0, 1, 130}.
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment, (tessmoor::RunTime{0, 1, 130}));
    Ticks(w, 30);
    // The ticks are no longer 0, so the pause at tick 160 keeps 130.
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment.ticks, 130);
}

TEST_F(LindaroRunTest, HundredTicksMakeAMonthAndTwelveMonthsAYear) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    Ticks(w, 99);
    EXPECT_EQ(state().MarkCount, 0);
    Ticks(w, 1);
    EXPECT_EQ(state().MarkCount, 1) << "the first month at tick 100";
    // Ticks 101 through 1199 add ten more months, 11 in all, and the year counter still shows 0.
    Ticks(w, 1099);
    EXPECT_EQ(state().MarkCount, 11);
    EXPECT_EQ(Counter(view::Helio), "0");
    const tessmoor::Color firstYear = state().PlanetTraceColor;
    // Tick 1200 ends the twelfth month. It becomes year 1 with the month count back at 0, and the
    // trace colours move on in PeriodPalette.
    Ticks(w, 1);
    EXPECT_EQ(state().TickCount, 1200);
    EXPECT_EQ(state().MarkCount, 0);
    EXPECT_EQ(state().PeriodCount, 1);
    EXPECT_EQ(Counter(view::Helio), "1");
    EXPECT_NE(state().PlanetTraceColor, firstYear);
    EXPECT_EQ(state().PlanetTraceColor, state().PeriodPalette[1]);
    EXPECT_EQ(state().StarTraceColor, state().PeriodPalette[5]);
}

// The month's mark stays where the satellite was at tick 100, a disc in MarkFillColor under the
// trace; without the flag the months are still counted but nothing is left there.
TEST_F(LindaroRunTest, MonthMarksFollowTheFlagAndMonthsAreCountedEitherWay) {
    for (const bool marks : {true, false}) {
        SCOPED_TRACE(marks ? "marks on" : "marks off");
        own().TimeMarksFlag = AsFlag(marks);
        Accept(view::Cen);
        ViewWindow& w = win(view::Cen);
        Ticks(w, 100);
        // The figure's Planet.Now pixel at tick 100, where that month's mark is left.
        const PixelPoint at = w.figure().Positions(0).Planet.Now;
        Ticks(w, 40);
        EXPECT_EQ(state().MarkCount, 1);
        const int r = pixels().PlanetDiscRadius;
        int markPixels = 0;
        for (int dy = -r; dy <= r; ++dy) {
            // Counts the MarkFillColor pixels in the square of side 2r + 1 around that point; a
            // disc with the marks on fills more than r*r of them.
            for (int dx = -r; dx <= r; ++dx) markPixels += w.picture(0).pixel(at.X + dx, at.Y + dy) == state().MarkFillColor;
        }
        if (marks) {
            EXPECT_GT(markPixels, r * r);
        } else {
            EXPECT_EQ(markPixels, 0);
        }
    }
}

// The satellite just off the centre of the body it falls on (the planet or the star), moving
// with it, or far away.
void PutSatellite(ThreeBodyState& s, int where) {
    // The planet (hit::LightStar) sits at +HeavyShare times StarSeparation. The star, and the
    // escape case, use -LightShare times it. The same share scales RelativeVelocity, so the
    // satellite moves with that body.
    const double share = where == hit::LightStar ? s.HeavyShare : -s.LightShare;
    const Vec2 body{share * s.StarSeparation.x, share * s.StarSeparation.y};
    const Vec2 velocity{share * s.RelativeVelocity.x, share * s.RelativeVelocity.y};
    // 0.001 puts the satellite inside the body, so the hit comes on the first tick; 25 puts it far
    // enough out to count as escaped at once.
    const double off = where == hit::Escape ? 25 : 0.001;
    s.TestBodyState = {body.x + off, body.y, velocity.x, velocity.y};
}

class LindaroEndingTest : public LindaroViewsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LindaroEndingTest, SatelliteOnThePlanetEndsTheRunWithTheMessageInEveryPane) {
    const int v = GetParam();
    state().LightAuxFlag = kTrue;
    Accept(v);
    ViewWindow& w = win(v);
    // The run is going, so the hit itself must stop it and disable Go.
    w.ToggleRun();
    PutSatellite(state(), hit::LightStar);
    Ticks(w, 1);
    EXPECT_TRUE(IsSet(state().HitFlags[hit::LightStar]));
    for (int pane = 0; pane < w.paneCount(); ++pane) {
        EXPECT_EQ(static_cast<RecordingPicture&>(w.picture(pane)).texts.back(), "Спутник достиг поверхности планеты ...");
    }
    EXPECT_FALSE(w.running());
    EXPECT_EQ(Go(v).text(), "&Пуск");
    EXPECT_FALSE(Go(v).isEnabled());
    // Only single-pane windows are checked, because two-pane windows do not show side windows when
    // their view starts.
    if (w.paneCount() == 1) {
        EXPECT_EQ(aux(AuxStar::Light).picture().pixel(pixels().LightWinPlanet.X, pixels().LightWinPlanet.Y),
                  state().HitColor)
            << "marked in the planet's side window";
    }
}

// One run per view index, named by ViewName.
INSTANTIATE_TEST_SUITE_P(Windows, LindaroEndingTest, EveryViewIndex(), ViewName);

TEST_F(LindaroRunTest, FallOnTheStarAndEscapeHaveTheirOwnMessages) {
    for (const auto& [where, message] : {std::pair{hit::HeavyStar, "Спутник достиг поверхности звезды ..."},
                                         std::pair{hit::Escape, "Спутник улетел очень далеко ... "}}) {
        SCOPED_TRACE(message);
        Accept(view::Helio);
        PutSatellite(state(), where);
        Ticks(win(view::Helio), 1);
        EXPECT_EQ(Picture(win(view::Helio), "Pic_Helio").texts.back(), message);
    }
}

TEST_F(LindaroRunTest, EveryWindowCountsYearsToTwoThousandMillionTicksAndThenRestartsRunning) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    ThreeBodyState& s = state();
    // 1668 * 1200 = 2,001,600. The next tick closes year 1668, past the shared limit, and the run
    // goes on counting.
    s.TickCount = 2'001'599;
    s.MarkCount = 11;
    s.PeriodCount = 1667;
    Ticks(w, 1);
    EXPECT_EQ(s.PeriodCount, 1668) << "past the shared centre-of-mass limit of 2,000,000";
    EXPECT_EQ(Counter(view::Cen), "1668");
    // The next tick ends month 12 past kRestartLimit's 2,000,000,000. The run starts again from
    // tick 0 and keeps running.
    s.TickCount = 2'000'000'099;
    s.MarkCount = 11;
    Ticks(w, 1);
    EXPECT_EQ(s.TickCount, 0) << "restarted at the end of the year";
    EXPECT_EQ(Counter(view::Cen), "0");
    EXPECT_TRUE(w.running());
}

TEST_F(LindaroRunTest, YearsAndTheSavedMomentCountPastSixteenBits) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    ThreeBodyState& s = state();
    // With month 11 forced, the next tick closes a year and takes the year count from 32767 to
    // 32768, past 16 bits.
    s.TickCount = 39'320'399;
    s.MarkCount = 11;
    s.PeriodCount = 32767;
    Ticks(w, 1);
    EXPECT_EQ(s.PeriodCount, 32768);
    EXPECT_EQ(Counter(view::Helio), "32768");
    // Cleared, so the next pause records the moment afresh.
    s.SavedMoment = {};
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_EQ(s.SavedMoment, (tessmoor::RunTime{32768, 0, 39'320'400}));
}

struct StepCase {
    const char* name;
    int view;
    const char* item;
    std::vector<std::pair<int, int>> counts;  // TicksPerMark, SubstepsPerTick after each click
    const char* disabledAtTheEnd;
};

class LindaroStepItems : public LindaroViewsFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LindaroStepItems, FollowTheirWindowsFactorsAndLimitsAndRestart) {
    const StepCase& c = GetParam();
    Accept(c.view);
    ViewWindow& w = win(c.view);
    // Three ticks before each click make the restart visible as TickCount back at 0.
    for (const auto& [ticks, substeps] : c.counts) {
        Ticks(w, 3);
        Find(w, c.item).trigger();
        EXPECT_EQ(state().TicksPerMark, ticks);
        EXPECT_EQ(state().SubstepsPerTick, substeps);
        EXPECT_EQ(state().TickCount, 0) << "restarted";
    }
    EXPECT_FALSE(Find(w, c.disabledAtTheEnd).isEnabled());
}

// The factors and limits differ per window. Cen's Decrease doubles TicksPerMark up to 1024 and
// halves SubstepsPerTick with truncation (25 to 12 to 6). GeoCen's Decrease multiplies by about
// 1.5 up to 1000. Helio's Increase stops at 50 ticks.
INSTANTIATE_TEST_SUITE_P(
    Windows, LindaroStepItems,
    ::testing::Values(
        StepCase{"CenIncrease", view::Cen, "Mnu_Increase", {{67, 150}, {45, 225}, {32, 338}}, "Mnu_Increase"},
        StepCase{"CenDecrease", view::Cen, "Mnu_Decrease", {{200, 50}, {400, 25}, {800, 12}, {1024, 6}}, "Mnu_Decrease"},
        StepCase{"HelioIncrease", view::Helio, "Mnu_Increase", {{67, 150}, {50, 225}}, "Mnu_Increase"},
        StepCase{"GeoCenDecrease", view::GeoCen, "Mnu_Decrease", {{150, 67}, {225, 45}, {338, 30}, {507, 20}, {760, 13}, {1000, 9}},
                 "Mnu_Decrease"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(LindaroRunTest, DecreaseReenablesIncreaseInTheCentreOfMassWindow) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    // Three increases reach Cen's lowest value of 32 ticks; one decrease then doubles it to 64.
    for (int i = 0; i < 3; ++i) Find(w, "Mnu_Increase").trigger();
    ASSERT_FALSE(Find(w, "Mnu_Increase").isEnabled());
    Find(w, "Mnu_Decrease").trigger();
    EXPECT_EQ(state().TicksPerMark, 64);
    EXPECT_TRUE(Find(w, "Mnu_Increase").isEnabled());
}

// Clicks that would take the substeps to 0 (halving past 1) or past 16 bits (multiplying while
// the ticks are held at a limit) leave them within 1 .. 32767, and the run goes on.
TEST_F(LindaroRunTest, StepItemsAtTheirLimitsNeverStopTheRun) {
    Accept(view::Cen);
    ViewWindow& cen = win(view::Cen);
    // Mixed clicks that press against both limits, ending with five decreases that leave the ticks
    // at Cen's cap of 1024.
    for (const char click : std::string("DDDDIDIIDDIIDDIIIIIIIDDDDD")) {
        Find(cen, click == 'I' ? "Mnu_Increase" : "Mnu_Decrease").trigger();
    }
    EXPECT_EQ(state().TicksPerMark, 1024);
    EXPECT_GE(state().SubstepsPerTick, 1);
    Ticks(cen, 5);
    EXPECT_EQ(state().TickCount, 5);
    EXPECT_TRUE(std::isfinite(state().TestBodyState.x) && std::isfinite(state().TestBodyState.vy));

    Accept(view::Helio);
    ViewWindow& helio = win(view::Helio);
    // Two increases and one decrease each round push the substeps up while the ticks sit at
    // Helio's floor of 50.
    for (int round = 0; round < 40; ++round) {
        for (const char* item : {"Mnu_Increase", "Mnu_Increase", "Mnu_Decrease"}) Find(helio, item).trigger();
    }
    EXPECT_LE(state().SubstepsPerTick, 32767);
    EXPECT_GE(state().TicksPerMark, 50);
    Ticks(helio, 1);
    EXPECT_TRUE(std::isfinite(state().TimeStep) && state().TimeStep > 0);
}

// The star as origin, the satellite 0.5 beyond it on a circle about it, away from the planet.
void SatelliteCirclingTheStar(ThreeBodyState& s) {
    s.OriginLightFlag = kFalse;
    s.OriginHeavyFlag = kTrue;
    s.InputDistance = 0.5;
    s.InputAngle = 180;
    // From v² = μ/r at r = 0.5 with μ = 0.75, a circular orbit about the star.
    s.InputSpeed = std::sqrt(0.75 / 0.5);
    s.InputDirection = 90;
}

TEST_F(LindaroRunTest, EraseDrawsTheSideWindowsOrbitEvenWhilePaused) {
    SatelliteCirclingTheStar(state());
    state().HeavyAuxFlag = kTrue;
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    Ticks(w, 100);
    tessmoor::PictureBox& side = aux(AuxStar::Heavy).picture();
    const QImage before = side.snapshot();
    ASSERT_FALSE(w.running());
    // The run is paused here, yet Erase still draws the star side window's orbit.
    Find<QPushButton>(w, "Command_Erase").click();
    EXPECT_FALSE(SameImage(side, before)) << "the orbit of the satellite's present state";
}

TEST_F(LindaroRunTest, HeliocentricRestartRedrawsTheWantedSideWindowsShownOrNot) {
    state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    Ticks(w, 60);
    // Both side windows are hidden before the restart, with both flags still set.
    views().HideAuxWindows();
    const QImage planetWindow = aux(AuxStar::Light).picture().snapshot();
    Find<QPushButton>(w, "Command_Restart").click();
    EXPECT_TRUE(aux(AuxStar::Heavy).isVisible()) << "the star's window comes back";
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
    EXPECT_FALSE(SameImage(aux(AuxStar::Light).picture(), planetWindow)) << "redrawn at t = 0 while hidden";

    // The Cen window does not redraw hidden side windows, so its restart leaves the star's window
    // hidden.
    Accept(view::Cen);
    views().HideAuxWindows();
    Find<QPushButton>(win(view::Cen), "Command_Restart").click();
    EXPECT_FALSE(aux(AuxStar::Heavy).isVisible()) << "the other windows serve the shown ones only";
}

TEST_F(LindaroRunTest, ZoomInTheCentreOfMassWindowRelabelsTheSideWindowsOnly) {
    state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
    Accept(view::Cen);
    Ticks(win(view::Cen), 40);
    MagnifiedWindow& star = aux(AuxStar::Heavy);
    const QString caption = star.windowTitle();
    // The height of the caption strip: the text height plus 3, rounded up. The comparison starts
    // one row below it, so only the figure is compared.
    const int strip = static_cast<int>(std::ceil(star.picture().textHeight("R") + 3));
    const auto belowStrip = [&] {
        const QImage image = star.picture().snapshot();
        return image.copy(0, strip + 1, image.width(), image.height() - strip - 1);
    };
    const QImage figure = belowStrip();
    Find(win(view::Cen), "Mnu_In").trigger();
    EXPECT_NE(star.windowTitle(), caption);
    EXPECT_TRUE(star.windowTitle().startsWith("Гелиоцентрич. система ("));
    EXPECT_EQ(belowStrip(), figure) << "the trace and markers stay: no redraw";
}

TEST_F(LindaroRunTest, InScaleRestartsFromAFreshYearOfPreRun) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    // The extents right after Accept come from the pre-run of one year.
    const auto yearExtents = state().Extents;
    w.ToggleRun();
    Ticks(w, 700);
    // The first year's run draws within what the pre-run measured of it.
    EXPECT_EQ(state().Extents, yearExtents);
    state().Extents = {};  // as a later year, grown farther, would leave them
    Find(w, "Mnu_InScale").trigger();
    EXPECT_EQ(state().TickCount, 0);
    EXPECT_EQ(state().Extents, yearExtents);
    // The step is also back at the starting substeps, along with the tick count and the extents.
    EXPECT_EQ(state().SubstepsPerTick, lindaro::kStartSubstepsPerTick);
    EXPECT_TRUE(w.running()) << "a going run goes on from t = 0";
}

}  // namespace
}  // namespace threebody::testing
