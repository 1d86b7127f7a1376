// The runs of the orbit-set windows: step counts, start states, the clock, and what the
// prepared examples are meant to show.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "common/core/numbers.h"
#include "thirdlaw/model/orbit_set_run.h"
#include "thirdlaw/model/tests/single_orbit_list.h"

using namespace thirdlaw;
using thirdlaw::test_support::Single;

namespace {
OrbitSetRun RunOf(OrbitSetKind kind, OrbitList list, bool sequential = false) {
    OrbitSetRun run = MakeOrbitSetRun(kind);
    run.List = std::move(list);
    run.SequentialMode = tessmoor::AsFlag(sequential);
    SetupRun(run);
    return run;
}

// Inner steps until the sequential revolution ends; the number of steps made.
long RunRevolution(OrbitSetRun& run) {
    long steps = 0;
    while (InnerStep(run) != StepEvent::RevolutionEnded) ++steps;
    return steps;
}

void ExpectAt(const tessmoor::KeplerBody& b, tessmoor::Vec2 p, double tol, const std::string& what) {
    EXPECT_NEAR(b.x, p.x, tol) << what;
    EXPECT_NEAR(b.y, p.y, tol) << what;
}
}  // namespace

struct SequentialCase {
    const char* name;
    OrbitSetKind kind;
    SetOrbit orbit;
    int stepsPerUnit;
    long stepsPerRevolution;
    int innerSteps;
    const char* timeShown;  // after one revolution, "#0.000"
};

class SequentialRevolution : public testing::TestWithParam<SequentialCase> {};

