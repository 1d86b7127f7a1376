// quessel: a binary star with a massless planet.

#include <QApplication>

#include "common/ui/app_context.h"
#include "threebody/ui/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::ThreeBodyProgram program(ctx);
    program.Main();
    return ctx.exec();
}
