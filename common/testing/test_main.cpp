// The main of every test executable that needs a QApplication. Tests run on the offscreen
// platform unless the environment asks for another. The application holds its windows at their
// least sizes, and keeps their window manager's states through a hide, as every program's does.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/ui/named_menus.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_showing.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tessmoor::holdEveryWindowAtItsLeast(app);
    tessmoor::keepEveryWindowsStateThroughItsHide(app);
    tessmoor::giveMenuBarsTheirKeys(app);
    return RUN_ALL_TESTS();
}
