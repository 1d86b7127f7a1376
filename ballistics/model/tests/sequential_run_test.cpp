#include "ballistics/model/tests/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ballistics {
namespace {

using testing::Launch;
using testing::ModelWith;
using testing::RecordingSink;
using testing::RunUntilStopped;
using testing::StartSequential;

double OrbitEnergy(const BodyState& b) { return (b.Vx * b.Vx + b.Vy * b.Vy) / 2 - 1 / std::hypot(b.X, b.Y); }

TEST(SequentialStepCounts, StepsFollowThePeriodAndTheOrbitSize) {
    // Periods 1, 16 and 4 (an escaping launch), and a very long one.
    struct Case { Launch launch; int n, k; };
    const Case cases[] = {
        {{0, 0, 1, 90}, 1250, 2},         // a = 1: k = nearest(2.5) = 2
        {{0, 5.3496, 1, 90}, 625, 5},     // a = 6.3496, T = 16; k capped at 5
        {{0, 0.5, 1.36, 45}, 884, 4},     // escaping: T = 4, a = 64
        {{0, 19, 1.35, 90}, 213, 4},      // T above 4 with e above 0.6
    };
    for (const Case& c : cases) {
        BallisticModel m = ModelWith({c.launch, c.launch, c.launch});
        m.run.ShortestPeriod = 10;
        const StepCounts counts = SequentialStepCounts(m, 1);
        EXPECT_EQ(counts.N, c.n) << "T = " << m.shared.Launch(1).Period;
        EXPECT_EQ(counts.k, c.k) << "a = " << m.shared.Launch(1).SemiMajorAxis;
    }
    // However long the period, at least 100 steps.
    BallisticModel slow = ModelWith({{0, 0, 1, 90}, {0, 0, 1, 90}, {0, 0, 1, 90}});
    slow.shared.Launch(1).Period = 1e6;
    EXPECT_EQ(SequentialStepCounts(slow, 1).N, 100);
    // Fewer than three launches: one step between drawing steps.
    BallisticModel two = ModelWith({{0, 0, 1, 90}, {0, 0, 1, 90}});
    EXPECT_EQ(SequentialStepCounts(two, 1).k, 1);
}

TEST(SequentialStepCounts, DefaultListUsesItsShortestPeriodForEveryLaunch) {
    BallisticModel m;
    LoadDefaultLaunches(m);
    m.run.ShortestPeriod = m.shared.Launch(1).Period;  // the launch with speed 0.7
    ASSERT_LT(m.run.ShortestPeriod, 0.75);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(SequentialStepCounts(m, i).N, 1856);
}

// One period of the start orbit, in steps; a hundred with drag in an atmosphere; 10000 for an
// escaping launch.
TEST(SequentialStepCounts, StepLimitIsOnePeriodOfTheStartOrbit) {
    struct Case { Launch launch; double atmosphere; bool natural; double periods; };
    const Case cases[] = {
        {{0, 1, 1, 80, 0}, 0.02, true, 1},
        {{0, 1, 1, 80, 0}, 0.02, false, kLowOrbitHours},
        {{0, 1, 1, 80, 1}, 0.02, true, 100},
        {{0, 1, 1, 80, 1}, 0, true, 1},
    };
    for (const Case& c : cases) {
        BallisticModel m = ModelWith({c.launch, c.launch, c.launch}, c.atmosphere);
        m.shared.NaturalUnitsFlag = tessmoor::AsFlag(c.natural);
        PrepareSequentialLaunch(m);
        const double expected = c.periods * m.run.StepsPerPeriod * m.shared.Launch(1).Period;
        EXPECT_EQ(m.shared.StepLimit, static_cast<float>(expected)) << c.periods;
    }
    BallisticModel escaping = ModelWith({{0, 0.5, 1.4, 45, 1}, {0, 0, 1, 45}, {0, 0, 1, 45}}, 0.02);
    PrepareSequentialLaunch(escaping);
    EXPECT_EQ(escaping.shared.StepLimit, 10000);
}

TEST(SequentialRun, LaunchAtRestEndsAfterOneStepAtItsStart) {
    BallisticModel m = ModelWith({{0, 0, 0, 45}, {0, 0, 1, 90}, {0, 0, 1, 90}});
    m.run.SoundsFlag = kTrue;
    StartSequential(m);
    EXPECT_EQ(m.run.GoCaption, "&Старт");
    RecordingSink sink(m);
    const LaunchTickOutcome out = LaunchTick(m, sink);
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.how, LaunchEnd::Landed);
    EXPECT_TRUE(out.beep);
    EXPECT_EQ(sink.ends, std::vector<LaunchEnd>{LaunchEnd::Landed});
    EXPECT_EQ(sink.traceSteps, 1);  // the last segment only
    EXPECT_NEAR(m.run.Body.X, 0, 1e-15);
    EXPECT_NEAR(m.run.Body.Y, 1, 1e-4);
    EXPECT_DOUBLE_EQ(m.run.FlightClock, m.run.ClockStep / 3.5);
    EXPECT_EQ(m.shared.StepCount, 0);
    EXPECT_FALSE(tessmoor::IsSet(m.run.Running));
    EXPECT_EQ(m.run.GoCaption, "&Пуск");
    EXPECT_EQ(m.run.RestartCaption, "&Рестарт");
    EXPECT_EQ(m.shared.CurrentLaunch, 2);
}

