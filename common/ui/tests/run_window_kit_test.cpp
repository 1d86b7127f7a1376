#include "common/ui/run_window_kit.h"

#include "common/testing/test_app_context.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

struct TimerVariantCase {
    const char* name;
    TimerVariant variant;
    bool idleTickStopsTimer;
    int yieldsWhenRunning;  // events let run by one working tick
    int yieldsWhenIdle;
};
void PrintTo(const TimerVariantCase& c, std::ostream* os) { *os << c.name; }

class TimerVariants : public ::testing::TestWithParam<TimerVariantCase> {};

TEST_P(TimerVariants, RunTheWorkOnlyWhileRunningAndTreatIdleTicksByTheirKind) {
    const TimerVariantCase& c = GetParam();
    TestAppContext ctx;
    QMainWindow window;
    bool running = true;
    int works = 0;
    WindowRoles roles;
    roles.isRunning = [&] { return running; };
    auto* kit = new RunWindowKit(ctx, window, RunWindowConfig{}, roles);
    ViewTimer& timer = kit->timer();
    kit->bindTimerWork(c.variant, [&] { ++works; });
    timer.start();
    timer.tick();
    EXPECT_EQ(works, 1);
    EXPECT_EQ(ctx.processEventsCalls(), c.yieldsWhenRunning);
    running = false;
    timer.tick();
    EXPECT_EQ(works, 1);
    EXPECT_EQ(ctx.processEventsCalls(), c.yieldsWhenRunning + c.yieldsWhenIdle);
    EXPECT_EQ(timer.isActive(), !c.idleTickStopsTimer);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, TimerVariants,
    ::testing::Values(TimerVariantCase{"StopsWhenIdle", TimerVariant::StopsWhenIdle, true, 1, 1},
                      TimerVariantCase{"IdleTickDoesNothing", TimerVariant::IdleTickDoesNothing, false, 0, 0},
                      TimerVariantCase{"YieldsWhenRunning", TimerVariant::IdleTickDoesNothingYieldsWhenRunning,
                                       false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor
