// The binary's elements, the time step and the reset to t = 0.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

// With the default star speed the binary is the unit circle of period 2π, so the time step is that
// period shared over every substep of a revolution. The expected value shows that the default
// counts multiply to 153000 substeps per revolution, for example 150 × 12 × 85. HalfStep is dt/2
// and HalfStepSquared is dt²/2.
TEST(TimeStep, DefaultCountsGiveOneRevolutionIn153000Substeps) {
    ThreeBodyState s;
    ASSERT_TRUE(ComputeBinaryElements(s));
    ComputeTimeStep(s);
    EXPECT_DOUBLE_EQ(s.TimeStep, 2 * kPi / 153000);
    EXPECT_DOUBLE_EQ(s.HalfStep, kPi / 153000);
    EXPECT_DOUBLE_EQ(s.HalfStepSquared, s.TimeStep * s.TimeStep / 2);
}

// A pointer to one of the three count members, so one test body can zero each count in turn.
// PrintTo names the case in failure messages.
struct ZeroCountCase {
    const char* name;
    std::int32_t ThreeBodyState::*count;
    friend void PrintTo(const ZeroCountCase& c, std::ostream* os) { *os << c.name; }
};

class TimeStepWithAZeroCount : public ::testing::TestWithParam<ZeroCountCase> {};

// A zero count is raised to 1 before the division, so the step stays finite and is still the
// period over the product. With ticks 10, marks 2 and substeps 0 → 1, the step is the period over
// 20.
TEST_P(TimeStepWithAZeroCount, CountsItAsOne) {
    ThreeBodyState s;
    s.TicksPerMark = 10;
    s.MarksPerPeriod = 2;
    s.SubstepsPerTick = 4;
    s.*GetParam().count = 0;
    ComputeTimeStep(s);
    EXPECT_EQ(s.*GetParam().count, 1);
    EXPECT_TRUE(std::isfinite(s.TimeStep));
    EXPECT_DOUBLE_EQ(s.TimeStep * s.TicksPerMark * s.MarksPerPeriod * s.SubstepsPerTick,
                     s.BinaryPeriod);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TimeStepWithAZeroCount,
    ::testing::Values(ZeroCountCase{"ticksPerMark", &ThreeBodyState::TicksPerMark},
                      ZeroCountCase{"marksPerPeriod", &ThreeBodyState::MarksPerPeriod},
                      ZeroCountCase{"substepsPerTick", &ThreeBodyState::SubstepsPerTick}),
    [](const auto& info) { return std::string(info.param.name); });

// Star speed at the apse and the expected semi-major and semi-minor axes.
struct ElementsCase {
    const char* name;
    double starSpeed, a, b;
    friend void PrintTo(const ElementsCase& c, std::ostream* os) { *os << c.name; }
};

class BinaryElements : public ::testing::TestWithParam<ElementsCase> {};

// The stars start one unit apart with the speed across the separation, and G(M+m) = 1. Vis-viva at
// r = 1 gives v² = 2 − 1/a, so a = 1/(2 − v²). The angular momentum |v| gives b = |v|·√a, and
// Kepler gives a period of 2π·a^1.5. For example, speed 0.5 gives a = 1/1.75.
TEST_P(BinaryElements, FollowFromTheStarsSpeedAtTheApse) {
    ThreeBodyState s;
    s.StarSpeed = GetParam().starSpeed;
    ASSERT_TRUE(ComputeBinaryElements(s));
    EXPECT_NEAR(s.BinarySemiMajor, GetParam().a, 1e-12);
    EXPECT_NEAR(s.BinarySemiMinor, GetParam().b, 1e-12);
    EXPECT_NEAR(s.BinaryPeriod, 2 * kPi * std::pow(GetParam().a, 1.5), 1e-12);
}