// Without air a launch flies its conic: after one period (the step limit) it is back at its
// start, its distance stayed between the perigee and apogee of its elements, the angular
// momentum held to rounding and the energy within the scheme's second-order bound.
TEST(SequentialRun, DragFreeLaunchClosesItsConicAfterOnePeriod) {
    BallisticModel m = ModelWith({{0, 1, 1, 80}, {0, 1, 1, 80}, {0, 1, 1, 80}});
    m.shared.PrintWriteData = kTrue;  // the sink sees the body after every step
    StartSequential(m);
    const BodyState start = m.run.Body;
    const LaunchRecord& l = m.shared.Launch(1);
    const double ra = (1 + l.Eccentricity) * l.SemiMajorAxis;
    RecordingSink sink(m);
    const LaunchTickOutcome out = RunUntilStopped(m, sink);

    EXPECT_EQ(out.how, LaunchEnd::StepLimit);
    EXPECT_FALSE(out.beep);
    const double dt = m.run.TimeStep;
    ASSERT_EQ(static_cast<double>(sink.rows.size()), std::ceil(m.run.StepsPerPeriod * l.Period));
    double rMin = 1e9, rMax = 0;
    const double h0 = start.X * start.Vy - start.Y * start.Vx;
    const double e0 = OrbitEnergy(start);
    for (const BodyState& b : sink.rows) {
        rMin = std::min(rMin, b.R);
        rMax = std::max(rMax, b.R);
        ASSERT_NEAR(b.X * b.Vy - b.Y * b.Vx, h0, 1e-12);
        ASSERT_NEAR(OrbitEnergy(b), e0, dt * dt);
    }
    EXPECT_NEAR(rMin, l.PerigeeRadius, 1e-4);
    EXPECT_NEAR(rMax, ra, 1e-4);
    const BodyState& last = sink.rows.back();
    EXPECT_LT(std::hypot(last.X - start.X, last.Y - start.Y), 2 * dt);
    EXPECT_NEAR(m.run.FlightClock, l.Period, 1.0 / m.run.StepsPerPeriod);
    // A launch ended by its limit: no last segment and no fractional clock step.
    EXPECT_EQ(sink.traceSteps, static_cast<int>(std::ceil(sink.rows.size() / double(m.run.SubstepsPerDraw))));
    EXPECT_EQ(sink.ends, std::vector<LaunchEnd>{LaunchEnd::StepLimit});
    EXPECT_EQ(sink.dataSeparators, 1);
}

// Air shortens the flight: the body lands nearer its start, and its energy falls at every step.
TEST(SequentialRun, AirShortensTheRangeAndDrainsTheEnergy) {
    auto landing = [](double atmosphere, std::vector<BodyState>* rows) {
        BallisticModel m = ModelWith({{0, 0, 0.7, 45, 1}, {0, 0, 0.7, 45, 1}, {0, 0, 0.7, 45, 1}}, atmosphere);
        m.shared.PrintWriteData = kTrue;
        StartSequential(m);
        RecordingSink sink(m);
        const LaunchTickOutcome out = RunUntilStopped(m, sink);
        EXPECT_EQ(out.how, LaunchEnd::Landed);
        if (rows) *rows = sink.rows;
        return std::atan2(m.run.Body.X, m.run.Body.Y);  // the angle flown, from the start at the top
    };
    std::vector<BodyState> rows;
    const double vacuum = landing(0, nullptr);
    const double air = landing(0.02, &rows);
    EXPECT_GT(vacuum, 0.3);
    EXPECT_LT(air, vacuum - 0.02);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_LT(OrbitEnergy(rows[i]), OrbitEnergy(rows[i - 1])) << "step " << i;
    }
}

