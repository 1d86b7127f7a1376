// The planet's start from the entered values about each origin, and back.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

// With separation (0, 1), the light star stands at (0, kMuH) and the heavy star at (0, -kMuL).
// Their velocities are +kMuH and -kMuL along x.
constexpr double kMuH = 2.0 / 3, kMuL = 1.0 / 3;  // shares of the default mass ratio 0.5

// Sets exactly one origin flag from startOrigin; a value matching no origin leaves all three
// false. Angles are in degrees.
ThreeBodyState WithOrigin(int startOrigin, double distance, double angle, double speed,
                          double direction) {
    ThreeBodyState s;
    s.OriginLightFlag = AsFlag(startOrigin == origin::Light);
    s.OriginHeavyFlag = AsFlag(startOrigin == origin::Heavy);
    s.OriginCentreFlag = AsFlag(startOrigin == origin::Centre);
    s.InputDistance = distance;
    s.InputAngle = angle;
    s.InputSpeed = speed;
    s.InputDirection = direction;
    return s;
}

// expected is the planet's start (x, y, vx, vy) about the centre of mass, as
// InitialStateFromInputs writes it to TestBodyStart.
struct StartCase {
    const char* name;
    int origin;
    double distance, angle, speed, direction;
    PhasePoint expected;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class PlanetStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(PlanetStart, FollowsTheEnteredValuesAboutTheOrigin) {
    const StartCase& c = GetParam();
    ThreeBodyState s = WithOrigin(c.origin, c.distance, c.angle, c.speed, c.direction);
    ASSERT_TRUE(InitialStateFromInputs(s));
    testing::ExpectNear(s.TestBodyStart, c.expected, 1e-12);
}

// Circular speed is sqrt(mass share / distance); the total mass is 1, so about the centre at 2 it
// is 1/sqrt(2).
const double kVLight = std::sqrt(kMuL / 0.24);  // circular speed 0.24 from the light star
const double kVHeavy = std::sqrt(kMuH / 0.24);
const double kVFar = 1 / std::sqrt(2.0);  // circular speed about the centre of mass at 2

// The angle turns from +y toward +x, so 90 puts the planet on +x. The direction turns clockwise
// from the outward radius: at angle 0, direction 90 moves along +x; at angle 90, along -y. About a
// star, speed 1 means that star's circular speed, and the star's own velocity is added.
INSTANTIATE_TEST_SUITE_P(
    Origins, PlanetStart,
    ::testing::Values(
        // 0.24 above the light star at (0, 2/3), moving along +x with the star's own speed 2/3
        // added: (0, 0.9066667, 1.8451780, 0).
        StartCase{"lightStarDefaults", origin::Light, 0.24, 0, 1, 90,
                  {0, kMuH + 0.24, kVLight + kMuH, 0}},
        // 0.24 above the heavy star at (0, -1/3), whose own velocity is -1/3 along x.
        StartCase{"heavyStarAbove", origin::Heavy, 0.24, 0, 1, 90,
                  {0, 0.24 - kMuL, kVHeavy - kMuL, 0}},
        // To the right of the light star, moving down (the sense of the binary).
        StartCase{"lightStarRight", origin::Light, 0.24, 90, 1, 90,
                  {0.24, kMuH, kMuH, -kVLight}},
        // Against the sense of the binary, below the heavy star.
        StartCase{"heavyStarBelowRetrograde", origin::Heavy, 0.24, 180, 1, -90,
                  {0, -0.24 - kMuL, kVHeavy - kMuL, 0}},
        // About the centre of mass at 2: speed in units of 1/sqrt(d).
        StartCase{"centreFarRight", origin::Centre, 2, 90, 1, 90, {2, 0, 0, -kVFar}},
        // Inside 1 the speed about the centre is absolute.
        StartCase{"centreNear", origin::Centre, 0.5, -90, 0.3, 0, {-0.5, 0, -0.3, 0}},
        // At the centre of mass itself, moving at the entered speed.
        StartCase{"centreDistanceZero", origin::Centre, 0, 0, 1, 90, {0, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanetStart, DefaultsFillTheFrameStartsOfAllThreeOrigins) {
    ThreeBodyState s;
    ASSERT_TRUE(InitialStateFromInputs(s));
    EXPECT_NEAR(s.LightFrameStart.Distance, 0.24, 1e-15);
    EXPECT_NEAR(s.LightFrameStart.Speed, kVLight, 1e-15);
    EXPECT_NEAR(s.LightFrameStart.DirectionRadians, kPi / 2, 1e-15);
    EXPECT_NEAR(s.CentreFrameStart.Distance, kMuH + 0.24, 1e-15);
    EXPECT_NEAR(s.CentreFrameStart.Speed, kVLight + kMuH, 1e-12);
    EXPECT_NEAR(s.HeavyFrameStart.Distance, 1.24, 1e-15);
}

// InitialStateFromInputs writes only TestBodyStart. The running TestBodyState takes the new start
// only when ResetSimulationState copies it.
TEST(PlanetStart, StartIsNotTheRunningStateUntilTheNextReset) {
    ThreeBodyState s = testing::Started(ThreeBodyState{});
    const PhasePoint running = s.TestBodyState;
    s.InputDistance = 0.3;
    InitialStateFromInputs(s);
    EXPECT_EQ(s.TestBodyState, running);
    ResetSimulationState(s);
    EXPECT_EQ(s.TestBodyState, s.TestBodyStart);
}

struct WrapCase {
    const char* name;
    double degrees, wrapped;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class AngleWrap : public ::testing::TestWithParam<WrapCase> {};

// Results lie in [-180, 180], and both ends are kept as entered: 180 stays 180, -180 stays -180,
// and 540 gives 180. 2530 = 7 x 360 + 10.
TEST_P(AngleWrap, BringsAnglesIntoHalfTurnEitherSide) {
    EXPECT_EQ(WrapDegrees(GetParam().degrees), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AngleWrap,
    ::testing::Values(WrapCase{"twoHundred", 200, -160}, WrapCase{"minusTwoSeventy", -270, 90},
                      WrapCase{"halfTurnStays", 180, 180},
                      WrapCase{"minusHalfTurnStays", -180, -180},
                      WrapCase{"threeHalfTurns", 540, 180},
                      WrapCase{"sevenTurnsAndTen", 2530, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// At 1e300 one turn of 360 is far below a unit in the last place, so subtracting turns one by one
// could never change the value. The test asks only for a result within a half turn.
TEST(AngleWrap, HugeAnglesWrapWithoutTurningOneTurnAtATime) {
    for (double degrees : {1e300, -1e300, 1e20}) {
        const double wrapped = WrapDegrees(degrees);
        EXPECT_GE(wrapped, -180);
        EXPECT_LE(wrapped, 180);
    }
}

// 200 wraps to -160 and -270 to 90. The radian inputs follow from the wrapped degrees, not the
// entered ones.
TEST(PlanetStart, StoresTheWrappedAnglesBackIntoTheInputs) {
    ThreeBodyState s = WithOrigin(origin::Light, 0.24, 200, 1, -270);
    ASSERT_TRUE(InitialStateFromInputs(s));
    EXPECT_EQ(s.InputAngle, -160);
    EXPECT_EQ(s.InputDirection, 90);
    EXPECT_DOUBLE_EQ(s.InputAngleRad, -160 * kPi / 180);
    EXPECT_DOUBLE_EQ(s.InputDirectionRad, kPi / 2);
}

struct ClampCase {
    const char* name;
    int origin;
    double distance;
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class DistanceBelowTheStarsRadius : public ::testing::TestWithParam<ClampCase> {};

// A distance below the origin star's radius, including 0 and negatives, is raised to that radius.
// At angle 0 the planet sits that far above the star, and vx must still be finite.
TEST_P(DistanceBelowTheStarsRadius, IsRaisedToTheRadius) {
    ThreeBodyState s = WithOrigin(GetParam().origin, GetParam().distance, 0, 1, 90);
    s.LightRadius = 0.02;
    s.HeavyRadius = 0.03;
    const double radius = GetParam().origin == origin::Light ? 0.02 : 0.03;
    const double starY = GetParam().origin == origin::Light ? kMuH : -kMuL;
    ASSERT_TRUE(InitialStateFromInputs(s));
    EXPECT_EQ(s.InputDistance, radius);
    EXPECT_EQ(s.TestBodyStart.x, 0);
    EXPECT_NEAR(s.TestBodyStart.y, starY + radius, 1e-15);
    EXPECT_TRUE(std::isfinite(s.TestBodyStart.vx));
}

INSTANTIATE_TEST_SUITE_P(
    Distances, DistanceBelowTheStarsRadius,
    ::testing::Values(ClampCase{"lightStarSmall", origin::Light, 0.001},
                      ClampCase{"lightStarZero", origin::Light, 0},
                      ClampCase{"heavyStarZero", origin::Heavy, 0},
                      ClampCase{"heavyStarNegative", origin::Heavy, -0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// 2/3 straight below the light star is (0, 0). Direction 90 from the downward radius points along
// -x at sqrt(kMuL/kMuH), added to the star's +kMuH. A centre distance of 0 must not stop the
// velocity from being set.
TEST(PlanetStart, OnTheCentreOfMassAboutAStarStillGetsItsVelocity) {
    // 2/3 below the light star is the centre of mass itself.
    ThreeBodyState s = WithOrigin(origin::Light, kMuH, 180, 1, 90);
    ASSERT_TRUE(InitialStateFromInputs(s));
    const double v = std::sqrt(kMuL / kMuH);
    testing::ExpectNear(s.TestBodyStart, {0, 0, kMuH - v, 0}, 1e-12);
    EXPECT_NEAR(s.CentreFrameStart.Distance, 0, 1e-14);
}

TEST(PlanetStart, InputThatIsNotANumberChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each of the five inputs is spoiled on a fresh state. InitialStateFromInputs must refuse it
    // with false and keep the earlier TestBodyStart.
    for (double ThreeBodyState::*input :
         {&ThreeBodyState::InputDistance, &ThreeBodyState::InputAngle, &ThreeBodyState::InputSpeed,
          &ThreeBodyState::InputDirection, &ThreeBodyState::StarSpeed}) {
        for (double bad : {nan, inf}) {
            ThreeBodyState s;
            ASSERT_TRUE(InitialStateFromInputs(s));
            const PhasePoint before = s.TestBodyStart;
            s.*input = bad;
            EXPECT_FALSE(InitialStateFromInputs(s));
            EXPECT_EQ(s.TestBodyStart, before);
        }
    }
}

// Re-expressing the start about another origin.
ThreeBodyState SwitchOrigin(ThreeBodyState s, int newOrigin) {
    // The flags are set before ConvertInputOrigin, which rewrites the entered distance, angle,
    // speed and direction for the newly flagged origin. s is a copy, so the caller's state is
    // untouched.
    s.OriginLightFlag = AsFlag(newOrigin == origin::Light);
    s.OriginHeavyFlag = AsFlag(newOrigin == origin::Heavy);
    s.OriginCentreFlag = AsFlag(newOrigin == origin::Centre);
    ConvertInputOrigin(s);
    return s;
}

// The default start, entered about the light star, re-expressed about `newOrigin`.
ThreeBodyState DefaultStartAbout(int newOrigin) {
    ThreeBodyState s;
    // Run first, so the frame starts hold the default planet before the origin changes.
    InitialStateFromInputs(s);
    return SwitchOrigin(s, newOrigin);
}

// 0.9066667 = 2/3 + 0.24. The centre distance is below 1, so the speed is absolute: sqrt(1/3 /
// 0.24) + 2/3 = 1.845178.
TEST(ConvertInputOrigin, ExpressesTheDefaultStartAboutTheCentreOfMass) {
    const ThreeBodyState s = DefaultStartAbout(origin::Centre);
    EXPECT_NEAR(s.InputDistance, 0.9066667, 1e-7);
    EXPECT_NEAR(s.InputAngle, 0, 1e-12);
    EXPECT_NEAR(s.InputSpeed, 1.845178, 1e-6);
    EXPECT_NEAR(s.InputDirection, 90, 1e-9);
    EXPECT_NEAR(s.CentreFrameStart.AngleDegrees, 0, 1e-12);
    EXPECT_NEAR(s.CentreFrameStart.DirectionDegrees, 90, 1e-9);
}

// About the heavy star the speed is in circular-speed units. (1.845178 + 1/3) / sqrt(2/3 / 1.24) =
// 2.971093.
TEST(ConvertInputOrigin, ExpressesTheDefaultStartAboutTheHeavyStar) {
    const ThreeBodyState s = DefaultStartAbout(origin::Heavy);
    EXPECT_NEAR(s.InputDistance, 1.24, 1e-12);
    EXPECT_NEAR(s.InputSpeed, 2.971093, 1e-6);
    EXPECT_NEAR(s.InputDirection, 90, 1e-9);
}

// After every switch, recomputing the start from the rewritten inputs must land back on the
// original place and velocity, within 1e-12.
TEST(ConvertInputOrigin, KeepsThePlanetsPlaceAndVelocityThroughEveryOrigin) {
    ThreeBodyState s = WithOrigin(origin::Light, 0.3, -135, 1.2, 60);
    InitialStateFromInputs(s);
    const PhasePoint start = s.TestBodyStart;
    for (int next : {origin::Centre, origin::Heavy, origin::Light, origin::Heavy, origin::Centre}) {
        SCOPED_TRACE(next);
        s = SwitchOrigin(s, next);
        ASSERT_TRUE(InitialStateFromInputs(s));
        testing::ExpectNear(s.TestBodyStart, start, 1e-12);
    }
}

// Distance 0.5 keeps the speed absolute. Differences pass through WrapDegrees, so 180 and -180
// count as equal.
TEST(ConvertInputOrigin, AngleAndDirectionCoverEveryQuadrant) {
    for (double angle : {-150.0, -90.0, -30.0, 0.0, 45.0, 90.0, 135.0, 180.0}) {
        for (double direction : {-120.0, -90.0, 0.0, 30.0, 90.0, 179.0}) {
            SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(direction));
            ThreeBodyState s = WithOrigin(origin::Centre, 0.5, angle, 0.4, direction);
            InitialStateFromInputs(s);
            s = SwitchOrigin(s, origin::Centre);
            EXPECT_NEAR(WrapDegrees(s.InputAngle - angle), 0, 1e-9);
            EXPECT_NEAR(WrapDegrees(s.InputDirection - direction), 0, 1e-9);
            EXPECT_NEAR(s.InputSpeed, 0.4, 1e-12);
        }
    }
}

}  // namespace
}  // namespace threebody
