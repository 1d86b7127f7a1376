// The runs of the orbit-set windows: step counts, start states, the clock, and what the
// prepared examples are meant to show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "common/core/numbers.h"
#include "thirdlaw/model/orbit_set_run.h"
#include "thirdlaw/model/tests/single_orbit_list.h"

using namespace thirdlaw;
using thirdlaw::test_support::Single;

namespace {
// Setup comes last because it builds the bodies and the step counts from the list and the mode put
// in before it.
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

// Expected N, steps a revolution, steps a frame and clock text for one orbit run in turn.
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
    // The flag is set so the test can see that the end of the revolution clears it.
    run.RunningFlag = tessmoor::kTrue;
    EXPECT_EQ(RunRevolution(run), c.stepsPerRevolution);
    EXPECT_FALSE(tessmoor::IsSet(run.RunningFlag));
    EXPECT_EQ(run.StepCount, 0);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "#0.000", false), c.timeShown);
    // One revolution closes the orbit.
    ExpectAt(run.Bodies.front(), {0, c.orbit.StartDistance}, 2e-3, c.name);
}

// Steps a revolution are N T rounded: 1189 x 8 = 9512, 1784 x 0.5 = 892, 2000 x 1 = 2000, 917 x
// 22.627 = 20749, where a = 8 gives T = 8^1.5 = 22.627. ARsim in sequential mode takes the same
// counts as ARseq.
INSTANTIATE_TEST_SUITE_P(
    Windows, SequentialRevolution,
    testing::Values(
        // 9512 steps of 1/1189 are 8.0002: the clock counts steps, no single-precision sum of 1/1189
        // (which read 8.001).
        SequentialCase{"ARseqCircularPeriodEight", OrbitSetKind::ARseq, PerihelionFromPeriod(8, 0), 1189, 9512, 4, "8.000"},
        SequentialCase{"CPseqPeriodHalf", OrbitSetKind::CPseq, CommonPointFromPeriod(0.5), 1784, 892, 3, "0.500"},
        SequentialCase{"ARsimInTurnPeriodOne", OrbitSetKind::ARsim, PerihelionFromPeriod(1, 0.6), 2000, 2000, 6, "1.000"},
        SequentialCase{"ARsimInTurnPeriodEight", OrbitSetKind::ARsim, PerihelionFromPeriod(8, 0.6), 1189, 9512, 4, "8.000"},
        SequentialCase{"ARsimInTurnLargestAxis", OrbitSetKind::ARsim, PerihelionFromSemiAxis(8, 0), 917, 20749, 4, "22.627"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequentialRevolution, HalfPeriodLeavesTheReferenceOppositeTheCommonStart) {
    // T = 0.5 is half a reference period, so the reference body has gone from (0, 1) half way
    // round to (0, -1).
    OrbitSetRun run = RunOf(OrbitSetKind::CPseq, Single(CommonPointFromPeriod(0.5)), true);
    RunRevolution(run);
    const tessmoor::Vec2 ref = ReferencePosition(run);
    EXPECT_NEAR(ref.x, 0.0, 1e-9);
    EXPECT_NEAR(ref.y, -1.0, 1e-9);
}

TEST(SequentialRevolution, AfterTheLastOrbitTheFirstComesBack) {
    // Four default orbits come in turn and wrap back to the first; each change clears the step
    // count and the clock.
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
    // 4.096 is 1.6^3, r_p cubed. Portrait starts at (0, r_p) moving along +x, landscape at (-r_p,
    // 0) moving along +y, matching the reference phase 0 or -pi/2; at setup the reference body
    // stands on ReferenceStart.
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

// At N = 3000, 30000 steps are 10 units, and the clock, counted in steps, shows 10.000 exactly.
TEST(SimultaneousRun, ClockShowsTenAfterTenUnits) {
    // The single-precision sum of 1/3000 read 10.002 here.
    OrbitSetRun run = RunOf(OrbitSetKind::ARsim, DefaultOrbits(OrbitSetKind::ARsim));
    for (int i = 0; i < 30000; ++i) InnerStep(run);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "##0.000", false), "10.000");
}

TEST(SimultaneousRun, CPsimClockKeepsTheTrueTimeOverALongRun) {
    // Three orbits added 1/6000 each in single precision: 389.228 at the true time 400.
    OrbitSetRun run = RunOf(OrbitSetKind::CPsim, DefaultOrbits(OrbitSetKind::CPsim));
    run.MarksFlag = tessmoor::kFalse;
    for (int i = 0; i < 400 * 2000; ++i) InnerStep(run);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "##0.000", false), "400.000");
    for (int i = 0; i < 976; ++i) InnerStep(run);
    EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "##0.000", false), "400.488");
}

