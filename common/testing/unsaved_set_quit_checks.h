#pragma once
// Leaving a program while its custom example set holds a new example nobody saved: one table of
// cases run over every program that keeps example sets. Each program declares how the teacher
// opens its example manager, ends it (Выход) and which window's close box ends it; the cases then
// make a new example, leave, and answer the save questions.
//
//   class MyQuit : public MyProgramTest, public ::testing::WithParamInterface<UnsavedSetQuitCase> {};
//   TESSMOOR_UNSAVED_SET_QUIT_CHECKS(MyProgram, MyQuit, declaration());

#include "common/testing/named_checks.h"
#include "common/testing/test_app_context.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor {

class ExampleManager;

// What the cases need of a program, started.
struct ProgramWithExampleSets {
    TestAppContext* ctx = nullptr;
    // The program's examples command; the manager it shows.
    std::function<ExampleManager&()> openManager;
    // The program's Выход.
    std::function<void()> quit;
    // The window whose close box ends the program, shown.
    QWidget* closeBoxWindow = nullptr;
};

using UnsavedSetQuitCase = NamedCheck<ProgramWithExampleSets>;

const std::vector<UnsavedSetQuitCase>& unsavedSetQuitCases();

}  // namespace tessmoor

#define TESSMOOR_UNSAVED_SET_QUIT_CHECKS(prefix, Suite, ...) \
    TESSMOOR_NAMED_CHECKS(prefix, Suite, ::tessmoor::ProgramWithExampleSets, ::tessmoor::unsavedSetQuitCases(), __VA_ARGS__)
