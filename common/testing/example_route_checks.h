#pragma once
// An example runs with every digit its set file holds, by every route the teacher takes to it:
// the number on the command line, a double click in the manager, and the manager's Ok followed
// by what then runs the example, each with the program's panel shown or hidden as the route
// starts, and the panel's Ok after the teacher passed through every box without typing, or
// typed a key into each and erased it; and a new example made from the run carries those digits
// into a file saved on the disk. One table of routes run over every program that keeps example sets: each program
// declares its start, its panel, its manager and which values of its record the example gives.
//
//   class MyRoutes : public MyProgramTest, public ::testing::WithParamInterface<ExampleRouteCase> {};
//   TESSMOOR_EXAMPLE_ROUTE_CHECKS(MyProgram, MyRoutes, declaration());

#include "common/core/example_set.h"
#include "common/testing/named_checks.h"
#include "common/testing/test_app_context.h"

#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace tessmoor {

class ExampleManager;

// What the routes need of a program. Its basic set's file, in the program's folder, holds as its
// first example one whose values carry more digits than any box shows (`fileValues`).
struct ProgramWithManyDigitExample {
    TestAppContext* ctx = nullptr;
    // The program's start-up with this command line.
    std::function<void(const QStringList& arguments)> start;
    // The program's parameter panel; brought up, and put away by its Ok, as the teacher does it.
    std::function<QWidget&()> panel;
    std::function<void()> showPanel;
    std::function<void()> hidePanel;
    // The program's examples command; the manager it shows.
    std::function<ExampleManager&()> openManager;
    // What the teacher presses after the manager's Ok to run the example (the panel's Ok), if
    // anything.
    std::function<void()> runAfterOk;
    // The values of the run's record that the example gave, in the order of `fileValues`.
    std::function<std::vector<double>()> runValues;
    // The same values of an example read from a file.
    std::function<std::vector<double>(const Example&)> exampleValues;
    const ExampleSetFormat* format = nullptr;
    std::vector<double> fileValues;
};

// `exampleValues` of a program whose examples hold a `Record`: `digits` of the record, none for an
// example of another kind.
template <class Record, class Digits>
std::function<std::vector<double>(const Example&)> valuesOfRecord(Digits digits) {
    return [digits](const Example& example) {
        const auto* record = exampleValues<Record>(example);
        return record ? digits(*record) : std::vector<double>{};
    };
}

using ExampleRouteCase = NamedCheck<ProgramWithManyDigitExample>;

const std::vector<ExampleRouteCase>& exampleRouteCases();

}  // namespace tessmoor

#define TESSMOOR_EXAMPLE_ROUTE_CHECKS(prefix, Suite, ...) \
    TESSMOOR_NAMED_CHECKS(prefix, Suite, ::tessmoor::ProgramWithManyDigitExample, ::tessmoor::exampleRouteCases(), __VA_ARGS__)
