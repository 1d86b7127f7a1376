// pellizo's main window (with its input panel open, in SI units, and recording a stretch to print),
// its relative window, its print dialog and its example manager on
// an 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <QAction>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/texts_fit_check.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/picture_box.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {
namespace {

using tessmoor::testing::textsFit;

TEST(PellizoTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {QStringLiteral("pellizo_1.dat")}));
    ManeuverProgram program(ctx);
    program.Main();
    ManeuverWindow& main = program.mainWindow();
    main.ShowRelative(true);
    EXPECT_TRUE(textsFit({&main, &program.relativeWindow()}));

    main.findChild<QAction*>(QStringLiteral("Mnu_Input"))->trigger();
    EXPECT_TRUE(textsFit({&main}, "with its panel"));
    main.findChild<QRadioButton*>(QStringLiteral("Option_SI"))->click();
    EXPECT_TRUE(textsFit({&main}, "in SI units"));
    // The panel lies inside the picture it covers.
    EXPECT_LE(main.panel().width(), main.picture().width());
    EXPECT_LE(main.panel().height(), main.picture().height());

    program.setPrinterProbe([] { return true; });
    main.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    ASSERT_TRUE(program.printDialog().isVisible());
    main.StartPrintRecording();
    EXPECT_TRUE(textsFit({&main, &program.printDialog()}, "printing"));

    program.examples().showManager();
    EXPECT_TRUE(textsFit({&program.examples()}, "examples"));
}

}  // namespace
}  // namespace maneuvers