// A negative speed only reverses the orbit's direction, so "backwards" expects the same elements
// as "fast".
INSTANTIATE_TEST_SUITE_P(
    Speeds, BinaryElements,
    ::testing::Values(ElementsCase{"circle", 1, 1, 1},
                      // a = 1/(2 - 1.44) = 25/14; b = 1.2*sqrt(a).
                      ElementsCase{"fast", 1.2, 25.0 / 14, 1.2 * std::sqrt(25.0 / 14)},
                      ElementsCase{"slow", 0.5, 1 / 1.75, 0.5 * std::sqrt(1 / 1.75)},
                      ElementsCase{"backwards", -1.2, 25.0 / 14, 1.2 * std::sqrt(25.0 / 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// At v² ≥ 2 the denominator 2 − v² is zero or negative and there is no ellipse, and NaN or
// infinity cannot be read at all. In each case the call returns false and the defaults of a unit
// circle with period 2π stay.
TEST(BinaryElements, UnboundOrUnreadableSpeedChangesNothing) {
    for (double speed : {std::sqrt(2.0), 1.5, -1.5, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(speed);
        ThreeBodyState s;
        s.StarSpeed = speed;
        EXPECT_FALSE(ComputeBinaryElements(s));
        EXPECT_EQ(s.BinarySemiMajor, 1);
        EXPECT_EQ(s.BinarySemiMinor, 1);
        EXPECT_EQ(s.BinaryPeriod, 2 * kPi);
    }
}

// The light share is r/(1 + r) and the heavy share is 1/(1 + r). With r = 0.25 these are 0.2 and
// 0.8. A negative ratio is refused and leaves the earlier shares in place.
TEST(MassShares, FollowTheMassRatioAndRefuseANegativeOne) {
    ThreeBodyState s;
    s.MassRatio = 0.25;
    ASSERT_TRUE(ComputeMassShares(s));
    EXPECT_DOUBLE_EQ(s.HeavyShare, 0.8);
    EXPECT_DOUBLE_EQ(s.LightShare, 0.2);
    EXPECT_DOUBLE_EQ(s.MassScale, std::pow(0.25, 0.4));

    s.MassRatio = -1;
    EXPECT_FALSE(ComputeMassShares(s));
    EXPECT_DOUBLE_EQ(s.HeavyShare, 0.8);
}

// The check refuses an unbound star speed, a negative mass ratio, a star radius of zero or less,
// and an input that is not a number. A mass ratio of 0 is still accepted.
TEST(InputsAreUsable, RefusesWhatCannotStartABoundRun) {
    EXPECT_TRUE(InputsAreUsable(ThreeBodyState{}));
    const auto usable = [](auto change) {
        ThreeBodyState s;
        change(s);
        return InputsAreUsable(s);
    };
    EXPECT_FALSE(usable([](ThreeBodyState& s) { s.StarSpeed = std::sqrt(2.0); }));
    EXPECT_FALSE(usable([](ThreeBodyState& s) { s.MassRatio = -0.1; }));
    EXPECT_FALSE(usable([](ThreeBodyState& s) { s.LightRadius = 0; }));
    EXPECT_FALSE(usable([](ThreeBodyState& s) { s.HeavyRadius = -0.01; }));
    EXPECT_FALSE(
        usable([](ThreeBodyState& s) { s.InputSpeed = std::numeric_limits<double>::quiet_NaN(); }));
    EXPECT_TRUE(usable([](ThreeBodyState& s) { s.MassRatio = 0; }));
}

// The counters are scrambled on purpose, including a tick count beyond 32 bits and a negative
// revolution count. Reset must restore each of them and rebuild the binary from the current
// StarSpeed 1.1, not from the one the run started with.
TEST(ResetSimulationState, ReturnsTheRunToTimeZero) {
    ThreeBodyState s = testing::Started(ThreeBodyState{});
    testing::RunTicks(s, 300);
    s.TimeDirection = -1;
    s.TickCount = 5000000000;
    s.MarkCount = 7;
    s.PeriodCount = -3;
    s.SavedMoment = {2, 3, 400};
    s.HitFlags = {kFalse, kFalse, kTrue};
    s.StarSpeed = 1.1;

    ResetSimulationState(s);

    EXPECT_EQ(s.TimeDirection, 1);
    EXPECT_EQ(s.TickCount, 0);
    EXPECT_EQ(s.MarkCount, 0);
    EXPECT_EQ(s.PeriodCount, 0);
    EXPECT_EQ(s.SavedMoment, tessmoor::RunTime{});
    EXPECT_EQ(s.HitFlags, (std::array<Flag, 3>{kFalse, kFalse, kFalse}));
    // The separation is back to (0, 1) and the velocity is (StarSpeed, 0), using the speed as it
    // stands now.
    EXPECT_EQ(s.StarSeparation, (Vec2{0, 1}));
    EXPECT_EQ(s.RelativeVelocity, (Vec2{1.1, 0}));
    EXPECT_EQ(s.TestBodyState, s.TestBodyStart);
    const PhasePoint p = s.TestBodyStart;
    // The heavy star sits at −LightShare·r from the centre of mass. With the default share of 1/3
    // the planet is 1/3 above its place seen from the heavy star and 2/3 below it seen from the
    // light star. Its velocity relative to the heavy star gains 1.1/3.
    testing::ExpectNear(s.PlanetFromLight, {p.x, p.y - 2.0 / 3}, 1e-15);
    testing::ExpectNear(s.PlanetFromHeavy, {p.x, p.y + 1.0 / 3, p.vx + 1.1 / 3, p.vy}, 1e-15);
}

}  // namespace
}  // namespace threebody
