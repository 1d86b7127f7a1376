/*
 * Checks the main window's input conversions: the default orbit, an axis or a period typed into
 * the box, the bar position of a speed, and which speeds, axes and periods the limit check takes
 * at and just past the range that the speed bar's ends give.
 */
#include "thirdlaw/model/period_law_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thirdlaw {
namespace {

TEST(PeriodLawInputs, TheDefaultOrbitHasAxisFourAndPeriodEight) {
    PeriodLawWindowState s;
    // Position 0 gives v = 0 and a = 0.5, so every field differs from the default before
    // SetDefaultOrbit writes it; exact equality expects the stored constants themselves.
    SetFromSpeedBar(s, 0);
    SetDefaultOrbit(s);
    EXPECT_EQ(s.InitialSpeed, 1.3228756555323);
    EXPECT_EQ(s.SpeedSquared, 1.75f);
    EXPECT_EQ(s.SemiMajorAxis, 4.0f);
    EXPECT_EQ(s.OrbitPeriod, 8.0);
}

TEST(PeriodLawInputs, AnAxisOfTwoGivesTheSpeedAndPeriodOfTheThirdLaw) {
    PeriodLawWindowState s;
    // v^2 = 2 - 1/2 = 1.5 exactly in 32 bits, v = sqrt(1.5) = 1.2247449, T = sqrt(8) = 2.8284271,
    // and 20000 v = 24494.9 rounds to bar position 24495.
    SetFromInput(s, InputQuantity::semiMajorAxis, 2);
    EXPECT_EQ(s.SpeedSquared, 1.5f);
    EXPECT_NEAR(s.InitialSpeed, 1.2247449, 1e-7);
    EXPECT_NEAR(s.OrbitPeriod, 2.8284271, 1e-7);
    EXPECT_EQ(SpeedBarPosition(s.InitialSpeed), 24495);
}

TEST(PeriodLawInputs, APeriodGivesItsAxisByTheThirdLaw) {
    PeriodLawWindowState s;
    // a = 8^(2/3) = 4 and v^2 = 2 - 1/4 = 1.75.
    SetFromInput(s, InputQuantity::period, 8);
    EXPECT_EQ(s.SemiMajorAxis, 4.0f);
    EXPECT_EQ(s.OrbitPeriod, 8);
    EXPECT_NEAR(s.InitialSpeed, std::sqrt(1.75), 1e-7);
}

struct LimitCase {
    const char* name;
    InputQuantity quantity;
    double value;
    InputVerdict verdict;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PeriodLawLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PeriodLawLimits, HoldTheOrbitBetweenTheSpeedBarsEnds) {
    EXPECT_EQ(CheckInput(GetParam().quantity, GetParam().value), GetParam().verdict);
}

// Each bound is paired with a value just past it; the period cases straddle 0.3887 and 23.153, the
// periods at the bar's ends.
INSTANTIATE_TEST_SUITE_P(
    Table, PeriodLawLimits,
    ::testing::Values(LimitCase{"SlowestSpeed", InputQuantity::speed, 0.35, InputVerdict::accepted},
                      LimitCase{"BelowSlowestSpeed", InputQuantity::speed, 0.3499, InputVerdict::below},
                      LimitCase{"FastestSpeed", InputQuantity::speed, 1.37, InputVerdict::accepted},
                      LimitCase{"AboveFastestSpeed", InputQuantity::speed, 1.5, InputVerdict::above},
                      LimitCase{"SmallestAxis", InputQuantity::semiMajorAxis, 0.533, InputVerdict::accepted},
                      LimitCase{"BelowSmallestAxis", InputQuantity::semiMajorAxis, 0.5329, InputVerdict::below},
                      // The bound is compared in 32 bits, so 8.123 itself is admitted.
                      LimitCase{"LargestAxis", InputQuantity::semiMajorAxis, 8.123, InputVerdict::accepted},
                      LimitCase{"AboveLargestAxis", InputQuantity::semiMajorAxis, 8.124, InputVerdict::above},
                      LimitCase{"ShortPeriod", InputQuantity::period, 0.39, InputVerdict::accepted},
                      LimitCase{"BelowShortestPeriod", InputQuantity::period, 0.3885, InputVerdict::below},
                      LimitCase{"LongestPeriod", InputQuantity::period, 23.153, InputVerdict::accepted},
                      LimitCase{"AboveLongestPeriod", InputQuantity::period, 23.2, InputVerdict::above}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodLawInputs, TheBarsEndsGiveTheExtremeOrbits) {
    PeriodLawWindowState s;
    // Position 27400 is v = 1.37: v^2 = 1.8769, a = 1/0.1231 = 8.1235, T = a^1.5 = 23.153.
    SetFromSpeedBar(s, kSpeedBarMax);
    EXPECT_NEAR(s.SemiMajorAxis, 8.1235, 1e-4);
    EXPECT_NEAR(s.OrbitPeriod, 23.153, 1e-3);
    // Position 7000 is v = 0.35: v^2 = 0.1225, a = 1/1.8775 = 0.5326, T = 0.3887.
    SetFromSpeedBar(s, kSpeedBarMin);
    EXPECT_NEAR(s.OrbitPeriod, 0.3887, 1e-4);
    // The orbit keeps clear of the sun: its nearest distance 2a - 1 is at least 0.065.
    EXPECT_GT(2 * s.SemiMajorAxis - 1, 0.065);
}

}  // namespace
}  // namespace thirdlaw