TEST_P(SequentialRevolution, LastsItsPeriodInWholeSteps) {
    const SequentialCase& c = GetParam();
    OrbitSetRun run = RunOf(c.kind, Single(c.orbit), true);
    EXPECT_EQ(run.StepsPerUnit, c.stepsPerUnit);
    EXPECT_EQ(run.StepsPerRevolution, c.stepsPerRevolution);
    EXPECT_EQ(run.InnerSteps, c.innerSteps);
    run.RunningFlag = tessmoor::kTrue;
    EXPECT_EQ(RunRevolution(run), c.stepsPerRevolution);
    EXPECT_FALSE(tessmoor::IsSet(run.RunningFlag));
    EXPECT_EQ(run.StepCount, 0);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "#0.000", false), c.timeShown);
    // One revolution closes the orbit.
    ExpectAt(run.Bodies.front(), {0, c.orbit.StartDistance}, 2e-3, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SequentialRevolution,
    testing::Values(
        // The single-precision sum of 1/1189 shows 8.001 after 9512 steps.
        SequentialCase{"ARseqCircularPeriodEight", OrbitSetKind::ARseq, PerihelionFromPeriod(8, 0), 1189, 9512, 4, "8.001"},
        SequentialCase{"CPseqPeriodHalf", OrbitSetKind::CPseq, CommonPointFromPeriod(0.5), 1784, 892, 3, "0.500"},
        SequentialCase{"ARsimInTurnPeriodOne", OrbitSetKind::ARsim, PerihelionFromPeriod(1, 0.6), 2000, 2000, 6, "1.000"},
        SequentialCase{"ARsimInTurnPeriodEight", OrbitSetKind::ARsim, PerihelionFromPeriod(8, 0.6), 1189, 9512, 4, "8.001"},
        SequentialCase{"ARsimInTurnLargestAxis", OrbitSetKind::ARsim, PerihelionFromSemiAxis(8, 0), 917, 20749, 4, "22.627"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequentialRevolution, HalfPeriodLeavesTheReferenceOppositeTheCommonStart) {
    OrbitSetRun run = RunOf(OrbitSetKind::CPseq, Single(CommonPointFromPeriod(0.5)), true);
    RunRevolution(run);
    const tessmoor::Vec2 ref = ReferencePosition(run);
    EXPECT_NEAR(ref.x, 0.0, 1e-9);
    EXPECT_NEAR(ref.y, -1.0, 1e-9);
}

TEST(SequentialRevolution, AfterTheLastOrbitTheFirstComesBack) {
    OrbitSetRun run = RunOf(OrbitSetKind::ARseq, DefaultOrbits(OrbitSetKind::ARseq), true);
    for (int expected : {2, 3, 4, 1}) {
        RunRevolution(run);
        SetUpNextOrbit(run);
        EXPECT_EQ(run.List.CurrentOrbit, expected);
        EXPECT_EQ(run.StepCount, 0);
        EXPECT_EQ(run.ElapsedTime, 0.0f);
    }
}

struct StartCase {
    const char* name;
    bool landscape;
    tessmoor::KeplerBody expected;
    double phase;
};

class PerihelionStart : public testing::TestWithParam<StartCase> {};

TEST_P(PerihelionStart, TurnsWithThePicture) {
    // a = 4, e = 0.6: r_p = 1.6, v_p = sqrt(1.6/1.6) = 1, k = -1/4.096.
    const StartCase& c = GetParam();
    OrbitSetRun run = MakeOrbitSetRun(OrbitSetKind::ARsim);
    run.List = Single(PerihelionFromSemiAxis(4, 0.6));
    run.Landscape = c.landscape;
    SetupRun(run);
    const tessmoor::KeplerBody& b = run.Bodies.front();
    EXPECT_NEAR(b.x, c.expected.x, 1e-15);
    EXPECT_NEAR(b.y, c.expected.y, 1e-15);
    EXPECT_NEAR(b.vx, c.expected.vx, 1e-15);
    EXPECT_NEAR(b.vy, c.expected.vy, 1e-15);
    EXPECT_NEAR(b.k, -1 / 4.096, 1e-15);
    EXPECT_DOUBLE_EQ(run.ReferencePhase, c.phase);
    const tessmoor::Vec2 ref = ReferencePosition(run);
    EXPECT_NEAR(ref.x, ReferenceStart(run).x, 1e-14);
    EXPECT_NEAR(ref.y, ReferenceStart(run).y, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PerihelionStart,
                         testing::Values(StartCase{"Portrait", false, {0, 1.6, 1, 0, 1.6, 0, 0, 0}, 0.0},
                                         StartCase{"Landscape", true, {-1.6, 0, 0, 1, 1.6, 0, 0, 0}, -tessmoor::kPi / 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimultaneousRun, ClockShowsTenPointZeroZeroTwoAfterTenUnits) {
    OrbitSetRun run = RunOf(OrbitSetKind::ARsim, DefaultOrbits(OrbitSetKind::ARsim));
    for (int i = 0; i < 30000; ++i) InnerStep(run);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "##0.000", false), "10.002");
}

TEST(SimultaneousRun, MarksPutTheReferenceBackOnItsStartOnlyWithTheMarksOption) {
    for (bool marks : {true, false}) {
        OrbitSetRun run = RunOf(OrbitSetKind::ARsim, DefaultOrbits(OrbitSetKind::ARsim));
        run.MarksFlag = tessmoor::AsFlag(marks);
        int markEvents = 0;
        for (int i = 0; i < 3 * 3000; ++i) markEvents += InnerStep(run) == StepEvent::TimeMark;
        EXPECT_EQ(markEvents, marks ? 3 : 0);
        if (marks) {
            EXPECT_EQ(run.ReferencePhase, run.StartPhase);
        } else {
            EXPECT_NEAR(run.ReferencePhase, 3 * 2 * tessmoor::kPi, 1e-9);
        }
    }
}

TEST(SimultaneousRun, CPsimClockAdvancesOneUnitPerNInnerStepsWhateverTheNumberOfOrbits) {
    for (OrbitExample ex : {OrbitExample::MultiplePeriods, OrbitExample::LongPeriods}) {
        OrbitSetRun run = RunOf(OrbitSetKind::CPsim, ExampleOrbits(ex));
        run.MarksFlag = tessmoor::kFalse;
        for (int i = 0; i < 2000; ++i) InnerStep(run);
        EXPECT_NEAR(run.ElapsedTime, 1.0f, 1e-4f);
        EXPECT_NEAR(run.ReferencePhase, 2 * tessmoor::kPi, 1e-9);
    }
}

TEST(SimultaneousRun, EqualPeriodsComeBackToTheirStartsTogetherAfterEachPeriod) {
    OrbitSetRun run = RunOf(OrbitSetKind::ARsim, ExampleOrbits(OrbitExample::EqualPeriods));
    for (int unit = 1; unit <= 3; ++unit) {
        StepEvent last = StepEvent::None;
        for (int i = 0; i < 3000; ++i) last = InnerStep(run);
        EXPECT_EQ(last, StepEvent::TimeMark);
        for (int i = 0; i < 3; ++i) {
            ExpectAt(run.Bodies[i], {0, run.List.orbit(i + 1).StartDistance}, 1e-4,
                     "orbit " + std::to_string(i + 1) + " after " + std::to_string(unit));
        }
        const tessmoor::Vec2 ref = ReferencePosition(run);
        EXPECT_NEAR(ref.x, 0, 1e-15);
        EXPECT_NEAR(ref.y, 1, 1e-15);
    }
}

TEST(SimultaneousRun, MultiplePeriodsMeetAtTheCommonPointWhenTheirPeriodsAllow) {
    // Periods 2, 3, 4 and 6: after m units exactly the orbits whose period divides m are back.
    OrbitSetRun run = RunOf(OrbitSetKind::CPsim, ExampleOrbits(OrbitExample::MultiplePeriods));
    for (int unit = 1; unit <= 12; ++unit) {
        for (int i = 0; i < 2000; ++i) InnerStep(run);
        for (int o = 1; o <= 4; ++o) {
            const int period = static_cast<int>(run.List.orbit(o).Period);
            const tessmoor::KeplerBody& b = run.Bodies[o - 1];
            const double away = std::hypot(b.x, b.y - 1.0);
            if (unit % period == 0) {
                EXPECT_LT(away, 1e-4) << "period " << period << " after " << unit;
            } else {
                EXPECT_GT(away, 0.3) << "period " << period << " after " << unit;
            }
        }
    }
    // At 12 units every orbit stands at the common point together.
}
