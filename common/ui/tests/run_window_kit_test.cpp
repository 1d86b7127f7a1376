/*
 * Tests for RunWindowKit. Each test builds the kit through a RecordingWindow, whose roles log
 * their calls in order and read or flip its running flag, then drives the kit's timer or the
 * QMainWindow and compares the log with the expected calls. Timer variants are judged by how often
 * the work runs, how often events are processed on working and idle ticks, and whether the timer
 * stays active. Window state changes, close-box kinds and context-menu order are judged by the log
 * alone.
 */
#include "common/ui/run_window_kit.h"

#include "common/testing/test_app_context.h"

#include <QMainWindow>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

// A window that records what its roles were asked, in order.
struct RecordingWindow {
    TestAppContext ctx;
    QMainWindow window;
    bool running = false;
    // The program goes on when asked to end (its user kept it to save his work).
    bool goesOnAtQuit = false;
    std::vector<std::string> calls;

    // Every role captures this, so the RecordingWindow must outlive the kit it returns. go toggles
    // running rather than setting it, so a second go returns to the first state.
    RunWindowKit& makeKit(RunWindowConfig config = {}) {
        WindowRoles roles;
        roles.isRunning = [this] { return running; };
        roles.go = [this] {
            running = !running;
            calls.push_back("go");
        };
        roles.restored = [this] { calls.push_back("restored"); };
        roles.stateChanged = [this] {
            calls.push_back(window.isMinimized() ? "changed minimised" : window.isMaximized() ? "changed maximised"
                                                                                              : "changed normal");
        };
        roles.close = [this] { calls.push_back("close"); };
        // The context is asked to quit only while goesOnAtQuit is false; the lambda reads the flag
        // when it runs, so setting it after makeKit still counts.
        roles.quit = [this] {
            calls.push_back("quit");
            if (!goesOnAtQuit) ctx.quit(0);
        };
        return *new RunWindowKit(ctx, window, std::move(config), std::move(roles));
    }
};

struct TimerVariantCase {
    const char* name;
    TimerVariant variant;
    bool idleTickStopsTimer;
    int yieldsWhenRunning;  // events let run by one working tick
    int yieldsWhenIdle;
};
// Lets gtest show a case by its name instead of dumping its bytes.
void PrintTo(const TimerVariantCase& c, std::ostream* os) { *os << c.name; }

class TimerVariants : public ::testing::TestWithParam<TimerVariantCase> {};

TEST_P(TimerVariants, RunTheWorkOnlyWhileRunningAndTreatIdleTicksByTheirKind) {
    const TimerVariantCase& c = GetParam();
    RecordingWindow w;
    w.running = true;
    int works = 0;
    RunWindowKit& kit = w.makeKit();
    ViewTimer& timer = kit.timer();
    kit.bindTimerWork(c.variant, [&] { ++works; });
    timer.start();
    // The first tick comes while running is true, so the work runs once.
    timer.tick();
    EXPECT_EQ(works, 1);
    EXPECT_EQ(w.ctx.processEventsCalls(), c.yieldsWhenRunning);
    w.running = false;
    timer.tick();
    EXPECT_EQ(works, 1);
    // The count of processed events is cumulative. For StopsWhenIdle it is 1 after the working
    // tick and 1 + 1 = 2 after the idle one.
    EXPECT_EQ(w.ctx.processEventsCalls(), c.yieldsWhenRunning + c.yieldsWhenIdle);
    EXPECT_EQ(timer.isActive(), !c.idleTickStopsTimer);
}

// IdleTickDoesNothingYieldsWhenRunning differs from IdleTickDoesNothing only in the one yield of a
// working tick.
INSTANTIATE_TEST_SUITE_P(
    Variants, TimerVariants,
    ::testing::Values(TimerVariantCase{"StopsWhenIdle", TimerVariant::StopsWhenIdle, true, 1, 1},
                      TimerVariantCase{"IdleTickDoesNothing", TimerVariant::IdleTickDoesNothing, false, 0, 0},
                      TimerVariantCase{"YieldsWhenRunning", TimerVariant::IdleTickDoesNothingYieldsWhenRunning,
                                       false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowStateChanges, ReachTheWindowAfterTheMinimisePauseAndRestoredOnlyFromTheTaskBar) {
    RecordingWindow w;
    w.makeKit();
    w.window.show();
    w.running = true;
    // Minimising while running pauses first: go is logged before the window role sees the change,
    // and running ends false.
    w.window.setWindowState(Qt::WindowMinimized);
    // Leaving the minimised state logs restored before changed normal. Going back to normal from
    // maximised later logs no restored.
    w.window.setWindowState(Qt::WindowNoState);
    w.window.setWindowState(Qt::WindowMaximized);
    w.window.setWindowState(Qt::WindowNoState);
    const std::vector<std::string> expected{"go",       "changed minimised", "restored",
                                            "changed normal", "changed maximised", "changed normal"};
    EXPECT_EQ(w.calls, expected);
    EXPECT_FALSE(w.running);
}

struct CloseBoxCase {
    const char* name;
    CloseBox closeBox;
    std::vector<std::string> calls;
};
void PrintTo(const CloseBoxCase& c, std::ostream* os) { *os << c.name; }

class CloseBoxes : public ::testing::TestWithParam<CloseBoxCase> {};

TEST_P(CloseBoxes, RunTheRoleTheConfigurationNamesAndTheWindowCloses) {
    const CloseBoxCase& c = GetParam();
    RecordingWindow w;
    RunWindowConfig config;
    config.closeBox = c.closeBox;
    w.makeKit(config);
    w.window.show();
    // All three kinds let the window close. Only the log differs: nothing for WindowsOwn, and the
    // named role for the other two.
    EXPECT_TRUE(w.window.close());
    EXPECT_EQ(w.calls, c.calls);
    EXPECT_FALSE(w.window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CloseBoxes,
                         ::testing::Values(CloseBoxCase{"WindowsOwn", CloseBox::WindowsOwn, {}},
                                           CloseBoxCase{"QuitsProgram", CloseBox::QuitsProgram, {"quit"}},
                                           CloseBoxCase{"RunsClose", CloseBox::RunsClose, {"close"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuittingCloseBox, KeepsItsWindowWhenTheProgramGoesOn) {
    RecordingWindow w;
    RunWindowConfig config;
    config.closeBox = CloseBox::QuitsProgram;
    w.makeKit(config);
    w.goesOnAtQuit = true;
    w.window.show();
    // With the program going on, the close event is refused: close() returns false and the window
    // stays shown.
    EXPECT_FALSE(w.window.close());
    EXPECT_EQ(w.calls, std::vector<std::string>{"quit"});
    EXPECT_TRUE(w.window.isVisible());
}

TEST(ContextItems, StartPauseAndRestartComeFirstTheWindowsOwnBetweenAndQuitLast) {
    // Only the Input item is passed in. StartPause and Restart are put before it, and the Quit
    // item, named by the second argument, after it.
    const std::vector<ContextItem> items = runControlContextItems(
        {{ContextRole::Input, QStringLiteral("Menu_Input"), QStringLiteral("Ввод")}}, QStringLiteral("Menu_Quit"));
    std::vector<std::pair<ContextRole, QString>> seen;
    for (const ContextItem& item : items) seen.emplace_back(item.role, item.objectName);
    const std::vector<std::pair<ContextRole, QString>> expected{{ContextRole::StartPause, "Menu_StartPause"},
                                                                {ContextRole::Restart, "Menu_Restart"},
                                                                {ContextRole::Input, "Menu_Input"},
                                                                {ContextRole::Quit, "Menu_Quit"}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace tessmoor
