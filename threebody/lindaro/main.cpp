// lindaro: a star, a planet that circles it and a massless satellite.

#include <QApplication>

#include "common/ui/app_context.h"
#include "threebody/lindaro/ui/lindaro_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::LindaroProgram program(ctx, threebody::LindaroViewsFactory());
    program.Main();
    return ctx.exec();
}
