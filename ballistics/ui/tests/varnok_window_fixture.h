#pragma once
// A started varnok on a test context, on a 1024 x 768 screen at 96 dpi.

#include "ballistics/ui/ballistic_window.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace ballistics {

inline constexpr tessmoor::ScreenTwips kVarnokTestScreen{15360, 11520};

class VarnokWindowTest : public ::testing::Test {
protected:
    void start(bool decimalComma = false) {
        ctx_.setDecimalComma(decimalComma);
        program_ = std::make_unique<VarnokProgram>(ctx_);
        program_->Main(kVarnokTestScreen);
    }
    void SetUp() override { start(); }

    BallisticWindow& window() { return program_->window(); }
    BallisticModel& model() { return program_->shared(); }
    BallisticShared& shared() { return model().shared; }
    template <class T>
    T* find(const char* name) {
        return &tessmoor::testing::requireChild<T>(window(), name);
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }
    QString restartCaption() { return find<QPushButton>("Command_Restart")->text(); }
    // Timer events until the window stops running; how many ran.
    int runToStop(int limit = 200000) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().Tick();
            ++ticks;
        }
        return ticks;
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<VarnokProgram> program_;
};

}  // namespace ballistics
