// calmoth: Kepler's second law, equal areas in equal times.

#include <QApplication>

#include "common/ui/app_context.h"
#include "twobody/calmoth/ui/area_law_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    calmoth::AreaLawProgram program(ctx);
    program.Main();
    return ctx.exec();
}
