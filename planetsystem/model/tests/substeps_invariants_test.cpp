// Physics of the substep integrator without contacts: conserved energy and momentum within the
// bound of a second-order scheme, a closed orbit, time reversal and exact repetition.

#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using testing::ExpectNear;

void RunTicks(PlanetarySim& s, int ticks) {
    for (int t = 0; t < ticks; ++t) {
        AdvanceSubsteps(s);
        ASSERT_FALSE(IsSet(s.PlanetCollision) || IsSet(s.StarCollision)) << "contact at tick " << t;
    }
}

// The default system over one year (1800 ticks), with its radii shrunk so that no pair touches.
PlanetarySim DefaultWithoutContacts() {
    PlanetarySim s = testing::StartedSystem();
    for (int i = 0; i <= s.PlanetCount; ++i) s.BodyRadius[i] = 1e-9;
    return s;
}

double RelativeEnergyDrift(PlanetarySim s, int ticks) {
    const double e0 = testing::Energy(s);
    double worst = 0;
    for (int t = 0; t < ticks; ++t) {
        AdvanceSubsteps(s);
        worst = std::max(worst, std::abs(testing::Energy(s) - e0));
    }
    return worst / std::abs(e0);
}

TEST(SubstepInvariants, EnergyStaysWithinTheBoundAndQuartersWhenTheStepHalves) {
    const PlanetarySim s = DefaultWithoutContacts();
    const double coarse = RelativeEnergyDrift(s, 1800);
    PlanetarySim fine = s;
    fine.SubstepsPerTick *= 2;
    ComputeTimeStep(fine);
    const double halved = RelativeEnergyDrift(fine, 1800);
    EXPECT_LT(coarse, 1e-5);
    EXPECT_GT(coarse / halved, 3.0);  // second order: 4 in the limit
    EXPECT_LT(coarse / halved, 5.0);
}

TEST(SubstepInvariants, MomentumAndCentreOfMassStayPut) {
    PlanetarySim s = DefaultWithoutContacts();
    RunTicks(s, 1800);
    const PhasePoint p = testing::Momentum(s);
    ExpectNear(p, {}, 1e-14);
}

TEST(SubstepInvariants, LonePlanetClosesItsOrbitAfterOnePeriod) {
    // Circular orbit about the star at 1 AU: period 2 pi / sqrt(1 + m).
    const double m = 1e-3;
    const double v = std::sqrt(1 + m);
    PlanetarySim s = testing::SystemOf({{1, 1e-9, {-m / (1 + m), 0, 0, -m * v / (1 + m)}},
                                        {m, 1e-9, {1 / (1 + m), 0, 0, v / (1 + m)}}});
    s.YearLength = 2 * tessmoor::kPi / std::sqrt(1 + m);
    s.TicksPerMark = 100;
    s.MarksPerYear = 10;
    s.SubstepsPerTick = 20;
    ComputeTimeStep(s);
    const PlanetarySim start = s;
    RunTicks(s, 1000);
    ExpectNear(s.BodyState[1], start.BodyState[1], 1e-6);
    ExpectNear(s.BodyState[0], start.BodyState[0], 1e-9);
}

TEST(SubstepInvariants, ReversedVelocitiesBringTheSystemBack) {
    PlanetarySim s = DefaultWithoutContacts();
    const PlanetarySim start = s;
    RunTicks(s, 600);
    ReverseTime(s);
    RunTicks(s, 600);
    for (int i = 0; i <= s.PlanetCount; ++i) {
        const PhasePoint& b = s.BodyState[i];
        ExpectNear({b.x, b.y, -b.vx, -b.vy}, start.BodyState[i], 1e-10);
    }
}

TEST(SubstepInvariants, CopiedStateContinuesToIdenticalNumbers) {
    PlanetarySim s = DefaultWithoutContacts();
    RunTicks(s, 100);
    PlanetarySim copy = s;
    RunTicks(s, 300);
    RunTicks(copy, 300);
    EXPECT_EQ(copy, s);
}

TEST(SubstepInvariants, StarAloneDriftsByItsVelocity) {
    PlanetarySim s = testing::SystemOf({{1, 0.03, {0.5, -1, 0.25, 0.125}}}, 0.01, 4);
    AdvanceSubsteps(s);
    ExpectNear(s.BodyState[0], {0.51, -0.995, 0.25, 0.125}, 1e-15);
    EXPECT_FALSE(IsSet(s.StarCollision));
}

}  // namespace
}  // namespace planetsystem
