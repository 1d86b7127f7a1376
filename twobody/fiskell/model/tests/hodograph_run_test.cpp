// The run of the hodograph: the velocity's tip keeps to the analytic circle on every kind of
// orbit, energy holds, reversing the velocity retraces the path, a closed run ends where it began
// after one period and an open one back at its perihelion; the worked numbers of the step.

#include "common/testing/vector_near.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/model/hodograph_run.h"
#include "twobody/model/tests/speed_box_run_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace fiskell {
namespace {

using tessmoor::PhasePoint;

// Counts every sink call, so the tests can check the tick structure, and runs onCall after each
// integration call for probes that need the state between calls.
struct CountingSink final : HodographSink {
    int segmentsBegun = 0, frames = 0, calls = 0, marks = 0, turns = 0, completions = 0;
    std::function<void()> onCall;
    void segmentBegins() override { ++segmentsBegun; }
    void frameBegins() override { ++frames; }
    void callDone() override {
        ++calls;
        if (onCall) onCall();
    }
    void frameEnds() override {}
    void segmentEnds() override { ++marks; }
    void halfTurned() override { ++turns; }
    void runCompleted() override { ++completions; }
};

using twobody::testing::RowLog;

// The body's phase point, in the order x, y, vx, vy.
PhasePoint phaseOf(const HodographRun& run) { return {run.body.x, run.body.y, run.body.vx, run.body.vy}; }

double energyOf(const HodographRun& run) { return twobody::testing::energyOf(run.body); }

// Each tick goes through HodographTick with the given sink and optional row log.
int runToEnd(HodographRun& run, HodographSink& sink, twobody::FourNumberRows* rows = nullptr) {
    return twobody::testing::runToEnd(run, [&] { HodographTick(run, sink, rows); });
}

struct OrbitCase {
    std::string name;
    HodographMode mode;
    double speed;
    // The hodograph circle on the vx axis, worked out from the conic: ellipse (v0 - va)/2 and
    // (v0 + va)/2 with va the speed at the far apsis; parabola v0/2 twice; hyperbola
    // v0 - 1/v0 and 1/v0.
    double centre;
    double radius;
};

// (2 - v0^2)/v0, the speed at the other apsis at distance v0^2/(2 - v0^2); 0.466667 for v0 = 1.2.
double farSpeed(double v0) { return v0 / (v0 * v0 / (2 - v0 * v0)); }

class HodographCircle : public ::testing::TestWithParam<OrbitCase> {};

// The probe checks the velocity tip's distance from the expected circle and the energy drift after
// every call, so a single bad step anywhere in the run fails the case.
TEST_P(HodographCircle, VelocityTipStaysOnTheAnalyticCircleAndEnergyHolds) {
    const OrbitCase& c = GetParam();
    HodographRun run;
    ResetHodographRun(run, c.mode, c.speed, false);
    const double energy = energyOf(run);
    double worstRadius = 0, worstEnergy = 0;
    CountingSink probe;
    // Measures distance from the circle centred at (centre, 0) in velocity space.
    probe.onCall = [&] {
        const double off = std::hypot(run.body.vx - c.centre, run.body.vy) - c.radius;
        worstRadius = std::max(worstRadius, std::abs(off));
        worstEnergy = std::max(worstEnergy, std::abs(energyOf(run) - energy));
    };
    runToEnd(run, probe);
    EXPECT_LT(worstRadius, 1e-9);
    EXPECT_LT(worstEnergy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfOrbit, HodographCircle,
    ::testing::Values(OrbitCase{"EllipseFromPerihelion", HodographMode::ellipse, 1.2, (1.2 - farSpeed(1.2)) / 2,
                                (1.2 + farSpeed(1.2)) / 2},
                      OrbitCase{"EllipseFromAphelion", HodographMode::ellipse, 0.7, (0.7 - farSpeed(0.7)) / 2,
                                (0.7 + farSpeed(0.7)) / 2},
                      OrbitCase{"CircleAboutTheOrigin", HodographMode::ellipse, 1.0, 0, 1},
                      OrbitCase{"Parabola", HodographMode::parabola, 1.414, std::sqrt(2.0) / 2, std::sqrt(2.0) / 2},
                      OrbitCase{"Hyperbola", HodographMode::hyperbola, 1.6, 1.6 - 1 / 1.6, 1 / 1.6}),
    [](const auto& info) { return info.param.name; });

// Goes 700 calls forward, reverses the velocity and goes 700 calls back, which lands on the start
// with reversed velocity only if the step is time-symmetric to within 1e-9.
TEST(HodographRun, ReversingTheVelocityRetracesTheOrbit) {
    for (const HodographMode mode : {HodographMode::ellipse, HodographMode::hyperbola}) {
        HodographRun run;
        ResetHodographRun(run, mode, mode == HodographMode::ellipse ? 1.3 : 1.7, false);
        const PhasePoint start = phaseOf(run);
        for (int i = 0; i < 700; ++i) HodographSubsteps(run, nullptr);
        run.body.vx = -run.body.vx;
        run.body.vy = -run.body.vy;
        for (int i = 0; i < 700; ++i) HodographSubsteps(run, nullptr);
        tessmoor::testing::ExpectNear(phaseOf(run), PhasePoint{start.x, start.y, -start.vx, -start.vy}, 1e-9);
    }
}

// Printing halves the segments and doubles the step, so both variants cover the same period.
TEST(HodographRun, ClosedRunEndsOnItsStartAfterOnePeriodPrintedOrNot) {
    for (const bool printing : {false, true}) {
        HodographRun run;
        ResetHodographRun(run, HodographMode::ellipse, 1.2, printing);
        CountingSink sink;
        RowLog rows;
        const int ticks = runToEnd(run, sink, &rows);
        const int segments = printing ? 12 : 24;
        // Each segment takes ten moving ticks and one end tick: 24 × 11 = 264 ticks, or 132 when
        // printing.
        EXPECT_EQ(ticks, segments * 11);
        EXPECT_EQ(sink.marks, segments);
        EXPECT_EQ(sink.completions, 1);
        // One row per integration call: 10 frames × 10 calls per segment.
        EXPECT_EQ(rows.rows.size(), segments * 100u);
        EXPECT_EQ(run.SegmentsDone, segments);
        EXPECT_TRUE(run.Finished);
        // The span comes from the single-precision semi-major axis: one period within about 2e-7.
        tessmoor::testing::ExpectNear(phaseOf(run), PhasePoint{0, 1, 1.2, 0}, 1e-6);
    }
}

struct OpenCase {
    std::string name;
    HodographMode mode;
    double speed;
    int segments;  // marked segments per half
    std::size_t rows;
};

class OpenRun : public ::testing::TestWithParam<OpenCase> {};

// Each half has its marked segments plus one unmarked, and the mirror lets the second half retrace
// the first back to the perihelion.
TEST_P(OpenRun, GoesOutTurnsOnceAndStopsBackAtThePerihelion) {
    const OpenCase& c = GetParam();
    HodographRun run;
    ResetHodographRun(run, c.mode, c.speed, false);
    CountingSink sink;
    RowLog rows;
    runToEnd(run, sink, &rows);
    EXPECT_EQ(sink.marks, 2 * c.segments);
    EXPECT_EQ(sink.turns, 1);
    EXPECT_EQ(sink.completions, 1);
    // Parabola: 2 × 9 × 40 frames; with 5 calls each, 3600 rows. Hyperbola: 2 × 6 × 40 × 5 = 2400
    // rows.
    EXPECT_EQ(sink.frames, 2 * (c.segments + 1) * 40);
    EXPECT_EQ(rows.rows.size(), c.rows);
    // The second half completes without clearing the counter, which stays at SegmentCount.
    EXPECT_EQ(run.SegmentsDone, c.segments);
    tessmoor::testing::ExpectNear(phaseOf(run), PhasePoint{0, 1, run.StartSpeed, 0}, 1e-8);
    // The last logged row is written after the last call, so it matches the final body state in
    // float.
    EXPECT_FLOAT_EQ(rows.rows.back().y, static_cast<float>(run.body.y));
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenRun,
                         ::testing::Values(OpenCase{"Parabola", HodographMode::parabola, 1.4142, 8, 3600},
                                           OpenCase{"Hyperbola", HodographMode::hyperbola, 1.55, 5, 2400}),
                         [](const auto& info) { return info.param.name; });

// SegmentsDone already equals SegmentCount during the unmarked segment after the first half's last
// mark, so the run must not count as finished there.
TEST(HodographRun, LastUnmarkedSegmentOfAnOpenHalfIsNotTheEnd) {
    HodographRun run;
    ResetHodographRun(run, HodographMode::parabola, 1.414, false);
    CountingSink sink;
    run.Running = tessmoor::kTrue;
    while (!(run.SegmentsDone == run.SegmentCount && run.FrameCounter == 1)) HodographTick(run, sink, nullptr);
    EXPECT_FALSE(run.Finished);
    EXPECT_TRUE(tessmoor::IsSet(run.Running));
}

// The step is span / (segments·frames·calls·300), using the span from the run file's worked
// numbers.
TEST(HodographRun, WorkedNumbersOfTheStep) {
    HodographRun run;
    ResetHodographRun(run, HodographMode::ellipse, 1.2, false);
    EXPECT_FLOAT_EQ(run.conic.SemiMajor, 1.7857143f);
    EXPECT_NEAR(run.RunSpan, 14.9933206, 1e-6);
    EXPECT_NEAR(run.step.h, 2.0824056e-5, 1e-12);
    EXPECT_NEAR(run.conic.FarSpeed, 0.466667, 1e-6);
    ResetHodographRun(run, HodographMode::ellipse, 1.2, true);
    EXPECT_NEAR(run.step.h, 4.1648113e-5, 1e-12);
    // A typed 1.4141 is replaced by sqrt 2: 3π / (8·40·5·300) = 1.9635e-5.
    ResetHodographRun(run, HodographMode::parabola, 1.4141, false);
    EXPECT_DOUBLE_EQ(run.StartSpeed, std::sqrt(2.0));
    EXPECT_NEAR(run.step.h, 1.9634954e-5, 1e-12);
    // 4π / 2.56 / (5·40·5·300) = 1.6362e-5.
    ResetHodographRun(run, HodographMode::hyperbola, 1.6, false);
    EXPECT_NEAR(run.step.h, 1.6362462e-5, 1e-12);
    ResetHodographRun(run, HodographMode::hyperbola, 1.5, false);
    EXPECT_NEAR(run.conic.HodographRadius, 0.666667, 1e-6);
}

using twobody::SpeedVerdict;
using SpeedCase = twobody::testing::VerdictCase<double>;

class SpeedLimits : public ::testing::TestWithParam<SpeedCase> {};

// Checks the boxes' verdict with the ranges taken from each mode's settings row.
TEST_P(SpeedLimits, EachModeKeepsItsRange) {
    EXPECT_EQ(twobody::SpeedVerdictIn(SettingsOf(GetParam().kind), GetParam().speed), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpeedLimits,
    ::testing::Values(SpeedCase{"EllipseLowest", HodographMode::ellipse, 0.35, SpeedVerdict::accepted},
                      SpeedCase{"EllipseBelow", HodographMode::ellipse, 0.34, SpeedVerdict::below},
                      SpeedCase{"EllipseHighest", HodographMode::ellipse, 1.35, SpeedVerdict::accepted},
                      SpeedCase{"EllipseAbove", HodographMode::ellipse, 2, SpeedVerdict::above},
                      SpeedCase{"ParabolaTyped", HodographMode::parabola, 1.4142, SpeedVerdict::accepted},
                      SpeedCase{"ParabolaTooFast", HodographMode::parabola, 1.5, SpeedVerdict::above},
                      SpeedCase{"ParabolaTooSlow", HodographMode::parabola, 1.41, SpeedVerdict::below},
                      SpeedCase{"HyperbolaLowest", HodographMode::hyperbola, 1.45, SpeedVerdict::accepted},
                      SpeedCase{"HyperbolaBelow", HodographMode::hyperbola, 1.4, SpeedVerdict::below},
                      SpeedCase{"HyperbolaAbove", HodographMode::hyperbola, 1.76, SpeedVerdict::above}),
    twobody::testing::caseName);

}  // namespace
}  // namespace fiskell
