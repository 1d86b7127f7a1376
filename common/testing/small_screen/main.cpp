// The main of test executables whose windows must fit the smallest screen the programs are made
// for: the offscreen platform with one 800 x 600 screen at 96 dots per inch (the plain
// offscreen screen is 800 x 800). A run on another platform named in the environment keeps it.

#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>
#include <QTranslator>

#include <gtest/gtest.h>

#include "common/testing/text_fit.h"
#include "common/ui/app_context.h"
#include "common/ui/named_menus.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_showing.h"

int main(int argc, char** argv) {
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!screens.open()) return 2;
        screens.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                          .arg(tessmoor::kSmallestScreen.width())
                          .arg(tessmoor::kSmallestScreen.height())
                          .toUtf8());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tessmoor::holdEveryWindowAtItsLeast(app);
    tessmoor::keepEveryWindowsStateThroughItsHide(app);
    tessmoor::giveMenuBarsTheirKeys(app);
    // The boxes fit with the buttons the programs show.
    QTranslator qtTexts;
    tessmoor::installQtRussianTexts(qtTexts);
    return RUN_ALL_TESTS();
}
