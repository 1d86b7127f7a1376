// pellizo: a ship that leaves a space station and changes its orbit by velocity impulses.

#include <QApplication>

#include "common/ui/app_context.h"
#include "maneuvers/ui/maneuver_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    maneuvers::ManeuverProgram program(ctx);
    program.Main();
    return ctx.exec();
}
