#include "common/core/tick_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tessmoor {
namespace {

// Times in microseconds; the interval is 1 ms.
constexpr std::int64_t kInterval = 1000;

struct Timeout {
    const char* name;
    std::int64_t now;
    std::int64_t nextDue;
    std::int64_t mostTicks;
    TickCatchUp expected;
};

void PrintTo(const Timeout& t, std::ostream* os) { *os << t.name; }

class TickScheduleTest : public ::testing::TestWithParam<Timeout> {};

TEST_P(TickScheduleTest, RunsTheTicksDueAndSaysWhenTheNextIs) {
    const Timeout& t = GetParam();
    const TickCatchUp run = ticksDue(t.now, t.nextDue, kInterval, t.mostTicks);
    EXPECT_EQ(run.ticks, t.expected.ticks);
    EXPECT_EQ(run.nextDue, t.expected.nextDue);
}

INSTANTIATE_TEST_SUITE_P(
    Timeouts, TickScheduleTest,
    ::testing::Values(Timeout{"OnTime", 5000, 5000, 20, {1, 6000}},
                      Timeout{"LateByPartOfAnIntervalKeepsThePart", 5300, 5000, 20, {1, 6000}},
                      Timeout{"LateByThreeAndAHalfIntervalsRunsFour", 8500, 5000, 20, {4, 9000}},
                      Timeout{"EarlyStillTicksAndTheNextIsAnIntervalLater", 4900, 5000, 20, {1, 5900}},
                      Timeout{"BacklogBeyondTheBoundIsDropped", 60000, 5000, 20, {20, 61000}},
                      Timeout{"ExactlyTheBoundIsRunWhole", 24000, 5000, 20, {20, 25000}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 1 ms timer that fires 0.15 ms late each time and, now and then, 3 ms late (about 830
// timeouts a second, as under X): after about a second the run has made one tick for every
// whole interval passed.
TEST(TickSchedule, LateTimeoutsStillGiveOneTickPerInterval) {
    std::int64_t now = 0, nextDue = kInterval, ticks = 0;
    int timeouts = 0;
    while (now < 1'000'000) {
        now += kInterval + 150 + (timeouts % 50 == 49 ? 3000 : 0);
        ++timeouts;
        const TickCatchUp run = ticksDue(now, nextDue, kInterval, 20);
        ticks += run.ticks;
        nextDue = run.nextDue;
    }
    ASSERT_LT(timeouts, 900) << "the timer should be late";
    EXPECT_EQ(ticks, now / kInterval);
}

// A machine where each tick takes two intervals: every timeout runs the bound and drops the
// rest, so the backlog never grows.
TEST(TickSchedule, ASlowMachineNeverRunsMoreThanTheBound) {
    std::int64_t now = 0, nextDue = kInterval;
    for (int timeout = 0; timeout < 100; ++timeout) {
        now += kInterval;
        const TickCatchUp run = ticksDue(now, nextDue, kInterval, 20);
        ASSERT_LE(run.ticks, 20);
        nextDue = run.nextDue;
        now += run.ticks * 2 * kInterval;
        ASSERT_LE(nextDue, now + kInterval);
    }
}

}  // namespace
}  // namespace tessmoor
