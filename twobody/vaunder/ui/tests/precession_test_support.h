#pragma once
// A started vaunder on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/picture_box.h"
#include "twobody/vaunder/ui/precession_program.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace vaunder {

inline constexpr tessmoor::ScreenTwips kTestScreen{15360, 11520};

class PrecessionWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<PrecessionProgram>(ctx_);
        program_->Main(kTestScreen);
    }
    void SetUp() override { start(); }

    PrecessionWindow& window() { return program_->window(); }
    PrecessionRun& run() { return window().run(); }
    PrecessionShared& shared() { return program_->shared(); }
    template <class T>
    T* find(const char* name) {
        return &tessmoor::testing::requireChild<T>(window(), name);
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QString boxText(const char* name) { return find<QLineEdit>(name)->text(); }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }
    bool panelShown() { return !find<QFrame>("Panel_Settings")->isHidden(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window().timer().tick();
    }
    // Types `text` into a box of the open panel, as the user's keys would leave it.
    void type(const char* box, const QString& text) { find<QLineEdit>(box)->setText(text); }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<PrecessionProgram> program_;
};

}  // namespace vaunder
