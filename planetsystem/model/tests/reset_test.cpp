// The reset, the entered values of a planet, the restoring of a merged set and the time reversal.

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

using testing::ExpectNear;
using testing::StartedSystem;

// The mass-weighted sums of position and velocity over every body are zero to 1e-15, so the
// start-up centre of mass sits at the origin and is at rest.
TEST(Reset, CentreOfMassIsAtTheOriginAndAtRest) {
    const PlanetarySim s = StartedSystem();
    const PhasePoint p = testing::Momentum(s);
    ExpectNear(p, {}, 1e-15);
    EXPECT_NEAR(s.TotalMass, 1.0132, 1e-15);
    EXPECT_EQ(s.StartPlanetCount, 3);
    EXPECT_EQ(s.BodyRadius[0], 0.03);
    EXPECT_EQ(s.BodyMassBackup[2], 0.005);
}

// Planet 2 is compared as its state minus the star's, which cancels the star's own offset and
// recoil about the centre of mass.
TEST(Reset, PlanetStartsRelativeToTheStarAsEntered) {
    PlanetarySim s = StartedSystem();
    // Position 90 degrees puts planet 2 on +x; direction -90 turns its velocity to +y, against
    // the clock, at the circular speed sqrt((1 + m) / r) for speed 1.
    s.PlanetInitialConditions[2].PositionDegrees = 90;
    s.PlanetInitialConditions[2].Speed = 1;
    ResetSimulation(s);
    const PhasePoint& star = s.BodyState[0];
    const PhasePoint& p = s.BodyState[2];
    ExpectNear({p.x - star.x, p.y - star.y, p.vx - star.vx, p.vy - star.vy},
               {1.85, 0, 0, std::sqrt(1.005 / 1.85)}, 1e-12);
    // Planet 1 at position 0 and speed 1.15 starts on +y moving to -x.
    const PhasePoint& p1 = s.BodyState[1];
    ExpectNear({p1.x - star.x, p1.y - star.y, p1.vx - star.vx, p1.vy - star.vy},
               {0, 2, -1.15 * std::sqrt(1.006 / 2), 0}, 1e-12);
    // HelioPosition holds floats, so x is compared exactly against 1.85f, while y is only required
    // to be within 1e-14 of zero.
    EXPECT_EQ(s.HelioPosition[2].x, 1.85f);
    EXPECT_NEAR(s.HelioPosition[2].y, 0, 1e-14);
    // Planet 1 is the origin of the geocentric frame, so its own geocentric point is zero.
    EXPECT_EQ(s.GeoPosition[1], (FramePoint{0.0f, 0.0f}));
}

TEST(Reset, WithoutPlanetsLeavesTheStarAlone) {
    PlanetarySim s = StartedSystem();
    // With PlanetCount 0 only body 0 remains, and the reset must leave it exactly at rest at the
    // origin (tolerance 0).
    s.PlanetCount = 0;
    ResetSimulation(s);
    ExpectNear(s.BodyState[0], {}, 0);
    EXPECT_EQ(s.GeoPosition[0], (FramePoint{}));
}

TEST(Reset, StorePlanetInputsTakesTheRadiusAsARatioOfTheStar) {
    PlanetarySim s = StartedSystem();
    // Entries in order: mass, two entries from which the radius 0.02 is derived, distance,
    // position angle, speed and direction. The last four are stored unchanged.
    s.PlanetInputs = {0.01, 0.04, 0.5, 3, 45, 0.9, 90};
    StorePlanetInputs(s, 2);
    EXPECT_EQ(s.BodyMass[2], 0.01);
    EXPECT_EQ(s.BodyRadius[2], 0.02);
    const PlanetStart& p = s.PlanetInitialConditions[2];
    EXPECT_EQ(p.Distance, 3);
    EXPECT_EQ(p.PositionDegrees, 45);
    EXPECT_EQ(p.Speed, 0.9);
    EXPECT_EQ(p.DirectionDegrees, 90);
}

TEST(Reset, AddingIsRefusedPastNineteenPlanets) {
    PlanetarySim s = StartedSystem();
    // Each planet gets its own distance (1 + PlanetCount), so no two start at the same place.
    while (s.PlanetCount < kMaxPlanets) {
        s.PlanetInputs.Distance = 1 + s.PlanetCount;
        ASSERT_EQ(AddPlanet(s), AddOutcome::Added);
    }
    EXPECT_EQ(s.BodyMass[19], s.PlanetInputs.Mass);
    // The refused add is checked with the record's operator==: nothing at all may change.
    const PlanetarySim before = s;
    EXPECT_EQ(AddPlanet(s), AddOutcome::TooManyPlanets);
    EXPECT_EQ(s, before);
}

TEST(Reset, RestoreBringsBackTheMergedSetWithItsColoursAndYear) {
    PlanetarySim s = StartedSystem();
    const PlanetarySim start = s;
    // These are the collision fields CompleteMerge reads: planet 2 is merged into planet 1, with
    // the ticks-per-mark rescaling on.
    s.CollisionLow = 1;
    s.CollisionHigh = 2;
    s.PlanetCollision = kTrue;
    CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
    ASSERT_EQ(s.PlanetCount, 2);
    RestoreInitialSet(s);
    ResetSimulation(s);
    EXPECT_EQ(s.PlanetCount, 3);
    // All four bodies, including the removed planet 2, must come back with the start-up mass,
    // radius, fill colour and state.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(s.BodyMass[i], start.BodyMass[i]) << i;
        EXPECT_EQ(s.BodyRadius[i], start.BodyRadius[i]) << i;
        EXPECT_EQ(s.FillColour[i], start.FillColour[i]) << i;
        EXPECT_EQ(s.BodyState[i], start.BodyState[i]) << i;
    }
    EXPECT_EQ(s.TicksPerMark, 139);  // the year is computed again
}

TEST(Reset, ReversingTwiceRestoresVelocitiesDirectionAndMarks) {
    PlanetarySim s = StartedSystem();
    const PlanetarySim start = s;
    // Reversal negates every velocity, leaves positions as they are, flips TimeDirection and moves
    // MarkCounter from 0 to 1. A second reversal returns MarkCounter to 0 and the whole record to
    // its start.
    ReverseTime(s);
    EXPECT_EQ(s.TimeDirection, -1);
    EXPECT_EQ(s.MarkCounter, 1);
    ExpectNear(s.BodyState[1], {start.BodyState[1].x, start.BodyState[1].y, -start.BodyState[1].vx,
                                -start.BodyState[1].vy}, 0);
    ReverseTime(s);
    EXPECT_EQ(s.MarkCounter, 0);
    EXPECT_EQ(s, start);
}

}  // namespace
}  // namespace planetsystem
