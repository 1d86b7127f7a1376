// vaunder: orbit precession about a deformed planet.

#include <QApplication>

#include "common/ui/app_context.h"
#include "twobody/vaunder/ui/precession_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    vaunder::PrecessionProgram program(ctx);
    program.Main();
    return ctx.exec();
}
