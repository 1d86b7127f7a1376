#pragma once
// A started hodograph program on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/fiskell/ui/hodograph_program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace fiskell {

inline constexpr tessmoor::ScreenTwips kTestScreen{15360, 11520};

class HodographWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<HodographProgram>(ctx_);
        program_->Main(kTestScreen);
    }
    void SetUp() override { start(); }

    HodographWindow& window() { return program_->window(); }
    template <class T>
    T* find(const char* name) {
        return &tessmoor::testing::requireChild<T>(window(), name);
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
    // Types `text` into the speed box and leaves it for the Restart button.
    void typeSpeed(const QString& text) {
        box().setFocus();
        box().selectAll();
        box().insert(text);
        window().speedEntry().validate();
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<HodographProgram> program_;
};

}  // namespace fiskell
