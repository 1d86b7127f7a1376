// hestrin: a binary star, two stars about a centre of mass that may drift.

#include <QApplication>

#include "common/ui/app_context.h"
#include "twobody/hestrin/ui/hestrin_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    hestrin::HestrinProgram program(ctx);
    program.Main();
    return ctx.exec();
}
