#pragma once
// The fixture of a window test: the program started on a test context (Main on a 1024 x 768
// screen at 96 dpi unless a test names another), its main window, and that window's controls by
// object name. A program's own fixture derives from it and adds what its window has of its own.
//
// The program gives Main(screen) and its main window as window().

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/window_kit.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace tessmoor::testing {

inline constexpr ScreenTwips kProgramTestScreen{15360, 11520};

template <class Program>
class StartedProgramTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {}, ScreenTwips screen = kProgramTestScreen) {
        ctx_.setArguments(arguments);
        startOnTheContext(screen);
    }
    // Starts the program with the command line, locale and files the test has given the context.
    void startOnTheContext(ScreenTwips screen = kProgramTestScreen) {
        program_ = std::make_unique<Program>(ctx_);
        program_->Main(screen);
    }
    void SetUp() override { start(); }

    auto& window() { return program_->window(); }
    template <class T>
    T* find(const char* name) {
        return &requireChild<T>(window(), name);
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QString goCaption() { return find<QPushButton>("Command_Go")->text(); }

    TestAppContext ctx_;
    std::unique_ptr<Program> program_;
};

// A fixture over a table of cases, each of which starts the program itself (with its own command
// line, screen or locale): nothing is started before the case.
template <class Fixture, class Case>
class EachCaseStartsTheProgram : public Fixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {}
};

}  // namespace tessmoor::testing
