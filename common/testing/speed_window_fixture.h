#pragma once
// The fixture of a single-window demonstration program whose start speed is typed in
// `Text_Velocity` beside `Scroll_Velocity` and whose kind of motion is chosen in `Combo1`: the
// started program of StartedProgramTest, its speed controls by name, typing a speed, and runs
// to their end through the window's timer.
//
// The program gives Main(screen) and window(); the window gives kit(), running() and
// speedEntry().

#include "common/testing/named_child.h"
#include "common/testing/started_program_fixture.h"
#include "common/testing/test_app_context.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tessmoor::testing {

// The ways a teacher resets the run other than leaving the speed box.
enum class ResetPath { ContextRestart, StarsOption, SkyBox, Resize };

inline const char* resetPathName(ResetPath path) {
    switch (path) {
        case ResetPath::ContextRestart: return "ContextRestart";
        case ResetPath::StarsOption: return "StarsOption";
        case ResetPath::SkyBox: return "SkyBox";
        case ResetPath::Resize: return "Resize";
    }
    return "";
}

template <class Program>
class SpeedWindowTest : public StartedProgramTest<Program> {
protected:
    using StartedProgramTest<Program>::ctx_;
    using StartedProgramTest<Program>::window;

    QLineEdit& box() { return requireChild<QLineEdit>(window(), "Text_Velocity"); }
    QScrollBar& bar() { return requireChild<QScrollBar>(window(), "Scroll_Velocity"); }
    QComboBox& combo() { return requireChild<QComboBox>(window(), "Combo1"); }
    // Runs `count` timer events, whether the run runs or not.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) window().kit().timer().tick();
    }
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

    // Types `typed` and leaves the box, answering a message Ok. With a `warning` the box tells it
    // once under `title`, else it tells nothing; the box then shows `boxAfter` and, unless
    // `barAfter` is 0, the bar stands at `barAfter`.
    void expectTypedSpeedShown(const QString& typed, std::optional<std::string_view> warning, const QString& title,
                               const QString& boxAfter, int barAfter) {
        if (warning) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        typeSpeed(typed);
        if (warning) {
            ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
            EXPECT_EQ(ctx_.scripted().calls()[0].text.toStdString(), *warning);
            EXPECT_EQ(ctx_.scripted().calls()[0].title, title);
        } else {
            EXPECT_TRUE(ctx_.scripted().calls().empty());
        }
        EXPECT_EQ(box().text(), boxAfter);
        if (barAfter) {
            EXPECT_EQ(bar().value(), barAfter);
        }
    }

    // Types `text` into the speed box and stays in it: nothing validates the text.
    void typeWithoutLeaving(const QString& text) {
        box().setFocus();
        box().selectAll();
        box().insert(text);
    }
    // A reset the way `path` makes it, with the focus left where it is.
    void resetBy(ResetPath path) {
        switch (path) {
            case ResetPath::ContextRestart:
                for (QAction* item : window().kit().contextMenu().actions()) {
                    if (item->objectName() == QStringLiteral("Menu_Restart")) item->trigger();
                }
                break;
            case ResetPath::StarsOption: requireChild<QAction>(window(), "Mnu_Stars").trigger(); break;
            case ResetPath::SkyBox: requireChild<QCheckBox>(window(), "Check_Background").toggle(); break;
            case ResetPath::Resize:
                window().resize(window().width() + 40, window().height() + 30);
                QApplication::processEvents();
                break;
        }
    }

    // Types `typed` and resets the way `path` does, the box not left: the reset warns once with
    // `warning`, and the box shows `shown` with the bar at its place.
    void expectResetToHoldTypedSpeed(ResetPath path, const QString& typed, std::string_view warning,
                                     const QString& shown) {
        typeWithoutLeaving(typed);
        ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        resetBy(path);
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx_.scripted().calls()[0].text.toStdString(), warning);
        EXPECT_EQ(box().text(), shown);
        EXPECT_EQ(bar().value(), static_cast<int>(std::lround(shown.toDouble() * 1000)));
        // A command stops at the box's warning; once more, it runs the bound the box shows.
        if (path != ResetPath::Resize) {
            resetBy(path);
            EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
        }
    }
    // Runs the window with `go`, minimises it (which pauses) and restores it: the resets the
    // restoring made.
    int resetsOnRestoringARunningWindow(const std::function<void()>& go) {
        go();
        for (int i = 0; i < 20; ++i) window().kit().timer().tick();
        window().showMinimized();
        QApplication::processEvents();
        EXPECT_FALSE(window().running()) << "minimising pauses";
        const int resets = window().resetCount();
        window().showNormal();
        QApplication::processEvents();
        return window().resetCount() - resets;
    }
    // Starts a printed run with the dialog's `start` in the maximised window and runs it to its
    // end, which finishes the figure: the window stays maximised. Returns the resets the end made.
    int resetsAsAPrintedRunEndsMaximised(QAbstractButton& start) {
        window().showMaximized();
        QApplication::processEvents();
        start.click();
        EXPECT_TRUE(window().running());
        const int resets = window().resetCount();
        runToStop();
        QApplication::processEvents();
        EXPECT_TRUE(window().isMaximized());
        return window().resetCount() - resets;
    }

    // The window under the shared table of run-window checks: `go` is its Go, `lineWidth` its
    // trace line width.
    WindowUnderTest underTheChecks(const WindowItems& items, std::vector<QWidget*> pictures, std::function<void()> go,
                                   std::function<int()> lineWidth) {
        return runWindowUnderTest(
            ctx_, window(), items, std::move(pictures), [this] { return window().running(); }, std::move(lineWidth),
            std::move(go));
    }

};

}  // namespace tessmoor::testing
