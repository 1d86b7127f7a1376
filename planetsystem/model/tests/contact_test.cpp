// First contact in the substep integrator: which pair is reported and the state it leaves.

#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using testing::Body;
using testing::ExpectNear;
using testing::SystemOf;

// Body reads as mass, radius, then the state {x, y, vx, vy}. This star of mass 1 sits at rest at
// the origin with radius 0.03, so a body touches it when nearer than 0.03 plus its own radius.
constexpr Body kStarAtRest{1, 0.03, {0, 0, 0, 0}};

TEST(Contact, TwoPlanetsTouchingMergeAtTheMassWeightedState) {
    // The planets start 0.01 apart and their radii sum to 0.0105 + 0.0015 = 0.012, so they touch
    // in the first substep. The lower index, 1, receives the merged state.
    PlanetarySim s = SystemOf({kStarAtRest, {0.006, 0.0105, {2, 0, 0, 1}}, {0.005, 0.0015, {2.01, 0, 0, 0.5}}});
    const PlanetarySim before = s;
    AdvanceSubsteps(s);
    EXPECT_EQ(s.PlanetCollision, kTrue);
    EXPECT_EQ(s.StarCollision, kFalse);
    EXPECT_EQ(s.CollisionLow, 1);
    EXPECT_EQ(s.CollisionHigh, 2);
    // (0.006 * 2 + 0.005 * 2.01) / 0.011; (0.006 * 1 + 0.005 * 0.5) / 0.011
    ExpectNear(s.BodyState[1], {2.0045454545, 0, 0, 0.7727272727}, 1e-10);
    // The star and planet 2 keep their starting states, and BodyMass is not yet combined.
    // AdvanceSubsteps reports the pair and writes the merged state; moving the mass is left to
    // CompleteMerge.
    EXPECT_EQ(s.BodyState[0], before.BodyState[0]);
    EXPECT_EQ(s.BodyState[2], before.BodyState[2]);
    EXPECT_EQ(s.BodyMass, before.BodyMass);
}

// Planet 3 at x = 0.02 is within 0.03 + 0.003 of the star while planets 1 and 2 also overlap. The
// star pair is the one reported, and the planet flag stays unset.
TEST(Contact, StarPairIsReportedBeforeAPlanetPairOfTheSameSubstep) {
    PlanetarySim s = SystemOf({kStarAtRest, {0.006, 0.0105, {2, 0, 0, 0}}, {0.005, 0.0015, {2.01, 0, 0, 0}},
                               {0.001, 0.003, {0.02, 0, 0, 0}}});
    AdvanceSubsteps(s);
    EXPECT_EQ(s.StarCollision, kTrue);
    EXPECT_EQ(s.PlanetCollision, kFalse);
    EXPECT_EQ(s.CollisionLow, 0);
    EXPECT_EQ(s.CollisionHigh, 3);
}

TEST(Contact, MasslessPlanetsPassThroughEachOtherButJoinAMassiveBody) {
    // Two massless planets at one point: no contact is reported, and the velocity stays finite
    // even though the distance between them is zero.
    PlanetarySim s = SystemOf({kStarAtRest, {0, 0.01, {2, 0, 0, 0}}, {0, 0.01, {2, 0, 0, 0}}});
    AdvanceSubsteps(s);
    EXPECT_EQ(s.PlanetCollision, kFalse);
    EXPECT_TRUE(std::isfinite(s.BodyState[1].vx));

    // A massless body adds nothing to the mass-weighted state: (0.002 * 2 + 0 * 2.005) / 0.002 =
    // 2, so planet 1 keeps exactly its own state.
    PlanetarySim joined = SystemOf({kStarAtRest, {0.002, 0.01, {2, 0, 0, 0.7}}, {0, 0.01, {2.005, 0, 0, 0.1}}});
    AdvanceSubsteps(joined);
    EXPECT_EQ(joined.PlanetCollision, kTrue);
    EXPECT_EQ(joined.BodyState[1], (PhasePoint{2, 0, 0, 0.7}));
}

TEST(Contact, PairExactlyTheSumOfRadiiApartOnTheHalfStepDoesNotTouch) {
    // Both at rest: the half-step positions are the positions, 0.25 apart; radii 0.125 each.
    PlanetarySim s = SystemOf({{0, 0.125, {0, 0, 0, 0}}, {0.001, 0.125, {0.25, 0, 0, 0}}});
    // A gap exactly equal to the sum of the radii is not contact; the comparison is strict, so the
    // 0.2499 gap below does touch.
    AdvanceSubsteps(s);
    EXPECT_EQ(s.StarCollision, kFalse);
    PlanetarySim closer = SystemOf({{0, 0.125, {0, 0, 0, 0}}, {0.001, 0.125, {0.2499, 0, 0, 0}}});
    AdvanceSubsteps(closer);
    EXPECT_EQ(closer.StarCollision, kTrue);
}

TEST(Contact, ContactAtALaterSubstepKeepsTheStateOfTheSubstepBefore) {
    // Planet 2 closes in on planet 1; the contact comes after a few substeps.
    PlanetarySim s = SystemOf({kStarAtRest, {0.006, 0.0105, {2, 0, 0, 0}}, {0.005, 0.0015, {2.05, 0, -1, 0}}},
                              1e-3, 200);
    // With 200 substeps of 1e-3, the run stops at the first contact rather than going on past it,
    // as the comparison with the stepwise run shows.
    AdvanceSubsteps(s);
    ASSERT_EQ(s.PlanetCollision, kTrue);

    // The same system advanced one substep per call, so the loop can hold the state from just
    // before the contact substep in previous.
    PlanetarySim stepwise = SystemOf({kStarAtRest, {0.006, 0.0105, {2, 0, 0, 0}}, {0.005, 0.0015, {2.05, 0, -1, 0}}},
                                     1e-3, 1);
    PlanetarySim previous = stepwise;
    while (!IsSet(stepwise.PlanetCollision)) {
        previous = stepwise;
        AdvanceSubsteps(stepwise);
    }
    // Bodies outside the merge keep the state of the substep before contact, while slot 1 holds
    // the merged state, which differs from its own state before contact.
    EXPECT_EQ(s.BodyState[0], previous.BodyState[0]);
    EXPECT_EQ(s.BodyState[2], previous.BodyState[2]);
    EXPECT_EQ(s.BodyState[1], stepwise.BodyState[1]);
    EXPECT_NE(s.BodyState[1], previous.BodyState[1]);
}

// Zero radii rule out contact even at zero distance. Exact equality with zero states fails on any
// NaN, so the coincident pair must leave both states exactly zero.
TEST(Contact, MassivePairAtZeroDistanceWithoutRadiiStaysFinite) {
    PlanetarySim s = SystemOf({{1, 0, {0, 0, 0, 0}}, {0.001, 0, {0, 0, 0, 0}}});
    AdvanceSubsteps(s);
    EXPECT_EQ(s.BodyState[0], (PhasePoint{}));
    EXPECT_EQ(s.BodyState[1], (PhasePoint{}));
}

}  // namespace
}  // namespace planetsystem
