#pragma once
// The fixture of the window tests of a program with one main window: the program started on a
// test context (with the command line a test gives) on a 1024 x 768 screen at 96 dpi, its
// window's children found by name, Go's caption, its run ticked to the end, and a speed typed
// into a numeric box and left.
//
//   class MyWindowTest : public tessmoor::testing::ProgramWindowTest<MyProgram> {};

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/window_kit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace tessmoor::testing {

inline constexpr ScreenTwips kProgramTestScreen{15360, 11520};

template <class Program>
class ProgramWindowTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<Program>(ctx_);
        program_->Main(kProgramTestScreen);
    }
    void SetUp() override { start(); }

    auto& window() { return program_->window(); }
    template <class T>
    T* find(const char* name) {
        return &requireChild<T>(window(), name);
    }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }
    // Runs the window's timer events until its run stops (a window with a run-window kit and a
    // running flag); returns how many ran.
    int runToStop(int limit = 100000) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().kit().timer().tick();
            ++ticks;
        }
        return ticks;
    }
    // Types `text` over the box's whole text, then validates it as leaving the box does.
    static void typeAndLeave(NumericEntry& entry, const QString& text) {
        entry.box().setFocus();
        entry.box().selectAll();
        entry.box().insert(text);
        entry.validate();
    }

    TestAppContext ctx_;
    std::unique_ptr<Program> program_;
};

}  // namespace tessmoor::testing
