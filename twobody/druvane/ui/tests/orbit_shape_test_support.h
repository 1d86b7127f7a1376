#pragma once
// A started first-law program on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace druvane {

inline constexpr tessmoor::ScreenTwips kShapeTestScreen{15360, 11520};

class OrbitShapeWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<OrbitShapeProgram>(ctx_);
        program_->Main(kShapeTestScreen);
    }
    void SetUp() override { start(); }

    OrbitShapeWindow& window() { return program_->window(); }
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
            window().Tick();
            ++ticks;
        }
        return ticks;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window().Tick();
    }
    // Types `text` into the speed box and validates it as leaving the box does.
    void typeSpeed(const QString& text) {
        box().setFocus();
        box().selectAll();
        box().insert(text);
        window().speedEntry().validate();
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<OrbitShapeProgram> program_;
};

}  // namespace druvane
