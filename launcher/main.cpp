// zentaro: the package's title window, from which every program starts.

#include <QApplication>

#include "common/ui/app_context.h"
#include "launcher/ui/launcher_window.h"
#include "launcher/ui/program_starter.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessmoor::QtAppContext ctx;
    zentaro::ProcessStarter starter;
    zentaro::LauncherWindow window(ctx, starter);
    window.LoadLauncher();
    return ctx.exec();
}
