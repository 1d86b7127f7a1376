/*
 * Checks the planet list edits on a PlanetarySim. AddEnteredPlanet builds a planet from
 * PlanetInputs, and RemovePlanetAtRow and MovePlanetToTop take 0-based list rows, while body slots
 * start at 1 after the star at 0. Edits reset the run, setting TickCounter and ZoomExponent to 0
 * and StartPlanetCount to the new count. Removing the only planet is the exception and leaves the
 * run as it was. The accept checks rescale or raise radii, and refuse a frame choice or an empty
 * list.
 */
#include "planetsystem/model/planet_list.h"

#include <gtest/gtest.h>

#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using testing::StartedSystem;

// Enters a planet of mass `mass` at `distance` AU and `position` degrees and adds it.
AddPlanetOutcome Add(PlanetarySim& s, double distance, double position, double mass = 0.001) {
    // Speed 1, direction 90 and radius ratio 0.1 are fixed here, so only the distance, position
    // and mass vary between calls.
    s.PlanetInputs.Mass = mass;
    s.PlanetInputs.Distance = distance;
    s.PlanetInputs.Position = position;
    s.PlanetInputs.Speed = 1;
    s.PlanetInputs.Direction = 90;
    s.PlanetInputs.RadiusRatio = 0.1;
    return AddEnteredPlanet(s);
}

PlanetarySim EmptySystem() {
    PlanetarySim s = StartedSystem();
    ClearPlanets(s);
    return s;
}

TEST(PlanetListAdd, ANearDuplicateIsRefusedAndANeighbourTaken) {
    PlanetarySim s = EmptySystem();
    ASSERT_EQ(Add(s, 1.0, 60), AddPlanetOutcome::Added);
    const PlanetarySim before = s;
    // Both 0.0005 AU and 0.5 degrees are close enough to count as a duplicate.
    EXPECT_EQ(Add(s, 1.0005, 60.5), AddPlanetOutcome::Duplicate);
    // Add wrote the refused values into PlanetInputs; those are put back so the rest of the system
    // can be compared whole.
    s.PlanetInputs = before.PlanetInputs;
    EXPECT_EQ(s, before);
    // 0.002 AU is already too far to count as a duplicate, so this planet is taken.
    EXPECT_EQ(Add(s, 1.002, 60.5), AddPlanetOutcome::Added);
    EXPECT_EQ(s.PlanetCount, 2);
    EXPECT_EQ(s.PlanetInitialConditions[2].Distance, 1.002);
}

TEST(PlanetListAdd, ResetsTheRunWithNewColoursAndTheAutomaticScale) {
    PlanetarySim s = StartedSystem();
    s.TickCounter = 77;
    s.ZoomExponent = 3;
    ASSERT_EQ(Add(s, 3, 10), AddPlanetOutcome::Added);
    EXPECT_EQ(s.PlanetCount, 4);
    EXPECT_EQ(s.StartPlanetCount, 4);
    EXPECT_EQ(s.TickCounter, 0);
    EXPECT_EQ(s.ZoomExponent, 0);
    // Planet 4 takes palette entry 15 - 4 = 11, and its radius is the ratio 0.1 times the entered
    // star radius.
    EXPECT_EQ(s.FillColour[4], PaletteColour(15 - 4));
    EXPECT_DOUBLE_EQ(s.BodyRadius[4], 0.1 * s.PlanetInputs.StarRadius);
}

TEST(PlanetListAdd, StopsAtNineteenPlanets) {
    PlanetarySim s = EmptySystem();
    // The distances 1, 1.1, 1.2 and so on are far enough apart that none is a duplicate, so each
    // add succeeds until kMaxPlanets.
    for (int i = 0; i < kMaxPlanets; ++i) ASSERT_EQ(Add(s, 1 + 0.1 * i, 0), AddPlanetOutcome::Added);
    EXPECT_EQ(Add(s, 9, 0), AddPlanetOutcome::TooManyPlanets);
    EXPECT_EQ(s.PlanetCount, kMaxPlanets);
}

TEST(PlanetListRemove, TheMiddleOfThreeLeavesTheOuterTwoAndResets) {
    PlanetarySim s = StartedSystem();
    s.ZoomExponent = 2;
    s.TickCounter = 12;
    const PlanetStart third = s.PlanetInitialConditions[3];
    const Color secondColour = s.FillColour[2];
    // Row 1 is body 2; planet 3 moves down into slot 2.
    ASSERT_TRUE(RemovePlanetAtRow(s, 1));
    EXPECT_EQ(s.PlanetCount, 2);
    EXPECT_EQ(s.BodyMass[1], 0.006);
    EXPECT_EQ(s.BodyMass[2], 0.0022);
    EXPECT_EQ(s.PlanetInitialConditions[2], third);
    // Colours stay by place, so slot 2 keeps its old colour instead of taking planet 3's.
    EXPECT_EQ(s.FillColour[2], secondColour);  // colours stay by place
    EXPECT_EQ(s.ZoomExponent, 0);
    EXPECT_EQ(s.TickCounter, 0);
    EXPECT_EQ(s.StartPlanetCount, 2);
}

