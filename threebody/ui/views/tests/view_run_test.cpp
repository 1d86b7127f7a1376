// The run of a view window: start and pause, the timer tick with its counters, time marks and
// revolutions, the endings, the restart limit, reversal and the pictures' repaints.

#include <algorithm>
#include <cmath>

#include "common/testing/patient_wait.h"

#include "threebody/ui/views/tests/quessel_views_fixture.h"

namespace threebody::testing {
namespace {

class ViewTickTest : public QuesselViewsFixture {
protected:
    // The start/pause button, which Go() finds by object name in view window v.
    QPushButton& Go(int v) { return Find<QPushButton>(win(v), "Command_Go"); }
    // The text of the window's Label_Years counter of revolutions.
    QString Counter(int v) { return Find<QLabel>(win(v), "Label_Years").text(); }

    // The step counts given, the run back at t = 0.
    void UseStepCounts(int v, int ticksPerMark, int marksPerPeriod) {
        state().TicksPerMark = ticksPerMark;
        state().MarksPerPeriod = marksPerPeriod;
        win(v).RestartRun();
    }

    // Puts the planet `offset` from a star at rest relative to it.
    void PlanetNextTo(bool lightStar, Vec2 offset) {
        ThreeBodyState& s = state();
        // Takes the chosen star's position as share × StarSeparation, with HeavyShare for the
        // light star and −LightShare for the heavy one. The planet's velocity is the same share of
        // RelativeVelocity, so it starts at rest relative to that star.
        const double share = lightStar ? s.HeavyShare : -s.LightShare;
        s.TestBodyState = {share * s.StarSeparation.x + offset.x, share * s.StarSeparation.y + offset.y,
                           share * s.RelativeVelocity.x, share * s.RelativeVelocity.y};
    }

    // True only when every pane's recording picture logged the text. With no panes it returns
    // true.
    bool PrintedSomewhere(ViewWindow& w, const std::string& text) {
        for (int i = 0; i < w.paneCount(); ++i) {
            const auto& texts = static_cast<RecordingPicture&>(w.picture(i)).texts;
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) return false;
        }
        return true;
    }
};

// The button's caption alternates between "&Пуск" and "&Пауза", where & marks the Qt accelerator.
// Menu_StartPause toggles the run the same way, timer included.
TEST_F(ViewTickTest, GoStartsAndPausesWithItsCaptionAndTimer) {
    Accept(view::HelGeo);
    ViewWindow& w = win(view::HelGeo);
    EXPECT_EQ(Go(view::HelGeo).text(), "&Пуск");
    Go(view::HelGeo).click();
    EXPECT_TRUE(w.running());
    EXPECT_TRUE(w.timer().isActive());
    EXPECT_EQ(Go(view::HelGeo).text(), "&Пауза");
    Find(w, "Menu_StartPause").trigger();
    EXPECT_FALSE(w.running());
    EXPECT_FALSE(w.timer().isActive());
    EXPECT_EQ(Go(view::HelGeo).text(), "&Пуск");
}

// A tick advances the run only while it is running, and each tick that advances lets events run
// once more.
TEST_F(ViewTickTest, TimerTicksOnlyWhileRunningAndLetsEventsRunAfterEachTick) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    const int pumped = host_.ctx.processEventsCalls();
    w.timer().tick();
    w.timer().tick();
    EXPECT_EQ(state().TickCount, 2);
    EXPECT_EQ(host_.ctx.processEventsCalls(), pumped + 2);
    w.ToggleRun();
    w.timer().tick();
    EXPECT_EQ(state().TickCount, 2);
}

// At 150 ticks per mark and 12 marks, the first mark falls at tick 150 and a revolution at tick
// 1800. Tick 1799 still reads "0". Tick 1800 counts the revolution, resets MarkCount, reads "1"
// and moves the traces to new palette colours.
TEST_F(ViewTickTest, TicksCountMarksAndRevolutionsAndChangeTheTraceColours) {
    Accept(view::Helio);
    UseStepCounts(view::Helio, 150, 12);
    ViewWindow& w = win(view::Helio);
    const PhasePoint start = state().TestBodyState;
    Ticks(w, 149);
    EXPECT_EQ(state().TickCount, 149);
    EXPECT_EQ(state().MarkCount, 0);
    EXPECT_NE(state().TestBodyState, start);
    Ticks(w, 1);
    EXPECT_EQ(state().MarkCount, 1) << "the first mark at tick 150";
    const tessmoor::Color firstPlanetTrace = state().PlanetTraceColor;
    Ticks(w, 1649);
    EXPECT_EQ(Counter(view::Helio), "0");
    Ticks(w, 1);
    EXPECT_EQ(state().TickCount, 1800);
    EXPECT_EQ(state().PeriodCount, 1);
    EXPECT_EQ(state().MarkCount, 0);
    EXPECT_EQ(Counter(view::Helio), "1");
    EXPECT_EQ(state().PlanetTraceColor, state().PeriodPalette[1]);
    EXPECT_NE(state().PlanetTraceColor, firstPlanetTrace);
    EXPECT_EQ(state().StarTraceColor, state().PeriodPalette[5]);
}

