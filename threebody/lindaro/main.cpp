// lindaro: a star, a planet that circles it and a massless satellite.

#include <QApplication>

#include "common/ui/app_context.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::LindaroProgram program(ctx, [](threebody::ViewsHost& host) {
        return std::make_unique<threebody::LindaroViews>(host, static_cast<threebody::LindaroSim&>(host.sim()));
    });
    program.Main();
    return ctx.exec();
}
