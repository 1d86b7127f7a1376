#pragma once
// One table of checks of the run-window kit's behaviours, run over every run window. Each window
// declares the items it has (WindowItems); a check runs over a window when the window has what
// the check is about, and fails when a declared item is missing.
//
//   class MyWindowBehaviours : public MyWindowTest, public ::testing::WithParamInterface<BehaviourCheck> {};
//   TESSMOOR_BEHAVIOUR_CHECKS(MyWindow, MyWindowBehaviours, kMyItems, underTest());

#include "common/testing/test_app_context.h"
#include "common/ui/run_window_kit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor {

// The items a window declares it has, among those the checks are about.
struct WindowItems {
    QStringList helpItems;    // of "Mnu_Physics", "Mnu_How", "Menu_Help1"
    QStringList optionItems;  // check items that flip a flag
    bool thickLines = false;  // "Mnu_Thick", with the window's trace line width
    bool about = false;       // "Mnu_About"
    // Restart goes on running from the start instead of pausing the run.
    bool restartKeepsRunning = false;
    // The close box ends the program; a program's other windows close only themselves.
    bool closeBoxEndsProgram = true;
};

// What the checks need of a window.
struct WindowUnderTest {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    RunWindowKit* kit = nullptr;
    WindowItems items;
    std::vector<QWidget*> pictures;          // the window's pictures that open the context menu
    std::function<int()> timerInterval;      // its timer's interval in milliseconds
    // The interval the window starts at, where its activation sets it from its record instead of
    // its configuration.
    std::function<int()> startInterval;
    std::function<bool()> isRunning;         // its running flag
    std::function<void()> startRun;          // brings the window into the running state
    std::function<int()> lineWidth;          // its trace line width
    // How many times the program was asked to end, and the About box shown, where the window's
    // program does not do it through the test context.
    std::function<int()> quits;
    std::function<int()> aboutBoxes;
};

struct BehaviourCheck {
    std::string name;
    std::function<void(WindowUnderTest&)> check;
    // Whether the check is about anything the window has.
    std::function<bool(const WindowItems&)> applies;
};
void PrintTo(const BehaviourCheck& check, std::ostream* os);
std::string checkName(const ::testing::TestParamInfo<BehaviourCheck>& info);

// Every check of the table.
const std::vector<BehaviourCheck>& sharedBehaviourChecks();
// The checks about what a window with `items` has.
std::vector<BehaviourCheck> behaviourChecksFor(const WindowItems& items);

// A view window of the orbit programs under the checks, through the members those windows share:
// kit(), paneCount(), picture(pane), timer(), running() and ToggleRun().
template <class ViewWindow>
WindowUnderTest viewWindowUnderTest(TestAppContext& ctx, ViewWindow& w, const WindowItems& items) {
    WindowUnderTest u;
    u.ctx = &ctx;
    u.window = &w;
    u.kit = &w.kit();
    u.items = items;
    for (int pane = 0; pane < w.paneCount(); ++pane) u.pictures.push_back(&w.picture(pane));
    u.timerInterval = [&w] { return w.timer().interval(); };
    u.isRunning = [&w] { return w.running(); };
    u.startRun = [&w] {
        if (!w.running()) w.ToggleRun();
    };
    return u;
}

// A run window under the checks through the members every run window has: kit() and its
// timer; `go` is its Go, which starts it where `running` says it is stopped.
template <class RunWindow>
WindowUnderTest runWindowUnderTest(TestAppContext& ctx, RunWindow& w, const WindowItems& items,
                                   std::vector<QWidget*> pictures, std::function<bool()> running,
                                   std::function<int()> lineWidth, std::function<void()> go) {
    WindowUnderTest u;
    u.ctx = &ctx;
    u.window = &w;
    u.kit = &w.kit();
    u.items = items;
    u.pictures = std::move(pictures);
    u.timerInterval = [&w] { return w.kit().timer().interval(); };
    u.isRunning = running;
    u.startRun = [running, go = std::move(go)] {
        if (!running()) go();
    };
    u.lineWidth = std::move(lineWidth);
    return u;
}

// The same for a window whose Go is its member Go().
template <class RunWindow>
WindowUnderTest runWindowUnderTest(TestAppContext& ctx, RunWindow& w, const WindowItems& items,
                                   std::vector<QWidget*> pictures, std::function<bool()> running,
                                   std::function<int()> lineWidth) {
    return runWindowUnderTest(ctx, w, items, std::move(pictures), std::move(running), std::move(lineWidth),
                              [&w] { w.Go(); });
}

// Sends a mouse button press and release at the middle of `target`.
void clickMouse(QWidget& target, Qt::MouseButton button);

}  // namespace tessmoor

// The table's checks over one window as the test MyWindow/Suite.Hold/<check>: `Suite` is the
// fixture with the BehaviourCheck parameter, `items` what the window declares, and the rest an
// expression the fixture gives its WindowUnderTest by (commas allowed).
#define TESSMOOR_BEHAVIOUR_CHECKS(prefix, Suite, items, ...)                                      \
    TEST_P(Suite, Hold) {                                                                       \
        ::tessmoor::WindowUnderTest underTheChecks_ = __VA_ARGS__;                              \
        GetParam().check(underTheChecks_);                                                      \
    }                                                                                           \
    INSTANTIATE_TEST_SUITE_P(prefix, Suite, ::testing::ValuesIn(::tessmoor::behaviourChecksFor(items)), \
                             ::tessmoor::checkName)
