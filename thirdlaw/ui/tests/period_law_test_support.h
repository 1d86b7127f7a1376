#pragma once
// A started third-law program on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "thirdlaw/ui/period_law_program.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace thirdlaw {

inline constexpr tessmoor::ScreenTwips kTestScreen{15360, 11520};

class PeriodLawWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}, tessmoor::ScreenTwips screen = kTestScreen) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<PeriodLawProgram>(ctx_);
        program_->Main(screen);
    }
    void SetUp() override { start(); }

    PeriodLawWindow& window() { return program_->window(); }
    PeriodLawWindowState& state() { return window().state(); }
    template <class T>
    T* find(const char* name) {
        return &tessmoor::testing::requireChild<T>(window(), name);
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }
    QLineEdit& box() { return *find<QLineEdit>("Text_Velocity"); }
    // Runs timer events until the window stops; returns how many ran.
    int runToStop(int limit = 100000) {
        int ticks = 0;
        while (tessmoor::IsSet(state().RunningFlag) && ticks < limit) {
            window().timer().tick();
            ++ticks;
        }
        return ticks;
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<PeriodLawProgram> program_;
};

}  // namespace thirdlaw
