// Merges as the windows show them: the message line, the slower marks of the heliocentric
// window, the end when every planet has fallen onto the star and the restart after merges.

#include "planetsystem/ui/tests/morvane_test_support.h"

namespace planetsystem::testing {
namespace {

class Merges : public StartedMorvane {
protected:
    // Planet 2 starts touching planet 1.
    void TouchingPair() { SetPlanet(2, 0.005, 2.005, 0, 1.15, 0.0015); }
    // Planet 1 starts inside the star.
    void PlanetOneInTheStar() { SetPlanet(1, 0.006, 0.02, 0, 1, 0.0105); }

    // Resets the model before the window restarts its run, so the restart starts from the planets
    // just placed by SetPlanet.
    void Restart(PlanetViewWindow& w) {
        ResetSimulation(sim());
        w.RestartRun();
    }
};

// One timer tick after Go merges the touching pair. Three planets become two, and the run keeps
// going. The message reports the count left, ticks per mark are raised to 450, and the merged body
// stays at index 1.
TEST_F(Merges, PairMergeWritesItsMessageAndSlowsTheHeliocentricMarks) {
    PlanetViewWindow& w = *shown();
    TouchingPair();
    Restart(w);
    go(w).click();
    w.timer().tick();
    EXPECT_EQ(sim().PlanetCount, 2);
    EXPECT_EQ(w.messageLine(), "Произошло столкновение планет ... (осталось 2 планет)");
    EXPECT_EQ(sim().TicksPerMark, 450);
    EXPECT_EQ(sim().TickCounter, 1);
    EXPECT_TRUE(w.running());
    EXPECT_NEAR(sim().BodyMass[1], 0.011, 1e-15);
}

// Cutting the count to 1 leaves only planet 1, which lies inside the star, so the first tick
// removes the last planet. That ends the run with Go disabled and its caption back to the start
// text.
TEST_F(Merges, LastPlanetOntoTheStarEndsTheRunUntilRestart) {
    PlanetViewWindow& w = *shown();
    PlanetOneInTheStar();
    sim().PlanetCount = 1;
    Restart(w);
    go(w).click();
    w.timer().tick();
    EXPECT_EQ(sim().PlanetCount, 0);
    EXPECT_EQ(w.messageLine(), "Все планеты столкнулись со звездой ...");
    EXPECT_FALSE(w.running());
    EXPECT_EQ(go(w).text(), "&Пуск");
    EXPECT_FALSE(go(w).isEnabled());
    // Opening the frame menu brings the starting single planet back and enables Go again.
    w.FrameMenuOpened();
    EXPECT_EQ(sim().PlanetCount, 1);
    EXPECT_TRUE(go(w).isEnabled());
}

TEST_F(Merges, RestartAfterMergesBringsBackEveryPlanetWithItsColours) {
    PlanetViewWindow& w = *shown();
    TouchingPair();
    Restart(w);
    // Snapshot taken after the restart and before any tick, so it holds all three planets for the
    // comparison after the Restart button.
    const PlanetarySim start = sim();
    w.SimulationTick();
    ASSERT_EQ(sim().PlanetCount, 2);
    child<QPushButton>(w, "Command_Restart").click();
    EXPECT_EQ(sim().PlanetCount, 3);
    EXPECT_EQ(sim().BodyMass, start.BodyMass);
    EXPECT_EQ(sim().FillColour, start.FillColour);
    EXPECT_EQ(sim().BodyState, start.BodyState);
    EXPECT_EQ(years(w), "0");
}

// Parameter of one case: the frame menu item chosen first, the message expected after planet 1
// falls onto the star, and whether the run stops.
struct PlanetOneCase {
    const char* item;
    const char* message;
    bool stops;
};

class PlanetOneIntoTheStar : public Merges, public ::testing::WithParamInterface<PlanetOneCase> {};

TEST_P(PlanetOneIntoTheStar, StopsTheWindowsWithAGeocentricPicture) {
    const PlanetOneCase& c = GetParam();
    // An empty item name triggers no menu item, so that case runs in the window's own frame.
    if (*c.item) item(*shown(), c.item).trigger();
    PlanetViewWindow& w = *shown();
    PlanetOneInTheStar();
    Restart(w);
    go(w).click();
    w.timer().tick();
    EXPECT_EQ(sim().PlanetCount, 2);
    EXPECT_EQ(w.messageLine(), c.message);
    // The three items whose names end in Geo are the cases expected to stop and to write no count.
    EXPECT_EQ(w.running(), !c.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlanetOneIntoTheStar,
    ::testing::Values(PlanetOneCase{"", "Одна из планет столкнулась со звездой ... (осталось 2 планет)", false},
                      PlanetOneCase{"Mnu_Center", "Планета столкнулась со звездой ... (осталось 2 планет)", false},
                      PlanetOneCase{"Mnu_Geo", "Планета столкнулась со звездой ... ", true},
                      PlanetOneCase{"Mnu_HelCen", "Планета столкнулась с звездой ... (осталось 2 планет)", false},
                      PlanetOneCase{"Mnu_HelGeo", "Планета столкнулась со звездой ... ", true},
                      PlanetOneCase{"Mnu_CenGeo", "The earth crashed against the sun ... ", true}));

// With one tick per mark, the merging tick adds no mark, and the next ordinary tick adds exactly
// one.
TEST_F(Merges, MergeTickDrawsNoStepAndCountsNoMark) {
    PlanetViewWindow& w = *shown();
    TouchingPair();
    Restart(w);
    sim().TicksPerMark = 1;
    // Time step recomputed after TicksPerMark is changed, before any tick runs.
    ComputeTimeStep(sim());
    w.SimulationTick();
    EXPECT_EQ(sim().MarkCounter, 0);
    w.SimulationTick();
    EXPECT_EQ(sim().MarkCounter, 1);
}

}  // namespace
}  // namespace planetsystem::testing
