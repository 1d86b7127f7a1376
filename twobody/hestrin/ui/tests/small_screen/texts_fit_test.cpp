// hestrin's main window, with its input panel open, and its print dialog on an 800 x 600 screen:
// each text has the room it needs and each window fits the screen.

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/texts_fit_check.h"
#include "twobody/hestrin/ui/hestrin_program.h"

namespace hestrin {
namespace {

using tessmoor::testing::textsFit;

TEST(HestrinTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main();
    EXPECT_TRUE(textsFit({&program.window()}));
    program.window().ShowInput();
    EXPECT_TRUE(textsFit({&program.window()}, "with its input panel"));

    ctx.scripted().answerPrinter(true);
    program.setPrinterProbe([] { return true; });
    program.ShowPrintDialog();
    EXPECT_TRUE(textsFit({&program.printDialog()}, "the print dialog"));
}

}  // namespace
}  // namespace hestrin
