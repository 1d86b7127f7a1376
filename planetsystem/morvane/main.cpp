// morvane: a star with several planets that attract each other and merge when they collide.

#include <memory>

#include "common/ui/program_main.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"

int main(int argc, char* argv[]) {
    return tessmoor::runProgramStartedBy(argc, argv, [](tessmoor::AppContext& ctx) {
        auto program = std::make_unique<planetsystem::MorvaneProgram>(
            ctx, [](planetsystem::MorvaneHost& host) { return std::make_unique<planetsystem::MorvanePanels>(host); });
        program->StartProgram();
        return program;
    });
}
