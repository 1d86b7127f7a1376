// quessel: a binary star with a massless planet.

#include <QApplication>

#include "common/ui/app_context.h"
#include "threebody/quessel/ui/quessel_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::QuesselProgram program(ctx, threebody::QuesselViews());
    program.Main();
    return ctx.exec();
}
