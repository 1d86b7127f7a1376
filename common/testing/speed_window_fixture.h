#pragma once
// The fixture of a single-window demonstration program whose start speed is typed in
// `Text_Velocity` beside `Scroll_Velocity` and whose kind of motion is chosen in `Combo1`: the
// program started on a test context on a 1024 x 768 screen at 96 dpi, its controls by name,
// typing a speed, and runs to their end through the window's timer.
//
// The program gives Main(screen) and window(); the window gives kit(), running() and
// speedEntry().

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tessmoor::testing {

inline constexpr ScreenTwips kSpeedWindowTestScreen{15360, 11520};

template <class Program>
class SpeedWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<Program>(ctx_);
        program_->Main(kSpeedWindowTestScreen);
    }
    void SetUp() override { start(); }

    auto& window() { return program_->window(); }
    template <class T>
    T* find(const char* name) {
        return &requireChild<T>(window(), name);
    }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }
    QLineEdit& box() { return *find<QLineEdit>("Text_Velocity"); }
    QScrollBar& bar() { return *find<QScrollBar>("Scroll_Velocity"); }
    QComboBox& combo() { return *find<QComboBox>("Combo1"); }
    // Runs timer events until the run stops; returns how many ran.
    int runToStop(int limit = 100000) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().kit().timer().tick();
            ++ticks;
        }
        return ticks;
    }
    // Types `text` into the speed box and validates it as leaving the box does.
    void typeSpeed(const QString& text) {
        box().setFocus();
        box().selectAll();
        box().insert(text);
        window().speedEntry().validate();
    }

    // The window under the shared table of run-window checks: `go` is its Go, `lineWidth` its
    // trace line width.
    WindowUnderTest underTheChecks(const WindowItems& items, std::vector<QWidget*> pictures, std::function<void()> go,
                                   std::function<int()> lineWidth) {
        WindowUnderTest w;
        w.ctx = &ctx_;
        w.window = &window();
        w.kit = &window().kit();
        w.items = items;
        w.pictures = std::move(pictures);
        w.timerInterval = [this] { return window().kit().timer().interval(); };
        w.isRunning = [this] { return window().running(); };
        w.startRun = [this, go = std::move(go)] {
            if (!window().running()) go();
        };
        w.lineWidth = std::move(lineWidth);
        return w;
    }

    TestAppContext ctx_;
    std::unique_ptr<Program> program_;
};

}  // namespace tessmoor::testing
