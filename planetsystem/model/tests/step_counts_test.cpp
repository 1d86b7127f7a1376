// The year and the step counts: the worked numbers of the default system and the counts that
// must never reach 0.

#include <cmath>

#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using testing::StartedSystem;

TEST(StepCounts, StartUpRunsTheDefaultsWithThreeHundredTicksPerMark) {
    const PlanetarySim s = StartedSystem();
    EXPECT_NEAR(s.YearLength, 31.7732707, 1e-7);  // a = 2 / (2 - 1.15^2) = 2.9520295
    EXPECT_EQ(s.TicksPerMark, 300);
    // 31.7732707 / 300 / 6 / 50
    EXPECT_NEAR(s.TimeStep, 3.5303634e-4, 1e-11);
    EXPECT_DOUBLE_EQ(s.HalfTimeStep, 0.5 * s.TimeStep);
    EXPECT_DOUBLE_EQ(s.HalfTimeStepSquared, s.TimeStep * (0.5 * s.TimeStep));
}

TEST(StepCounts, YearOfTheDefaultSystemGivesOneHundredThirtyNineTicksPerMark) {
    PlanetarySim s = StartedSystem();
    ComputeYear(s);
    EXPECT_NEAR(s.YearLength, 31.7732707, 1e-7);
    EXPECT_EQ(s.TicksPerMark, 139);  // 1500 / 3.1 / 6 * sqrt(2.952)
    EXPECT_NEAR(s.TimeStep, 7.6194894e-4, 1e-11);
}

struct YearCase {
    const char* name;
    double speed;
    double planetMass;
    double yearLength;
    int ticksPerMark;
};

class YearCases : public ::testing::TestWithParam<YearCase> {};

// Planet 1 at 2 AU, three planets, six marks a year.
TEST_P(YearCases, FollowsPlanetOne) {
    const YearCase& c = GetParam();
    PlanetarySim s = StartedSystem();
    s.PlanetInitialConditions[1].Speed = c.speed;
    s.BodyMass[1] = c.planetMass;
    ComputeYear(s);
    EXPECT_NEAR(s.YearLength, c.yearLength, 1e-6) << c.name;
    EXPECT_EQ(s.TicksPerMark, c.ticksPerMark) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YearCases,
    ::testing::Values(
        // a = 2 AU: 2 pi 2^1.5 / sqrt(1.006); 1500 / 3.1 / 6 * sqrt(2) = 114.05
        YearCase{"CircularOrbit", 1.0, 0.006, 2 * 3.14159265358979 * std::pow(2.0, 1.5) / std::sqrt(1.006), 114},
        // speed 1.3 or more: a = 10 r1 = 20 AU; 80.645 * sqrt(20) = 360.66
        YearCase{"FastPlanetTakesTenDistances", 1.3, 0.006, 2 * 3.14159265358979 * std::pow(20.0, 1.5) / std::sqrt(1.006), 361},
        // total mass 1.5 + 0.0072 > 1.5: 2 pi r1 / sqrt(M), ticks with sqrt(r1) = 114.05
        YearCase{"HeavySystemUsesTheDistance", 1.15, 0.5, 2 * 3.14159265358979 * 2 / std::sqrt(1.5072), 114}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepCounts, CountsOfZeroAreKeptAtOneSoTheStepStaysFinite) {
    PlanetarySim s = StartedSystem();
    s.TicksPerMark = 0;
    s.MarksPerYear = 0;
    s.SubstepsPerTick = 0;
    ComputeTimeStep(s);
    EXPECT_EQ(s.TicksPerMark, 1);
    EXPECT_EQ(s.MarksPerYear, 1);
    EXPECT_EQ(s.SubstepsPerTick, 1);
    EXPECT_DOUBLE_EQ(s.TimeStep, s.YearLength);
}

TEST(StepCounts, YearWithManyMarksNeverRoundsTicksPerMarkToZero) {
    PlanetarySim s = StartedSystem();
    s.PlanetInitialConditions[1].Distance = 0.01;
    s.MarksPerYear = 30000;  // an example's unchecked marks style
    ComputeYear(s);
    EXPECT_EQ(s.TicksPerMark, 1);
    EXPECT_TRUE(std::isfinite(s.TimeStep));
}

TEST(StepCounts, YearWithoutPlanetsKeepsTheYear) {
    PlanetarySim s = StartedSystem();
    s.PlanetCount = 0;
    ComputeYear(s);
    EXPECT_NEAR(s.YearLength, 31.7732707, 1e-7);
    EXPECT_EQ(s.TicksPerMark, 300);
}

}  // namespace
}  // namespace planetsystem
