// pellizo's main window (with its input panel open, in SI units, and recording a stretch to print),
// its relative window, its print dialog and its example manager on
// an 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <QAction>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/testing/texts_fit_check.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/picture_box.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {
namespace {

using tessmoor::testing::textsFit;

class PellizoTexts : public tessmoor::testing::SmallScreenTest<ManeuverProgram> {
protected:
    PellizoTexts() : SmallScreenTest({QStringLiteral("pellizo_1.dat")}) {}
};

TEST_F(PellizoTexts, FitOnASmallScreen) {
    ManeuverWindow& main = window();
    main.ShowRelative(true);
    EXPECT_TRUE(textsFit({&main, &program_->relativeWindow()}));

    main.findChild<QAction*>(QStringLiteral("Mnu_Input"))->trigger();
    EXPECT_TRUE(textsFit({&main}, "with its panel"));
    main.findChild<QRadioButton*>(QStringLiteral("Option_SI"))->click();
    EXPECT_TRUE(textsFit({&main}, "in SI units"));
    // The panel lies inside the picture it covers.
    EXPECT_LE(main.panel().width(), main.picture().width());
    EXPECT_LE(main.panel().height(), main.picture().height());

    program_->setPrinterProbe([] { return true; });
    tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), ctx_.programFolder() + "/pellizo.pdf");
    main.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    ASSERT_TRUE(program_->printDialog().isVisible());
    main.StartPrintRecording();
    EXPECT_TRUE(textsFit({&main, &program_->printDialog()}, "printing"));

    program_->examples().showManager();
    EXPECT_TRUE(textsFit({&program_->examples()}, "examples"));
}

}  // namespace
}  // namespace maneuvers
