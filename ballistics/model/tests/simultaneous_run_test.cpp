#include "ballistics/model/tests/run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ballistics {
namespace {

using testing::Launch;
using testing::ModelWith;
using testing::RecordingSink;
using testing::RunUntilStopped;
using testing::StartSimultaneous;

TEST(SimultaneousStepCounts, StepsFollowThePeriodsTheListAndTheScene) {
    BallisticModel m = ModelWith({{0, 0, 1, 90}});
    struct Case { double longest, shortest; int launches; float escape; int n, k; };
    const Case cases[] = {
        {1, 1, 1, 3, 1200, 2},        // k = nearest(0 + 0.6 + 0.5) = 1, raised to 2
        {16, 1, 8, 3, 600, 3},        // k = nearest(2 + 0.6 + 0.5) = 3
        {1e9, 1e9, 20, 40, 100, 6},   // N at its floor; k capped at 6
    };
    for (const Case& c : cases) {
        m.shared.Launches.assign(static_cast<std::size_t>(c.launches), m.shared.Launch(1));
        m.run.LongestPeriod = c.longest;
        m.run.ShortestPeriod = c.shortest;
        m.run.EscapeRadius = c.escape;
        const StepCounts counts = SimultaneousStepCounts(m);
        EXPECT_EQ(counts.N, c.n) << c.longest;
        EXPECT_EQ(counts.k, c.k) << c.launches;
    }
}

// Every body of the default list lands, each is counted once, and the run is prepared afresh
// with the time of flight kept for the window.
TEST(SimultaneousRun, EveryBodyEndsOnceAndTheRunIsPreparedAgain) {
    BallisticModel m = ModelWith({{0, 0, 0.7, 45, 1}, {10, 0, 0.85, 45, 1}, {20, 0, 1.0, 45, 1},
                                  {30, 0, 1.15, 45, 1}, {40, 0, 1.25, 45, 1}, {0, 0.5, 1.36, 30}},
                                 0.02, 5);
    m.run.SoundsFlag = kTrue;
    StartSimultaneous(m);
    EXPECT_EQ(m.run.GoCaption, "&Пуск");
    RecordingSink sink(m);
    const LaunchTickOutcome out = RunUntilStopped(m, sink);

    EXPECT_TRUE(out.ended);
    EXPECT_TRUE(out.beep);
    EXPECT_GT(out.flightClock, 0);
    std::vector<int> ended = sink.endedBodies;
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (std::size_t j = 0; j < sink.endedBodies.size(); ++j) {
        EXPECT_EQ(sink.endKinds[j], sink.endedBodies[j] == 6 ? LaunchEnd::Escaped : LaunchEnd::Landed);
    }
    EXPECT_EQ(sink.preparedAgain, 1);
    EXPECT_EQ(out.how, LaunchEnd::Landed);

    // Prepared again: every body at its start, the clock at zero, waiting for Start.
    EXPECT_FALSE(tessmoor::IsSet(m.run.Running));
    EXPECT_EQ(m.run.FlightClock, 0);
    EXPECT_EQ(m.shared.StepCount, 0);
    EXPECT_EQ(m.run.LandedCount, 0);
    for (int i = 1; i <= 6; ++i) {
        const BodyState start = InitialBodyState(m.shared.Launch(i), true);
        EXPECT_EQ(m.run.Bodies[static_cast<std::size_t>(i - 1)].X, start.X);
        EXPECT_EQ(m.run.BodyEnded[static_cast<std::size_t>(i - 1)], 0);
    }
    EXPECT_EQ(FlightClockText(m, out.flightClock).find('.'), 1u);
}

// A body whose step ends exactly on the surface (r = 1) has landed; it is not stepped again,
// so it cannot be counted a second time and end the run while another body still flies.
TEST(SimultaneousRun, BodyStoppingExactlyOnTheSurfaceIsCountedOnce) {
    BallisticModel m = ModelWith({{0, 0.5, 0.5, 10}, {0, 1, 1, 90}});
    StartSimultaneous(m);
    m.run.SubstepsPerDraw = 1;
    // Body 1 falls straight down the y axis; find a start from which one step ends at exactly
    // r = 1: bisect on the height, then try the neighbouring heights and other speeds.
    const DragStepTerms terms = CurrentStepTerms(m, 0);
    auto endR = [&](const BodyState& b) { BodyState p = b; StepWithDrag(p, terms); return p.R; };
    BodyState drop{};
    bool found = false;
    for (double vy = -0.1; vy > -0.2 && !found; vy -= 0.001) {
        double lo = 1.0, hi = 1.1;  // endR(lo) < 1 < endR(hi)
        auto at = [&](double y) { return BodyState{0, y, 0, vy, y, -vy}; };
        for (int i = 0; i < 200 && std::nextafter(lo, 2.0) < hi; ++i) {
            const double mid = lo + (hi - lo) / 2;
            (endR(at(mid)) < 1 ? lo : hi) = mid;
        }
        double y = lo;
        for (int i = 0; i < 8 && !found; ++i, y = std::nextafter(y, 0.0)) found = endR(at(y)) == 1.0;
        for (y = lo; !found && y <= hi; y = std::nextafter(y, 2.0)) found = endR(at(y)) == 1.0;
        if (found) drop = at(endR(at(y)) == 1.0 ? y : std::nextafter(y, 0.0));
    }
    ASSERT_TRUE(found) << "no start found that lands exactly on the surface";
    ASSERT_EQ(endR(drop), 1.0);
    m.run.Bodies[0] = drop;
    RecordingSink sink(m);
    for (int t = 0; t < 5; ++t) LaunchTick(m, sink);
    EXPECT_EQ(sink.endedBodies, std::vector<int>{1});
    EXPECT_EQ(m.run.LandedCount, 1);
    EXPECT_TRUE(tessmoor::IsSet(m.run.Running));  // body 2 circles on
    EXPECT_EQ(sink.preparedAgain, 0);
}

// A family without air pauses after N T of launch 1 steps and keeps its count.
TEST(SimultaneousRun, EnvelopeRunPausesAfterOnePeriodOfTheFirstLaunch) {
    BallisticModel m = ModelWith({{0, 1, 1, 70}, {0, 1, 1, 90}, {0, 1, 1, 110}});
    m.shared.EnvelopeCase = kTrue;
    m.run.LongestPeriod = m.run.ShortestPeriod = m.shared.Launch(1).Period;
    StartSimultaneous(m);
    const double limit = m.shared.StepLimit;
    EXPECT_EQ(limit, static_cast<float>(m.run.StepsPerPeriod * m.shared.Launch(1).Period));
    RecordingSink sink(m);
    const LaunchTickOutcome out = RunUntilStopped(m, sink);
    EXPECT_TRUE(out.paused);
    EXPECT_FALSE(out.ended);
    EXPECT_EQ(m.shared.StepCount, static_cast<std::int64_t>(std::ceil(limit)));
    EXPECT_EQ(m.run.GoCaption, "&Пуск");
    EXPECT_TRUE(sink.endedBodies.empty());

    // With air the same family does not pause.
    BallisticModel air = ModelWith({{0, 1, 1, 70}, {0, 1, 1, 90}, {0, 1, 1, 110}}, 0.02);
    air.shared.EnvelopeCase = kTrue;
    StartSimultaneous(air);
    RecordingSink airSink(air);
    RunUntilStopped(air, airSink, 2 * static_cast<int>(limit));
    EXPECT_TRUE(tessmoor::IsSet(air.run.Running));
}

// A list changed while a run is on discards the bodies; the next tick flies the new list from
// its starts rather than stepping bodies from the centre.
TEST(SimultaneousRun, ChangedListFliesFromItsStarts) {
    BallisticModel m = ModelWith({{0, 1, 1, 90}, {90, 1, 1, 90}});
    StartSimultaneous(m);
    m.shared.EnteredLaunch = EnteredLaunchOf(0, 1, 1, 90, 0);
    ASSERT_TRUE(AddLaunchSlot(m));
    RecordingSink sink(m);
    LaunchTick(m, sink);
    for (const BodyState& b : m.run.Bodies) EXPECT_NEAR(b.R, 2, 1e-3);
    EXPECT_TRUE(sink.endedBodies.empty());
}

TEST(SimultaneousRun, TimeMarksEveryNStepsAndTheDialOncePerPass) {
    BallisticModel m = ModelWith({{0, 1, 1, 90}, {90, 1, 1, 90}});
    m.shared.TimeMarksFlag = kTrue;
    StartSimultaneous(m);
    RecordingSink sink(m);
    const std::int32_t n = m.run.StepsPerPeriod;
    m.run.SubstepsPerDraw = 1;
    for (int t = 0; t < n; ++t) LaunchTick(m, sink);
    EXPECT_EQ(sink.timeMarks, 3);
    EXPECT_EQ(sink.dialMoves, 3 * n);
    EXPECT_EQ(sink.passes, 3 * n);
    EXPECT_EQ(FlightClockText(m), "3.000");
}

}  // namespace
}  // namespace ballistics