// With marks off, 3 × 12 = 36 ticks still count as one revolution.
TEST_F(ViewTickTest, WithoutMarksRevolutionsAreStillCounted) {
    Accept(view::Cen);
    UseStepCounts(view::Cen, 3, 12);
    Find(win(view::Cen), "Mnu_m0").trigger();
    Ticks(win(view::Cen), 36);
    EXPECT_EQ(state().PeriodCount, 1);
    EXPECT_EQ(Counter(view::Cen), "1");
}

struct EndingCase {
    const char* name;
    int view;
    bool lightStar;
    Vec2 offset;
    const char* message;
};

class ViewEndingTest : public ViewTickTest, public ::testing::WithParamInterface<EndingCase> {};

// The planet starts 0.02 from a star or 25 away from it, and the run must end by itself. The Go
// button must read "&Пуск" and be disabled, every pane must show the message, and there must be
// one beep and no dialog.
TEST_P(ViewEndingTest, EndsTheRunWithItsMessageInEveryPane) {
    const EndingCase& c = GetParam();
    Accept(c.view);
    ViewWindow& w = win(c.view);
    PlanetNextTo(c.lightStar, c.offset);
    w.ToggleRun();
    // The cap of 50 ticks makes a case that never ends fail at the assert instead of looping.
    for (int i = 0; i < 50 && w.running(); ++i) w.timer().tick();
    ASSERT_FALSE(w.running());
    EXPECT_EQ(Go(c.view).text(), "&Пуск");
    EXPECT_FALSE(Go(c.view).isEnabled());
    EXPECT_TRUE(PrintedSomewhere(w, c.message));
    EXPECT_EQ(host_.ctx.beeps(), 1);
    EXPECT_TRUE(host_.ctx.scripted().calls().empty()) << "the message stands in the picture, not in a box";
    w.timer().tick();
    EXPECT_FALSE(w.timer().isActive()) << "the next timer event switches the timer off";

    // Started again without a reset, the run ends again at its first tick.
    const std::int64_t ticks = state().TickCount;
    // Started again after the end, the run takes one more tick and then stops. RestartRun()
    // re-enables Go.
    Find(w, "Menu_StartPause").trigger();
    w.timer().tick();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(state().TickCount, ticks + 1);
    w.RestartRun();
    EXPECT_TRUE(Go(c.view).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ViewEndingTest,
    ::testing::Values(
        EndingCase{"FallOnTheLightStar", view::Cen, true, {0.02, 0}, "Планета упала на поверхность легкой звезды ..."},
        EndingCase{"FallOnTheHeavyStar", view::HelGeo, false, {0, 0.02}, "Планета упала на поверхность тяжелой звезды ..."},
        EndingCase{"Escape", view::GeoCen, true, {25, 0}, "Планета улетела очень далеко ... "}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// After the planet falls on the light star, the planet's pixel in the shown light-star window has
// the hit colour.
TEST_F(ViewTickTest, FallOnTheLightStarMarksThePlanetInTheShownLightStarWindow) {
    Accept(view::Planet);
    ASSERT_TRUE(aux(AuxStar::Light).isVisible());
    PlanetNextTo(true, {0.02, 0});
    ViewWindow& w = win(view::Planet);
    w.ToggleRun();
    for (int i = 0; i < 50 && w.running(); ++i) w.SimulationTick();
    const PixelPoint planet = pixels().LightWinPlanet;
    EXPECT_EQ(aux(AuxStar::Light).picture().pixel(planet.X, planet.Y), state().HitColor);
}

// 300 ticks forward and 300 reversed bring TickCount back to 0. The positions must return within
// 1e-9, and the velocities must come back negated.
TEST_F(ViewTickTest, ReversalBringsTheBodiesBackToTheirStart) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    const ThreeBodyState start = state();
    Ticks(w, 300);
    Find(w, "Mnu_Reverse").trigger();
    EXPECT_EQ(state().TimeDirection, -1);
    Ticks(w, 300);
    EXPECT_EQ(state().TickCount, 0);
    const double eps = 1e-9;
    EXPECT_NEAR(state().StarSeparation.x, start.StarSeparation.x, eps);
    EXPECT_NEAR(state().StarSeparation.y, start.StarSeparation.y, eps);
    EXPECT_NEAR(state().RelativeVelocity.x, -start.RelativeVelocity.x, eps);
    EXPECT_NEAR(state().RelativeVelocity.y, -start.RelativeVelocity.y, eps);
    EXPECT_NEAR(state().TestBodyState.x, start.TestBodyState.x, eps);
    EXPECT_NEAR(state().TestBodyState.y, start.TestBodyState.y, eps);
    EXPECT_NEAR(state().TestBodyState.vx, -start.TestBodyState.vx, eps);
    EXPECT_NEAR(state().TestBodyState.vy, -start.TestBodyState.vy, eps);
}

// Here a revolution is 36 ticks. Reversing after one revolution sets MarkCount to 1. Three ticks
// back give tick 33 and mark 0 with the counter at "0". Thirty-five more give tick −2, still "0",
// and one more tick gives "−1".
TEST_F(ViewTickTest, ReversalAfterARevolutionCountsBackThroughZero) {
    Accept(view::Cen);
    UseStepCounts(view::Cen, 3, 12);
    ViewWindow& w = win(view::Cen);
    Ticks(w, 36);
    ASSERT_EQ(state().PeriodCount, 1);
    w.ReverseMotion();
    EXPECT_EQ(state().MarkCount, 1);
    Ticks(w, 3);
    EXPECT_EQ(state().TickCount, 33);
    EXPECT_EQ(state().MarkCount, 0);
    EXPECT_EQ(Counter(view::Cen), "0");
    Ticks(w, 35);
    EXPECT_EQ(state().TickCount, -2);
    EXPECT_EQ(Counter(view::Cen), "0");
    Ticks(w, 1);
    EXPECT_EQ(Counter(view::Cen), "-1");
}

// Both limits tried, 2,000,016 = 36 × 55,556 and 2,000,000,016 = 36 × 55,555,556, are whole
// revolutions. Mark 11 plus one tick therefore completes revolution 41, and a window past its
// limit restarts at 0 instead. Cen's limit is passed at 2,000,016, Helio's only at 2,000,000,016,
// and the run keeps going either way.
TEST_F(ViewTickTest, PassingTheTickLimitRestartsAtTheEndOfARevolutionAndKeepsRunning) {
    struct Case {
        int view;
        std::int64_t ticks;
        bool restarts;
    };
    for (const Case c : {Case{view::Cen, 2'000'016, true}, Case{view::Helio, 2'000'016, false},
                         Case{view::Helio, 2'000'000'016, true}}) {
        SCOPED_TRACE(win(c.view).objectName().toStdString() + " at " + std::to_string(c.ticks));
        Accept(c.view);
        UseStepCounts(c.view, 3, 12);
        ViewWindow& w = win(c.view);
        w.ToggleRun();
        state().TickCount = c.ticks - 1;
        state().MarkCount = 11;
        state().PeriodCount = 40;
        w.SimulationTick();
        EXPECT_EQ(state().TickCount, c.restarts ? 0 : c.ticks);
        EXPECT_EQ(state().PeriodCount, c.restarts ? 0 : 41);
        EXPECT_TRUE(w.running());
        w.ToggleRun();
    }
}

// Tick 40,002 is a multiple of 3 and completes the 12th mark, so the revolution count passes
// 32,767. The pause-and-resume then saves 40,003 ticks and 32,768 revolutions.
TEST_F(ViewTickTest, LongRunsCountPastSixteenBits) {
    Accept(view::Helio);
    UseStepCounts(view::Helio, 3, 12);
    ViewWindow& w = win(view::Helio);
    state().TickCount = 40'001;
    state().MarkCount = 11;
    state().PeriodCount = 32'767;
    Ticks(w, 2);
    EXPECT_EQ(state().PeriodCount, 32'768);
    EXPECT_EQ(Counter(view::Helio), "32768");
    w.ToggleRun();
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment.ticks, 40'003) << "the moment of a pause after 40000 ticks is kept whole";
    EXPECT_EQ(state().SavedMoment.periods, 32'768);
}

// The toggle at tick 0 saves 0. The toggle after 5 ticks saves 5, and the toggle at tick 8 leaves
// it at 5. The two-pane HelCen window never saves a moment.
TEST_F(ViewTickTest, SavedMomentIsTheFirstToggleAfterTheRunHasAdvanced) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment.ticks, 0);
    Ticks(w, 5);
    w.ToggleRun();
    Ticks(w, 3);
    w.ToggleRun();
    EXPECT_EQ(state().SavedMoment.ticks, 5);

    Accept(view::HelCen);
    Ticks(win(view::HelCen), 5);
    win(view::HelCen).ToggleRun();
    EXPECT_EQ(state().SavedMoment.ticks, 0) << "the two-pane windows never store it";
}

// Restart while running puts the count and the planet back at their start and keeps the run going.
TEST_F(ViewTickTest, RestartWhileRunningDrawsTheStartAndGoesOn) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    Ticks(w, 20);
    Find<QPushButton>(w, "Command_Restart").click();
    EXPECT_EQ(state().TickCount, 0);
    EXPECT_EQ(state().TestBodyState, state().TestBodyStart);
    EXPECT_TRUE(w.running());
}

// The presented region covers only the rectangles the tick drew into, each of them small.
TEST_F(ViewTickTest, TickPresentsOnlyTheRectanglesItDrewInto) {
    // Checked for a single-pane window and a two-pane window.
    for (const int v : {view::Helio, view::HelGeo}) {
        Accept(v);
        ViewWindow& w = win(v);
        Ticks(w, 3);
        std::vector<RecordingPicture*> pictures;
        for (int i = 0; i < w.paneCount(); ++i) pictures.push_back(&static_cast<RecordingPicture&>(w.picture(i)));
        auto& geo = static_cast<RecordingPicture&>(aux(AuxStar::Light).picture());
        // True when every rectangle a pane logged as drawn lies inside its presented region.
        const auto allPresented = [&pictures] {
            return std::all_of(pictures.begin(), pictures.end(), [](const RecordingPicture* p) {
                QRegion drawn;
                for (const QRect& r : p->repaints) drawn += r;
                return drawn.subtracted(p->presented).isEmpty();
            });
        };
        // What earlier ticks drew is presented before the tick watched.
        ASSERT_TRUE(tessmoor::testing::waitPatientlyFor(allPresented)) << "earlier ticks were never presented";
        for (RecordingPicture* p : pictures) p->forget();
        geo.forget();
        w.SimulationTick();
        EXPECT_TRUE(tessmoor::testing::waitPatientlyFor(allPresented)) << "the tick was never presented";
        for (int i = 0; i < w.paneCount(); ++i) {
            SCOPED_TRACE(w.picture(i).objectName().toStdString() + " of " + w.objectName().toStdString());
            const auto& picture = static_cast<RecordingPicture&>(w.picture(i));
            const QRect whole = w.picture(i).rect();
            ASSERT_FALSE(picture.repaints.empty());
            QRegion drawn;
            long long drawnArea = 0;
            for (const QRect& r : picture.repaints) {
                // Each drawn rectangle must be under a fiftieth of the pane. For example, in a 500
                // × 400 pane that is under 4000 pixels.
                EXPECT_LT(r.width() * r.height(), whole.width() * whole.height() / 50) << r.x() << "," << r.y();
                EXPECT_TRUE(whole.contains(r));
                drawn += r;
                drawnArea += r.width() * r.height();
            }
            EXPECT_EQ(drawn.subtracted(picture.presented), QRegion()) << "drawn but not presented";
            // Neighbours are joined only where their bounding box is no larger than the two.
            long long presentedArea = 0;
            for (const QRect& r : picture.presented) presentedArea += r.width() * r.height();
            // The presented area, summed over its rectangles, may not exceed the summed drawn
            // area.
            EXPECT_LE(presentedArea, drawnArea) << "presented beyond what the tick drew";
        }
        // Only in Helio is the light-star window shown, so only there must the tick draw into it.
        if (v == view::Helio) {
            EXPECT_FALSE(geo.repaints.empty()) << "the shown magnified window is stepped";
        }
    }
}

}  // namespace
}  // namespace threebody::testing
