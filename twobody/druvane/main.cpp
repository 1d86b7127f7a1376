// druvane: Kepler's first law, the shape of an orbit and the distances to its foci.

#include <QApplication>

#include "common/ui/app_context.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    druvane::OrbitShapeProgram program(ctx);
    program.Main();
    return ctx.exec();
}
