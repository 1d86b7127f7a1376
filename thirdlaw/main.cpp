// sarnith: Kepler's third law, one orbit beside a reference circular orbit.

#include <QApplication>

#include "common/ui/app_context.h"
#include "thirdlaw/ui/period_law_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main();
    return ctx.exec();
}
