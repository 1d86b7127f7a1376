// varnok: ballistic launches from a planet with an atmosphere.

#include <QApplication>

#include "ballistics/ui/varnok_program.h"
#include "common/ui/app_context.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    ballistics::VarnokProgram program(ctx);
    program.Main();
    return ctx.exec();
}