TEST(SequentialRun, EscapingLaunchEndsBeyondTheEscapeRadius) {
    BallisticModel m = ModelWith({{0, 0.5, 1.36, 45}, {0, 0, 0.7, 45}, {0, 0, 0.7, 45}});
    StartSequential(m);
    RecordingSink sink(m);
    const LaunchTickOutcome out = RunUntilStopped(m, sink);
    EXPECT_EQ(out.how, LaunchEnd::Escaped);
    EXPECT_GT(static_cast<float>(m.run.Body.R), m.run.EscapeRadius);
    EXPECT_EQ(m.shared.CurrentLaunch, 2);
}

// The next launch follows, wrapping from the last to the first; with auto-start the tick asks
// the window to start it.
TEST(SequentialRun, LaunchesFollowOneAnotherAndWrap) {
    BallisticModel m = ModelWith({{0, 0, 0, 45}, {0, 0, 0, 45}, {0, 0, 0, 45}});
    m.run.AutoStart = kTrue;
    RecordingSink sink(m);
    for (int expectedNext : {2, 3, 1, 2}) {
        StartSequential(m);
        const LaunchTickOutcome out = RunUntilStopped(m, sink);
        EXPECT_TRUE(out.autoStart);
        EXPECT_EQ(m.shared.CurrentLaunch, expectedNext);
    }
    m.run.Running = kTrue;
    PrepareSequentialLaunch(m);
    EXPECT_EQ(m.run.GoCaption, "&Пауза");  // prepared while running
    m.run.Running = kFalse;
    PrepareSequentialLaunch(m);
    EXPECT_EQ(m.run.GoCaption, "&Пуск");  // launch 2 is next
}

// N steps are one clock unit, one turn of the dial and one time-mark interval: a low-orbit
// period, or an hour.
TEST(SequentialRun, OneClockUnitEveryNSteps) {
    for (bool natural : {true, false}) {
        BallisticModel m = ModelWith({{0, 1, 1, 90}, {0, 1, 1, 90}, {0, 1, 1, 90}});
        m.shared.NaturalUnitsFlag = tessmoor::AsFlag(natural);
        m.shared.TimeMarksFlag = kTrue;
        StartSequential(m);
        RecordingSink sink(m);
        const std::int32_t n = m.run.StepsPerPeriod;
        m.run.SubstepsPerDraw = 1;  // three steps a tick: n ticks make three units
        m.shared.StepLimit = 1e9;
        for (int t = 0; t < n; ++t) LaunchTick(m, sink);
        ASSERT_EQ(m.shared.StepCount, 3 * n);
        EXPECT_EQ(sink.timeMarks, 3);
        EXPECT_EQ(sink.dialMoves, 3 * n);
        EXPECT_NEAR(m.run.DialAngle, 6 * kPi, 1e-9);
        EXPECT_EQ(FlightClockText(m), natural ? "3.000" : "3:00:00");
    }
}

// A launch with a step limit beyond 2^24 still reaches it: the counter does not stall where a
// 32-bit real stops counting.
TEST(SequentialRun, StepLimitBeyondSinglePrecisionCountIsReached) {
    BallisticModel m = ModelWith({{0, 1, 1, 90}, {0, 1, 1, 90}, {0, 1, 1, 90}});
    StartSequential(m);
    const std::int64_t far = std::int64_t{1} << 24;
    m.shared.StepCount = far - 7;
    m.shared.StepLimit = static_cast<double>(far + 20);
    RecordingSink sink(m);
    const LaunchTickOutcome out = RunUntilStopped(m, sink, 200);
    EXPECT_EQ(out.how, LaunchEnd::StepLimit);
    EXPECT_EQ(sink.ends.size(), 1u);
}

}  // namespace
}  // namespace ballistics