TEST(PlanetListRemove, TheOnlyPlanetLeavesAnEmptyListWithoutAReset) {
    PlanetarySim s = EmptySystem();
    ASSERT_EQ(Add(s, 1, 0), AddPlanetOutcome::Added);
    s.TickCounter = 5;
    ASSERT_TRUE(RemovePlanetAtRow(s, 0));
    EXPECT_EQ(s.PlanetCount, 0);
    // With the list left empty, there is no reset and TickCounter stays at 5.
    EXPECT_EQ(s.TickCounter, 5);
}

TEST(PlanetListRemove, WithoutASelectedRowNothingIsRemoved) {
    PlanetarySim s = StartedSystem();
    const PlanetarySim before = s;
    EXPECT_FALSE(RemovePlanetAtRow(s, -1));
    // Rows run 0 to 2 for three planets, so -1 and 3 are both refused and nothing changes.
    EXPECT_FALSE(RemovePlanetAtRow(s, 3));
    EXPECT_EQ(s, before);
}

TEST(PlanetListMoveUp, TheThirdOfFourGoesFirstWithItsColours) {
    PlanetarySim s = StartedSystem();
    ASSERT_EQ(Add(s, 3, 10), AddPlanetOutcome::Added);
    PerBody<double> mass = s.BodyMass;
    PerBody<Color> fill = s.FillColour;
    s.TickCounter = 9;
    ASSERT_TRUE(MovePlanetToTop(s, 2));
    // The list turns round so that row 2, body 3, comes first. New place i holds old body order[i
    // - 1]: 1 gets 3, 2 gets 4, 3 gets 1, 4 gets 2. Colours and their backups move with the
    // bodies.
    const int order[] = {3, 4, 1, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.BodyMass[i], mass[order[i - 1]]) << "place " << i;
        EXPECT_EQ(s.FillColour[i], fill[order[i - 1]]) << "place " << i;
        EXPECT_EQ(s.FillColourBackup[i], fill[order[i - 1]]) << "place " << i;
    }
    EXPECT_EQ(s.TickCounter, 0);
    // Row 0 is already at the top, so nothing is moved.
    EXPECT_FALSE(MovePlanetToTop(s, 0));
}

TEST(PlanetListAccept, ADoubledStarRadiusDoublesEveryPlanet) {
    PlanetarySim s = StartedSystem();
    const PerBody<double> radii = s.BodyRadius;
    s.PlanetInputs.StarRadius = 0.06;
    // The old star radius is passed in, and each planet's radius is scaled by new over old: 0.06 /
    // 0.03 = 2.
    RescalePlanetRadii(s, 0.03);
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(s.BodyRadius[i], 2 * radii[i]);
}

TEST(PlanetListAccept, ARadiusTooSmallForTheMassIsRaised) {
    PlanetarySim s = EmptySystem();
    s.PlanetInputs.StarRadius = 0.03;
    ASSERT_EQ(Add(s, 1, 0, 0.01), AddPlanetOutcome::Added);
    s.BodyRadius[1] = 0.001;
    s.PlanetInputs.RadiusRatio = 0.05;
    ASSERT_TRUE(HasPlanetsTooSmallForTheirMass(s));
    EXPECT_TRUE(RaiseTooSmallRadii(s));
    // The radius is raised to 0.7 * 0.03 * 0.1 = 0.0021, and the ratio follows as 0.0021 / 0.03 =
    // 0.07.
    EXPECT_DOUBLE_EQ(s.BodyRadius[1], 0.7 * 0.03 * 0.1);
    EXPECT_DOUBLE_EQ(s.PlanetInputs.RadiusRatio, 0.07);
    EXPECT_FALSE(HasPlanetsTooSmallForTheirMass(s));
}

TEST(PlanetListAccept, RefusalsAndFrameCodes) {
    PlanetarySim s = StartedSystem();
    // All three frames are refused as ThreeFrames and none as NoFrame. Two frames pass, and
    // heliocentric plus geocentric code as HelGeo.
    EXPECT_EQ(AcceptRefusalOf(s, FrameModeOf(true, true, true)), AcceptRefusal::ThreeFrames);
    EXPECT_EQ(AcceptRefusalOf(s, FrameModeOf(false, false, false)), AcceptRefusal::NoFrame);
    EXPECT_EQ(AcceptRefusalOf(s, FrameModeOf(true, false, true)), std::nullopt);
    EXPECT_EQ(FrameModeOf(true, false, true), frame::HelGeo);
    EXPECT_EQ(FrameModeOf(false, true, true), frame::CenGeo);
    ClearPlanets(s);
    // With the list cleared, even a single frame is refused as NoPlanets.
    EXPECT_EQ(AcceptRefusalOf(s, frame::Helio), AcceptRefusal::NoPlanets);
}

}  // namespace
}  // namespace planetsystem
