// quessel: a binary star with a massless planet.

#include <QApplication>

#include "common/ui/app_context.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/three_body_views.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    threebody::QuesselProgram program(ctx, [](threebody::ViewsHost& host) {
        return std::make_unique<threebody::ThreeBodyViews>(host, threebody::QuesselViewsProfile());
    });
    program.Main();
    return ctx.exec();
}
