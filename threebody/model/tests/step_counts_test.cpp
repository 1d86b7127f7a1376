// Step counts after an accept, an example, the marks items and the step items.

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"

namespace threebody {
namespace {

// The three step counts as one value, with equality and printing so a failed comparison shows all
// three.
struct Counts {
    std::int32_t ticksPerMark, marksPerPeriod, substepsPerTick;
    friend bool operator==(const Counts&, const Counts&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Counts& c) {
        return os << "(" << c.ticksPerMark << ", " << c.marksPerPeriod << ", "
                  << c.substepsPerTick << ")";
    }
};

Counts CountsOf(const ThreeBodyState& s) {
    return {s.TicksPerMark, s.MarksPerPeriod, s.SubstepsPerTick};
}

ThreeBodyState WithCounts(Counts c) {
    ThreeBodyState s;
    s.TicksPerMark = c.ticksPerMark;
    s.MarksPerPeriod = c.marksPerPeriod;
    s.SubstepsPerTick = c.substepsPerTick;
    return s;
}

// Halves go to the even neighbour, so 12.5 → 12 and 7.5 → 8. By default the result is clamped to
// [1, int32 max], so 0.4, −3 and NaN all give 1. The optional limits clamp 40000 to 32767.
TEST(RoundCount, HalvesGoToTheEvenNeighbourWithinTheLimits) {
    EXPECT_EQ(RoundCount(12.5), 12);
    EXPECT_EQ(RoundCount(7.5), 8);
    EXPECT_EQ(RoundCount(0.4), 1);
    EXPECT_EQ(RoundCount(-3), 1);
    EXPECT_EQ(RoundCount(1e30), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundCount(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(RoundCount(40000.0, 1, 32767), 32767);
}

// Distances of the planet's start from the centre of mass and from the light star, and the marks
// per period before the accept.
struct AcceptCase {
    const char* name;
    double centreDistance, lightDistance;
    std::int32_t marksBefore;
    Counts expected;  // substeps are not the accept's business
    friend void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }
};

class AcceptStepCounts : public ::testing::TestWithParam<AcceptCase> {};

// The accept picks ticks per revolution from the distances, then divides by the marks and rounds
// to even with at least 1. Near the light star it uses 800/√light distance, and in the middle band
// 800. From a centre distance of 2 it uses 800/d^1.5, and past 2 the marks also drop to 2.
// Substeps are left untouched.
TEST_P(AcceptStepCounts, FollowThePlanetsDistances) {
    const AcceptCase& c = GetParam();
    ThreeBodyState s = WithCounts({150, c.marksBefore, 85});
    s.CentreFrameStart.Distance = c.centreDistance;
    s.LightFrameStart.Distance = c.lightDistance;
    ComputeStepCountsForAccept(s);
    EXPECT_EQ(CountsOf(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, AcceptStepCounts,
    ::testing::Values(
        // round(800/sqrt(0.24)) = 1633, then round(1633/12) = 136.
        AcceptCase{"nearTheLightStar", 0.9066667, 0.24, 12, {136, 12, 85}},
        // 800/12 = 66.67.
        AcceptCase{"nearTheBinary", 1.5, 0.8, 12, {67, 12, 85}},
        // Beyond 2: two marks, round(800/3^1.5) = 154, then 77.
        AcceptCase{"farOut", 3, 2.4, 12, {77, 2, 85}},
        // At 2 exactly: round(800/2^1.5) = 283 without fewer marks: round(23.58) = 24.
        AcceptCase{"exactlyTwo", 2, 1.5, 12, {24, 12, 85}},
        // Two marks once cut stay two nearer in.
        AcceptCase{"twoMarksStay", 1, 0.6, 2, {400, 2, 85}},
        // Very far the power rule would round to nothing: at least one tick per mark.
        AcceptCase{"veryFar", 1000, 999, 12, {1, 2, 85}}),
    [](const auto& info) { return std::string(info.param.name); });

// The example rule is 200 rather than 800, and it takes its marks per period from MarksStyle.
TEST(ExampleStepCounts, UseTheMarksOfTheExampleAndTheTwoHundredRule) {
    ThreeBodyState s;  // defaults: the planet 0.24 from the light star
    InitialStateFromInputs(s);
    s.MarksStyle = 6;
    ComputeStepCountsForExample(s);
    // round(200/sqrt(0.24)) = 408, round(408/6) = 68.
    EXPECT_EQ(CountsOf(s), (Counts{68, 6, 85}));
}

// InitialStateFromInputs also computes the mass shares and the binary's elements, as the last two
// checks show.
TEST(ExampleStepCounts, FarPlanetDividesByTheDistanceNotItsPower) {
    ThreeBodyState s = testing::AboutCentre(3, 0, 1, 90);
    s.MassRatio = 0.25;
    s.StarSpeed = 1.2;
    InitialStateFromInputs(s);
    ComputeStepCountsForExample(s);
    // round(200/3) = 67 at two marks: round(33.5) = 34.
    EXPECT_EQ(CountsOf(s), (Counts{34, 2, 85}));
    EXPECT_DOUBLE_EQ(s.HeavyShare, 0.8);
    EXPECT_DOUBLE_EQ(s.BinarySemiMajor, 25.0 / 14);
}

// With MarksStyle 0 there are no marks to take, so MarksPerPeriod keeps its old value.
TEST(ExampleStepCounts, WithoutMarksKeepTheMarksPerPeriod) {
    ThreeBodyState s;
    InitialStateFromInputs(s);
    s.MarksStyle = 0;
    s.MarksPerPeriod = 6;
    ComputeStepCountsForExample(s);
    EXPECT_EQ(s.MarksPerPeriod, 6);
}

struct MarksCase {
    const char* name;
    Counts before;
    int marks;
    Counts after;
    bool restarts;
    friend void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }
};

class ViewMarksItem : public ::testing::TestWithParam<MarksCase> {};

// Ticks per revolution are kept: the new ticks per mark are round(old ticks × old marks / new
// marks), with at least 1. For example, 25 × 1 / 2 = 12.5 rounds to 12. The call returns true,
// meaning a restart, only when the marks per period change. MarksStyle always takes the chosen
// number.
TEST_P(ViewMarksItem, KeepsTheTicksPerRevolution) {
    const MarksCase& c = GetParam();
    ThreeBodyState s = WithCounts(c.before);
    EXPECT_EQ(SelectTimeMarks(s, c.marks), c.restarts);
    EXPECT_EQ(CountsOf(s), c.after);
    EXPECT_EQ(s.MarksStyle, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ViewMarksItem,
    ::testing::Values(MarksCase{"oneFromTwelve", {150, 12, 85}, 1, {1800, 1, 85}, true},
                      MarksCase{"sixFromOne", {1800, 1, 85}, 6, {300, 6, 85}, true},
                      MarksCase{"twoFromOneHalfDown", {25, 1, 85}, 2, {12, 2, 85}, true},
                      MarksCase{"twoFromOneHalfUp", {15, 1, 85}, 2, {8, 2, 85}, true},
                      MarksCase{"noneKeepsCounting", {150, 12, 85}, 0, {150, 12, 85}, false},
                      MarksCase{"sameMarksNoRestart", {150, 12, 85}, 12, {150, 12, 85}, false},
                      // 5000 x 12 does not fit in 16 bits; the count is wide.
                      MarksCase{"oneFromTwelveLong", {5000, 12, 85}, 1, {60000, 1, 85}, true},
                      // round(2 x 2 / 12) would be 0 ticks per mark.
                      MarksCase{"twelveFromTwoNeverZero", {2, 2, 85}, 12, {1, 12, 85}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// After "none" the counts still hold 12 marks per period, so choosing 12 again changes nothing and
// does not restart.
TEST(ViewMarksItem, NoneThenTheSameMarksAgainChangesNothing) {
    ThreeBodyState s = WithCounts({150, 12, 85});
    EXPECT_FALSE(SelectTimeMarks(s, 0));
    EXPECT_FALSE(SelectTimeMarks(s, 12));
    EXPECT_EQ(CountsOf(s), (Counts{150, 12, 85}));
    EXPECT_EQ(s.MarksStyle, 12);
}

// Only 0, 1, 2, 6 or 12 marks are taken. Any other number leaves both the counts and MarksStyle as
// they were.
TEST(ViewMarksItem, OtherNumbersOfMarksAreIgnored) {
    ThreeBodyState s = WithCounts({150, 12, 85});
    EXPECT_FALSE(SelectTimeMarks(s, 5));
    EXPECT_FALSE(SelectTimeMarks(s, -1));
    EXPECT_EQ(CountsOf(s), (Counts{150, 12, 85}));
    EXPECT_EQ(s.MarksStyle, 12);
}

class PanelMarksItem : public ::testing::TestWithParam<MarksCase> {};

// The ticks per mark scale as in the view item, and the substeps scale by new marks / old marks,
// so the time step stays about the same. For example, 85 × 2/12 rounds to 14 and 7 × 12 gives 84.
// The substeps never fall below 1.
TEST_P(PanelMarksItem, KeepsTheTimeStep) {
    const MarksCase& c = GetParam();
    ThreeBodyState s = WithCounts(c.before);
    SelectPanelTimeMarks(s, c.marks);
    EXPECT_EQ(CountsOf(s), c.after);
    EXPECT_EQ(s.MarksStyle, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PanelMarksItem,
    ::testing::Values(
        // round(136 x 12 / 2) = 816, round(85 / 6) = 14.
        MarksCase{"halfRevolution", {136, 12, 85}, 2, {816, 2, 14}, false},
        MarksCase{"everyRevolution", {136, 12, 85}, 1, {1632, 1, 7}, false},
        MarksCase{"twelfthFromOne", {1632, 1, 7}, 12, {136, 12, 84}, false},
        MarksCase{"none", {136, 12, 85}, 0, {136, 12, 85}, false},
        // round(5 / 12) would leave no substep at all.
        MarksCase{"neverZeroSubsteps", {150, 12, 5}, 1, {1800, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A window index into the view step limits, the direction of the click, the counts before and
// after, and the expected menu changes.
struct StepItemCase {
    const char* name;
    int window;
    bool increase;
    Counts before, after;
    StepMenuChange change;
    friend void PrintTo(const StepItemCase& c, std::ostream* os) { *os << c.name; }
};

class StepItem : public ::testing::TestWithParam<StepItemCase> {};

// An increase divides the ticks per mark by the window's factor and multiplies the substeps by it.
// With factor 1.5, 136/1.5 = 90.67 → 91 and 85 × 1.5 = 127.5 → 128. The ticks are then clamped to
// the window's limits, and the item at a limit is disabled while the opposite item is enabled.
TEST_P(StepItem, ScalesTicksAndSubstepsWithinTheWindowsLimits) {
    const StepItemCase& c = GetParam();
    ThreeBodyState s = WithCounts(c.before);
    const StepLimits& limits = quessel::kViewStepLimits[static_cast<std::size_t>(c.window)];
    const StepMenuChange change = c.increase ? IncreaseStep(s, limits) : DecreaseStep(s, limits);
    EXPECT_EQ(CountsOf(s), c.after);
    EXPECT_EQ(change.Increase, c.change.Increase);
    EXPECT_EQ(change.Decrease, c.change.Decrease);
}

// Short names for the expected menu changes in the table below.
constexpr auto Keep = MenuChange::Keep;
constexpr auto Enable = MenuChange::Enable;
constexpr auto Disable = MenuChange::Disable;

INSTANTIATE_TEST_SUITE_P(
    Items, StepItem,
    ::testing::Values(
        StepItemCase{"increaseFromStart", view::Cen, true, {136, 12, 85}, {91, 12, 128},
                     {Keep, Enable}},
        // round(40) is below 50: held at 50, substeps multiplied all the same.
        StepItemCase{"increaseHeldAtTheLowerLimit", view::Cen, true, {60, 12, 100},
                     {50, 12, 150}, {Disable, Enable}},
        StepItemCase{"increaseRaisesAFarPlanetsTicks", view::Helio, true, {10, 2, 85},
                     {50, 2, 128}, {Disable, Enable}},
        StepItemCase{"increaseTwoPaneFactor", view::HelGeo, true, {100, 12, 80}, {80, 12, 100},
                     {Keep, Enable}},
        StepItemCase{"decreaseReenablesIncrease", view::Cen, false, {50, 12, 150},
                     {75, 12, 100}, {Enable, Keep}},
        StepItemCase{"decreaseOneSubstepStaysOne", view::Cen, false, {100, 12, 1},
                     {150, 12, 1}, {Enable, Keep}},
        // 30 is above the window's own limit 20 but not above 50.
        StepItemCase{"decreaseBelowFiftyKeepsIncrease", view::HelCen, false, {20, 12, 9},
                     {30, 12, 6}, {Keep, Keep}},
        StepItemCase{"decreaseHeldAtTheUpperLimit", view::Helio, false, {900, 12, 3},
                     {1000, 12, 2}, {Enable, Disable}},
        // Substeps do not grow past the most a tick may take.
        StepItemCase{"increaseSubstepsCapped", view::Cen, true, {60, 12, 30000},
                     {50, 12, kMaxSubstepsPerTick}, {Disable, Enable}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepItem, RepeatedClicksAtTheLowerLimitNeverOverflowTheSubsteps) {
    ThreeBodyState s = WithCounts({136, 12, 85});
    const StepLimits& limits = quessel::kViewStepLimits[view::Cen];
    for (int i = 0; i < 200; ++i) {
        DecreaseStep(s, limits);
        IncreaseStep(s, limits);
        IncreaseStep(s, limits);
    }
    EXPECT_EQ(s.TicksPerMark, 50);
    EXPECT_EQ(s.SubstepsPerTick, kMaxSubstepsPerTick);
    ComputeTimeStep(s);
    EXPECT_GT(s.TimeStep, 0);
}

}  // namespace
}  // namespace threebody
