// The leapfrog's invariants: energy and angular momentum of the binary, a closed orbit after
// one period, time reversal, and exact repetition from a copied state.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using testing::AboutCentre;
using testing::AnyHit;
using testing::BinaryAngularMomentum;
using testing::BinaryEnergy;
using testing::RunTicks;
using testing::Started;
using testing::TicksPerRevolution;

// An eccentric binary (e = 0.44, from the apse at separation 1 out to 2a - 1 = 2.57) with the
// planet far out on a circle of radius 5, where it never comes near a star.
ThreeBodyState EccentricBinary(std::int32_t substeps) {
    ThreeBodyState s = AboutCentre(5, 0, 1, 90);
    s.StarSpeed = 1.2;
    s.SubstepsPerTick = substeps;
    return Started(s);
}

struct Drift {
    double energy = 0;
    double angularMomentum = 0;
};

// The largest departures from the start, sampled after every tick.
Drift LargestDrift(ThreeBodyState s, std::int64_t ticks) {
    const double energy = BinaryEnergy(s), angularMomentum = BinaryAngularMomentum(s);
    Drift drift;
    for (std::int64_t i = 0; i < ticks; ++i) {
        ThreeBodyTick(s, {});
        drift.energy = std::max(drift.energy, std::abs(BinaryEnergy(s) - energy));
        drift.angularMomentum =
            std::max(drift.angularMomentum, std::abs(BinaryAngularMomentum(s) - angularMomentum));
    }
    EXPECT_FALSE(AnyHit(s));
    return drift;
}

TEST(LeapfrogInvariants, BinaryEnergyStaysWithinSecondOrderBoundOverTwentyRevolutions) {
    const ThreeBodyState s = EccentricBinary(85);
    const double dt2 = s.TimeStep * s.TimeStep;
    const Drift drift = LargestDrift(s, 20 * TicksPerRevolution(s));
    EXPECT_LT(drift.energy, 0.05 * dt2);
    EXPECT_GT(drift.energy, 0.0);
    // A central force and drifts along the velocity keep r x v exactly; only round-off remains.
    EXPECT_LT(drift.angularMomentum, 0.01 * dt2);
}

TEST(LeapfrogInvariants, HalvingTheStepQuartersTheEnergyError) {
    const ThreeBodyState coarseStart = EccentricBinary(85), fineStart = EccentricBinary(170);
    const Drift coarse = LargestDrift(coarseStart, 2 * TicksPerRevolution(coarseStart));
    const Drift fine = LargestDrift(fineStart, 2 * TicksPerRevolution(fineStart));
    const double ratio = coarse.energy / fine.energy;
    EXPECT_GT(ratio, 3.6);
    EXPECT_LT(ratio, 4.4);
}

struct ClosedOrbitCase {
    const char* name;
    double starSpeed;
    friend void PrintTo(const ClosedOrbitCase& c, std::ostream* os) { *os << c.name; }
};

class BinaryClosedOrbit : public ::testing::TestWithParam<ClosedOrbitCase> {};

TEST_P(BinaryClosedOrbit, ReturnsToItsStartAfterOnePeriod) {
    ThreeBodyState s = AboutCentre(5, 0, 1, 90);
    s.StarSpeed = GetParam().starSpeed;
    s = Started(s);
    const double dt2 = s.TimeStep * s.TimeStep;
    RunTicks(s, TicksPerRevolution(s));
    ASSERT_FALSE(AnyHit(s));
    // The scheme's phase error after one period is K*dt^2, K a few units for these orbits.
    testing::ExpectNear(s.StarSeparation, {0, 1}, 20 * dt2);
    testing::ExpectNear(s.RelativeVelocity, {GetParam().starSpeed, 0}, 20 * dt2);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, BinaryClosedOrbit,
    ::testing::Values(ClosedOrbitCase{"circle", 1.0}, ClosedOrbitCase{"slowAtApoapsis", 0.8},
                      ClosedOrbitCase{"fastAtPeriapsis", 1.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeapfrogInvariants, ReversedTimeRunsTheBodiesAndTheClockBackToTheirStart) {
    // The planet circles the light star at 0.20 with its circular speed.
    ThreeBodyState s;
    s.InputDistance = 0.2;
    s = Started(s);
    const ThreeBodyState start = s;
    const std::int64_t ticks = 2 * TicksPerRevolution(s);

    RunTicks(s, ticks);
    ReverseTime(s);
    RunTicks(s, ticks);

    EXPECT_FALSE(AnyHit(s));
    EXPECT_FALSE(IsSet(s.HitFlags[hit::Escape]));
    EXPECT_EQ(s.TickCount, 0);
    EXPECT_EQ(s.TimeDirection, -1);
    ReverseTime(s);
    testing::ExpectNear(s.StarSeparation, start.StarSeparation, 1e-9);
    testing::ExpectNear(s.RelativeVelocity, start.RelativeVelocity, 1e-9);
    testing::ExpectNear(s.TestBodyState, start.TestBodyState, 1e-9);
}

TEST(LeapfrogInvariants, CopiedStateContinuesToIdenticalNumbers) {
    ThreeBodyState original = Started(ThreeBodyState{});
    RunTicks(original, 700);
    ThreeBodyState copy = original;
    RunTicks(original, 900);
    RunTicks(copy, 900);
    EXPECT_EQ(copy.StarSeparation, original.StarSeparation);
    EXPECT_EQ(copy.RelativeVelocity, original.RelativeVelocity);
    EXPECT_EQ(copy.TestBodyState, original.TestBodyState);
    EXPECT_EQ(copy.HitFlags, original.HitFlags);
}

}  // namespace
}  // namespace threebody
