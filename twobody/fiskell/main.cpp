// fiskell: the velocity hodograph of a Kepler orbit.

#include <QApplication>

#include "common/ui/app_context.h"
#include "twobody/fiskell/ui/hodograph_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    fiskell::HodographProgram program(ctx);
    program.Main();
    return ctx.exec();
}
