// The reset's worked numbers, the panel's acceptance checks and the command line.

#include "twobody/vaunder/model/precession_inputs.h"
#include "twobody/vaunder/model/precession_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vaunder {
namespace {

// Each case pairs the inputs b, r0 and v0 with what ResetPrecession must derive from them: both
// characteristic quantities, the period, and the two integer counts that set the step.
struct ResetCase {
    const char* name;
    double b, r0, v0;
    double minimumSpeed, otherApsis, period;
    int callsPerDraw, substepsPerCall;
};
// Gives each case's name in test output in place of a byte dump of the struct.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ResetNumbers : public ::testing::TestWithParam<ResetCase> {};

// One reset is checked whole: the derived numbers, the step size, the picture's distance range,
// the start state and the cleared counters.
TEST_P(ResetNumbers, GiveTheApsidesPeriodAndCounts) {
    const ResetCase& c = GetParam();
    PrecessionShared shared;
    shared.Oblateness = c.b;
    shared.StartDistance = c.r0;
    shared.StartSpeed = c.v0;
    PrecessionRun run;
    ResetPrecession(shared, run);
    EXPECT_NEAR(run.MinimumSpeed, c.minimumSpeed, 5e-7);
    EXPECT_NEAR(run.OtherApsis, c.otherApsis, 5e-7);
    EXPECT_NEAR(run.Period, c.period, 5e-5);
    EXPECT_EQ(run.CallsPerDraw, c.callsPerDraw);
    EXPECT_EQ(run.SubstepsPerCall, c.substepsPerCall);
    // The period is split into 1000 calls, then each call into substeps; for the defaults, 62.3814
    // / 1000 / 6 gives the step.
    EXPECT_DOUBLE_EQ(run.step.h, run.Period / 1000 / c.substepsPerCall);
    // The record's range holds both apsides in either order, so an orbit whose start is its
    // pericentre still fits the picture.
    EXPECT_DOUBLE_EQ(shared.MaxDistance, std::max(c.r0, run.OtherApsis));
    EXPECT_DOUBLE_EQ(shared.MinDistance, std::min(c.r0, run.OtherApsis));
    // The start: the top of the picture, moving to the right at v0 circular speeds.
    EXPECT_EQ(run.satellite.x, 0);
    EXPECT_EQ(run.satellite.y, c.r0);
    EXPECT_DOUBLE_EQ(run.satellite.vx, c.v0 / std::sqrt(c.r0));
    EXPECT_EQ(run.satellite.vy, 0);
    // The force coefficient at the start: for the defaults, -(1/512)(1 + 0.5/64) = -0.0019684.
    EXPECT_DOUBLE_EQ(run.satellite.k, -(1 / std::pow(c.r0, 3)) * (1 + c.b / (c.r0 * c.r0)));
    EXPECT_EQ(run.Time, 0);
    EXPECT_EQ(run.CallCounter, 0);
}

// Each case's period is its Kepler value 2 pi a^1.5 with a the mean of the apsides; Closed2 gets 2
// pi (4.5495595)^1.5.
INSTANTIATE_TEST_SUITE_P(
    Precession, ResetNumbers,
    ::testing::Values(
        // h = 62.3814/1000/6 = 0.0103969.
        ResetCase{"Defaults", 0.5, 8, 0.55, 0.446297, 1.238760, 62.3814, 4, 6},
        ResetCase{"Closed2", -1, 8, 0.4056, 0, 1.099119, 2 * 3.14159265358979 * std::pow((8 + 1.099119) / 2, 1.5), 4, 7},
        // r_max/r_min = 1: N1 = CInt(3.1) = 3, n = CInt(3.5) = 4, halves to even.
        ResetCase{"CircularStart", 0, 5, 1, 0, 5, 2 * 3.14159265358979 * std::pow(5.0, 1.5), 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OtherApsis, TheFirstOrderRuleBelowOneHundredthMeetsTheQuadraticRootAbove) {
    // On either side of |b| = 0.01 the two rules give the same turning point to O(kappa^2).
    const double below = *OtherApsisOf(0.0099999, 6, 0.8, 0);
    // At 0.01 the quadratic root applies; a hair below, the first-order rule does, so the two meet
    // at the switch.
    const double above = *OtherApsisOf(0.01, 6, 0.8, 0);
    EXPECT_NEAR(below, above, 1e-5);
    // ... while the deformation itself moves it by 0.003 from the Kepler r0/(2/v0^2 - 1).
    EXPECT_NEAR(*OtherApsisOf(0, 6, 0.8, 0), 6 / (2 / 0.64 - 1), 1e-12);
    EXPECT_GT(*OtherApsisOf(0, 6, 0.8, 0) - below, 0.002);
}

TEST(OtherApsis, HasNoValueAtOrBelowTheMinimumSpeed) {
    // The fourth argument is the minimum speed; a start speed under it yields no turning point.
    EXPECT_FALSE(OtherApsisOf(0.5, 8, 0.4, 0.446297));
    // Equality also yields none, so the bound is strict.
    EXPECT_FALSE(OtherApsisOf(0.5, 8, 0.446297, 0.446297));
}

// A verdict with no corrected speed expects 0 in `corrected`, and that 0 is checked too.
struct PanelCase {
    const char* name;
    double b, r0, v0;
    PanelVerdict verdict;
    double corrected;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelChecks : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelChecks, GiveTheirVerdictAndCorrection) {
    const PanelCase& c = GetParam();
    const PanelCheck check = CheckPanel(c.b, c.r0, c.v0);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_NEAR(check.correctedSpeed, c.corrected, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Precession, PanelChecks,
    ::testing::Values(PanelCase{"Defaults", 0.5, 8, 0.55, PanelVerdict::accepted, 0},
                      // v_min = 1.0174 for b = 1 at r0 = 2: v0 := v_min + 0.01.
                      PanelCase{"BelowMinimumSpeed", 1, 2, 1, PanelVerdict::belowMinimum, 1.0274},
                      PanelCase{"AtEscapeSpeed", 0.5, 8, 1.42, PanelVerdict::aboveEscape, 1.4061},
                      // r1 = r0/(2/v0^2 - 1) = 205 for b = 0.
                      PanelCase{"OrbitTooLarge", 0, 20, 1.35, PanelVerdict::orbitTooLarge, 0},
                      // r1 = 0.947 inside the planet.
                      PanelCase{"FallsOnPlanet", -1, 8, 0.35, PanelVerdict::fallsOnPlanet, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// v_min = 1.01744 at b = 1, r0 = 2: the speed named is the least of three decimals above it.
TEST(PanelMessages, BelowMinimumNamesTheSpeedTwice) {
    // False asks for a decimal point, as the panel passes its decimal-comma flag here; the speed
    // is rounded up to three decimals.
    EXPECT_EQ(BelowMinimumMessage(CheckPanel(1, 2, 1).minimumSpeed, false),
              "Если начальная скорость меньше значения 1.018, спутник упадет на силовой центр. Но на малых "
              "расстояниях до силового центра принятая математическая модель не соответствует реальности. "
              "Следует выбрать начальную скорость, превышающую значение 1.018.");
}

struct CommandLineCase {
    const char* text;
    const char* item;  // null: no example
};

// Leading spaces and a whole-number decimal such as "4.0" pick an example; fractions, hex,
// negatives, out-of-range and empty text pick none.
TEST(CommandLine, OneToFourChooseTheirExamplesAndAnythingElseNone) {
    for (const CommandLineCase& c : {CommandLineCase{"1", "Mnu_Exmp_Dilate"}, CommandLineCase{"2", "Mnu_Exmp_Spher"},
                                     CommandLineCase{"3", "Mnu_Exmp_Closed1"}, CommandLineCase{" 4", "Mnu_Exmp_Closed2"},
                                     CommandLineCase{"4.0", "Mnu_Exmp_Closed2"}, CommandLineCase{"5", nullptr},
                                     CommandLineCase{"2.5", nullptr}, CommandLineCase{"abc", nullptr},
                                     CommandLineCase{"0x4", nullptr}, CommandLineCase{"-1", nullptr},
                                     CommandLineCase{"", nullptr}}) {
        const PrecessionExample* example = ExampleForCommandLine(c.text);
        if (c.item == nullptr) {
            EXPECT_EQ(example, nullptr) << c.text;
        } else {
            // ASSERT stops the case before a null example is dereferenced.
            ASSERT_NE(example, nullptr) << c.text;
            EXPECT_EQ(example->item, c.item) << c.text;
        }
    }
}

}  // namespace
}  // namespace vaunder
