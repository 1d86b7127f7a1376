// morvane: a star with several planets that attract each other and merge when they collide.

#include <QApplication>

#include "common/ui/app_context.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    planetsystem::MorvaneProgram program(
        ctx, [](planetsystem::MorvaneHost& host) { return std::make_unique<planetsystem::MorvanePanels>(host); });
    program.StartProgram();
    return ctx.exec();
}