TEST(SimultaneousRun, MarksPutTheReferenceBackOnItsStartOnlyWithTheMarksOption) {
    // 9000 steps are 3 units at N = 3000, one mark each; a mark sets the phase back to StartPhase
    // exactly, while without marks it carries on to 6 pi.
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
    // Clock and phase advance per inner step, not per orbit: 2000 steps are one unit and 2 pi
    // whatever the list holds.
    for (OrbitExample ex : {OrbitExample::MultiplePeriods, OrbitExample::LongPeriods}) {
        OrbitSetRun run = RunOf(OrbitSetKind::CPsim, ExampleOrbits(ex));
        run.MarksFlag = tessmoor::kFalse;
        for (int i = 0; i < 2000; ++i) InnerStep(run);
        EXPECT_NEAR(run.ElapsedTime, 1.0f, 1e-4f);
        EXPECT_NEAR(run.ReferencePhase, 2 * tessmoor::kPi, 1e-9);
    }
}

TEST(SimultaneousRun, EqualPeriodsComeBackToTheirStartsTogetherAfterEachPeriod) {
    // Periods of 1 unit: every 3000 steps end on a time mark, all three orbits are back at (0,
    // r_p) within 1e-4, and the mark has put the reference back at (0, 1) to 1e-15.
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
            // Distance from the common point (0, 1).
            const double away = std::hypot(b.x, b.y - 1.0);
            // Unit 12 is divided by all four periods 2, 3, 4 and 6, so every orbit is back then;
            // the others must stand farther than 0.3.
            if (unit % period == 0) {
                EXPECT_LT(away, 1e-4) << "period " << period << " after " << unit;
            } else {
                EXPECT_GT(away, 0.3) << "period " << period << " after " << unit;
            }
        }
    }
    // At 12 units every orbit stands at the common point together.
}

// ---- Every orbit the panels accept closes in the simultaneous runs.

struct ClosingCase {
    const char* name;
    OrbitSetKind kind;
    SetOrbit orbit;
};

// Names a case by its name in test output instead of a byte dump.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ClosingOrbit : public testing::TestWithParam<ClosingCase> {};

namespace {
// Distance from p to the segment from a to b.
double DistanceToSegment(tessmoor::Vec2 p, tessmoor::Vec2 a, tessmoor::Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // u is p's projection onto the line through a and b, clamped to the segment; a zero-length
    // segment gives u = 0, the distance to a. Example: p = (0, 1), a = (-1, 0), b = (1, 0) give u
    // = 0.5, foot (0, 0), distance 1.
    const double u = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + u * dx - p.x, a.y + u * dy - p.y);
}
}  // namespace

TEST_P(ClosingOrbit, TenRevolutionsComeBackToTheStartAndTheClockCountsTheSteps) {
    const ClosingCase& c = GetParam();
    OrbitSetRun run = RunOf(c.kind, Single(c.orbit));
    run.MarksFlag = tessmoor::kFalse;
    const tessmoor::Vec2 start{run.Bodies.front().x, run.Bodies.front().y};
    // Ten revolutions in whole steps; the loop stops one short so that the next two steps span the
    // tenth return.
    const long steps = std::lround(10 * c.orbit.Period * run.StepsPerUnit);
    for (long i = 0; i < steps - 1; ++i) InnerStep(run);
    // The trace drawn around the tenth return, one step to either side.
    tessmoor::Vec2 before{run.Bodies.front().x, run.Bodies.front().y};
    double closest = std::hypot(before.x - start.x, before.y - start.y);
    for (int i = 0; i < 2; ++i) {
        InnerStep(run);
        const tessmoor::Vec2 now{run.Bodies.front().x, run.Bodies.front().y};
        // The start is measured against the drawn segments, not only the sampled points, since a
        // step can pass it between two points.
        closest = std::min(closest, DistanceToSegment(start, before, now));
        before = now;
        // After the first extra step the run has made exactly `steps` steps, so the clock must
        // read steps/N.
        if (i == 0) {
            EXPECT_EQ(tessmoor::formatNumber(run.ElapsedTime, "##0.000", false),
                      tessmoor::formatNumber(double(steps) / run.StepsPerUnit, "##0.000", false));
        }
    }
    // The gap is judged against a, at 0.5 %, so small and large orbits share one tolerance.
    EXPECT_LT(closest / c.orbit.SemiAxis, 0.005) << "off by " << 100 * closest / c.orbit.SemiAxis << " % of a";
}

