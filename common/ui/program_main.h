#pragma once
// The main of every program: the application (program_application.h: a start without a display
// is told in one line and ends with status 1), the real context, the program made over that
// context and started, then the event loop until the program ends. A program's main.cpp names
// only its program:
//
//     int main(int argc, char* argv[]) { return tessmoor::runProgram<MyProgram>(argc, argv); }

#include <memory>
#include <utility>

#include "common/ui/app_context.h"
#include "common/ui/program_application.h"

namespace tessmoor {

// Runs the program that `start(ctx)` makes and starts. What `start` returns is kept until the
// event loop ends, so the program's windows live as long as the program runs.
template <class Start>
int runProgramStartedBy(int argc, char* argv[], Start start) {
    const auto app = openProgramApplication(argc, argv);
    QtAppContext ctx;
    const auto program = start(static_cast<AppContext&>(ctx));
    return ctx.exec();
}

// Runs `Program(ctx, args...)` started by its Main.
template <class Program, class... Args>
int runProgram(int argc, char* argv[], Args&&... args) {
    return runProgramStartedBy(argc, argv, [&](AppContext& ctx) {
        auto program = std::make_unique<Program>(ctx, std::forward<Args>(args)...);
        program->Main();
        return program;
    });
}

}  // namespace tessmoor
