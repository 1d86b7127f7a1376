/*
 * Checks ApplyExampleRecord, which copies a record's codes, star radius and planets into a
 * PlanetarySim and returns a fault as an optional that is empty on success. It also checks
 * CreateExampleRecord, which builds a record back from the system. A record comes through Apply,
 * AssignPlanetColours, ResetSimulation and Create unchanged. Create reports the planets the run
 * started with, even after a merge has removed one.
 */
#include <gtest/gtest.h>

#include "planetsystem/model/colours.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/model/planet_list.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

using testing::StartedSystem;

// Each planet reads mass, distance, position degrees, speed, direction degrees, radius; the first
// planet matches the default system's planet 1.
ExampleRecord TwoPlanets() {
    ExampleRecord r;
    r.FrameMode = frame::HelGeo;
    r.OsculOrbitsFlag = kFalse;
    r.MarksStyle = 12;
    r.CurrentHelpContext = 31;
    r.ZoomExponent = 1;
    r.StarRadius = 0.03;
    r.Planets = {{0.006, 2, 0, 1.15, -90, 0.0105}, {0.001, 0.7, 45, 0.9, 80, 0.003}};
    return r;
}

TEST(ExampleApply, TakesTheCodesAndPlanetsAndLeavesTheLastPlanetEntered) {
    PlanetarySim s = StartedSystem();
    ASSERT_FALSE(ApplyExampleRecord(s, TwoPlanets()).has_value());
    EXPECT_EQ(s.PlanetCount, 2);
    EXPECT_EQ(s.FrameMode, frame::HelGeo);
    EXPECT_EQ(s.OsculOrbitsFlag, kFalse);
    EXPECT_EQ(s.MarksStyle, 12);
    // A nonzero MarksStyle also sets MarksPerYear to the same value; the next test shows that zero
    // leaves MarksPerYear as it was.
    EXPECT_EQ(s.MarksPerYear, 12);
    EXPECT_EQ(s.CurrentHelpContext, 31);
    EXPECT_EQ(s.ZoomExponent, 1);
    EXPECT_EQ(s.BodyRadius[0], 0.03);
    EXPECT_EQ(s.BodyRadius[1], 0.0105);
    EXPECT_EQ(s.PlanetInitialConditions[2].PositionDegrees, 45);
    EXPECT_EQ(s.PlanetInitialConditions[2].DirectionDegrees, 80);
    // The entry values hold planet 2; the radius as a share of the star's: 0.003 / 0.03.
    EXPECT_EQ(s.PlanetInputs.Distance, 0.7);
    EXPECT_DOUBLE_EQ(s.PlanetInputs.RadiusRatio, 0.1);
    // The started system had three planets, so applying two must clear the third slot to a default
    // PlanetStart.
    EXPECT_EQ(s.PlanetInitialConditions[3], PlanetStart{});
}

TEST(ExampleApply, MarksStyleZeroKeepsTheMarksPerYear) {
    PlanetarySim s = StartedSystem();
    s.MarksPerYear = 2;
    ExampleRecord r = TwoPlanets();
    r.MarksStyle = 0;
    ASSERT_FALSE(ApplyExampleRecord(s, r).has_value());
    EXPECT_EQ(s.MarksStyle, 0);
    EXPECT_EQ(s.MarksPerYear, 2);
}

TEST(ExampleApply, AFaultyRecordChangesNothing) {
    PlanetarySim s = StartedSystem();
    const PlanetarySim before = s;
    ExampleRecord empty = TwoPlanets();
    empty.Planets.clear();
    // A record with no planets is refused, and the whole system still compares equal to its copy,
    // so nothing is applied in part.
    EXPECT_TRUE(ApplyExampleRecord(s, empty).has_value());
    EXPECT_EQ(s, before);
}

TEST(ExampleCreate, RoundTripsThroughApply) {
    PlanetarySim s = StartedSystem();
    ASSERT_FALSE(ApplyExampleRecord(s, TwoPlanets()).has_value());
    AssignPlanetColours(s);
    ResetSimulation(s);
    EXPECT_EQ(CreateExampleRecord(s), TwoPlanets());
}

TEST(ExampleCreate, AfterAMergeTakesThePlanetsTheRunStartedWith) {
    PlanetarySim s = StartedSystem();
    // The record is taken before the merge so that it holds the three starting planets for
    // comparison.
    const ExampleRecord before = CreateExampleRecord(s);
    ASSERT_EQ(before.Planets.size(), 3u);
    // Planet 2 falls onto the star.
    s.CollisionLow = 0;
    s.CollisionHigh = 2;
    s.StarCollision = kTrue;
    CompleteMerge(s, MergeRule{});
    ASSERT_EQ(s.PlanetCount, 2);
    EXPECT_EQ(CreateExampleRecord(s), before);
}

TEST(ExampleCreate, KeepsAtMostNineteenPlanetsAndLeavesTheSystemAlone) {
    PlanetarySim s = StartedSystem();
    // A StartPlanetCount of 0 with 20 planets: the record is cut to 19 planets, and the system's
    // own count is left at 20.
    s.StartPlanetCount = 0;
    s.PlanetCount = 20;  // a count the panel no longer allows, as an older program left it
    const ExampleRecord r = CreateExampleRecord(s);
    EXPECT_EQ(r.Planets.size(), 19u);
    EXPECT_EQ(s.PlanetCount, 20);
}

}  // namespace
}  // namespace planetsystem