// The panels' limits: speed 0.35 .. 1.35 (common point), a 0.55 .. 8, T 0.4 .. 20, e up to 0.8.
INSTANTIATE_TEST_SUITE_P(
    PanelExtremes, ClosingOrbit,
    testing::Values(ClosingCase{"CPsimSlowest", OrbitSetKind::CPsim, CommonPointFromSpeed(0.35)},
                    ClosingCase{"CPsimShortestPeriod", OrbitSetKind::CPsim, CommonPointFromPeriod(0.4)},
                    ClosingCase{"CPsimSmallestAxis", OrbitSetKind::CPsim, CommonPointFromSemiAxis(0.55)},
                    ClosingCase{"CPsimSpeedHalf", OrbitSetKind::CPsim, CommonPointFromSpeed(0.5)},
                    ClosingCase{"CPsimFastest", OrbitSetKind::CPsim, CommonPointFromSpeed(1.35)},
                    ClosingCase{"CPsimLargestAxis", OrbitSetKind::CPsim, CommonPointFromSemiAxis(8)},
                    ClosingCase{"ARsimSmallestAxisMostEccentric", OrbitSetKind::ARsim, PerihelionFromSemiAxis(0.55, 0.8)},
                    ClosingCase{"ARsimSmallestAxisEccentricitySevenTenths", OrbitSetKind::ARsim,
                                PerihelionFromSemiAxis(0.55, 0.7)},
                    ClosingCase{"ARsimShortestPeriodMostEccentric", OrbitSetKind::ARsim, PerihelionFromPeriod(0.4, 0.8)},
                    ClosingCase{"ARsimSmallestCircle", OrbitSetKind::ARsim, PerihelionFromSemiAxis(0.55, 0)},
                    ClosingCase{"ARsimLongestPeriodMostEccentric", OrbitSetKind::ARsim, PerihelionFromPeriod(20, 0.8)},
                    ClosingCase{"ARsimLargestAxisMostEccentric", OrbitSetKind::ARsim, PerihelionFromSemiAxis(8, 0.8)}),
    [](const auto& info) { return std::string(info.param.name); });

// Bodies stepped alone with run.Constants must equal the run's bodies bit for bit after 5000
// steps, so for these lists InnerStep moves each body by one KeplerStep with the run's constants.
TEST(ClosingOrbit, OrbitsThePackageStepHandlesMoveExactlyAsItMovesThem) {
    for (OrbitSetKind kind : {OrbitSetKind::CPsim, OrbitSetKind::ARsim}) {
        for (const OrbitList& list : {DefaultOrbits(kind), ExampleOrbits(kind == OrbitSetKind::CPsim
                                                                             ? OrbitExample::MultiplePeriods
                                                                             : OrbitExample::EqualPeriods)}) {
            OrbitSetRun run = RunOf(kind, list);
            std::vector<tessmoor::KeplerBody> alone = run.Bodies;
            for (int i = 0; i < 5000; ++i) {
                InnerStep(run);
                for (auto& b : alone) tessmoor::KeplerStep(b, run.Constants);
            }
            for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(run.Bodies[i], alone[i]) << "orbit " << i + 1;
        }
    }
}

TEST(ClosingOrbit, ShortEccentricOrbitsTakeSubstepsOfAtMostOneHundredthOfARadian) {
    const auto h = tessmoor::KeplerStepConstants::forStepsPerUnit(2000);
    // v = 0.35 from the common point: r_p = 0.0652, v_p = 5.365, a turn of 0.258 rad per step.
    const SetOrbit slowest = CommonPointFromSpeed(0.35);
    // 0.2583 rad is the perihelion angular speed v_p/r_p = 5.364/0.0652 = 82.2 times h = 2
    // pi/2000.
    EXPECT_NEAR(PerihelionTurnPerStep(slowest, h.h), 0.2583, 1e-4);
    const OrbitStepping s = SteppingFor(slowest, h);
    // 26 substeps turn 0.2583/26 = 0.0099 rad each, while 25 would turn 0.0103, above 0.01; the
    // substep h is exactly h/26.
    EXPECT_EQ(s.Substeps, 26);
    EXPECT_DOUBLE_EQ(s.Constants.h * 26, h.h);
    // A T = 2 orbit turns little enough per step to keep a single substep.
    EXPECT_EQ(SteppingFor(CommonPointFromPeriod(2), h).Substeps, 1);
}
