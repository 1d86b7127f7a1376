// hestrin's main window, with its input panel open, and its print dialog on an 800 x 600 screen:
// each text has the room it needs and each window fits the screen.

#include <gtest/gtest.h>

#include "common/testing/texts_fit_check.h"
#include "twobody/hestrin/ui/hestrin_program.h"

namespace hestrin {
namespace {

using tessmoor::testing::textsFit;
using HestrinTexts = tessmoor::testing::SmallScreenTest<HestrinProgram>;

TEST_F(HestrinTexts, FitOnASmallScreen) {
    EXPECT_TRUE(textsFit({&window()}));
    window().ShowInput();
    EXPECT_TRUE(textsFit({&window()}, "with its input panel"));

    ctx_.scripted().answerPrinter(true);
    program_->setPrinterProbe([] { return true; });
    program_->ShowPrintDialog();
    EXPECT_TRUE(textsFit({&program_->printDialog()}, "the print dialog"));
}

}  // namespace
}  // namespace hestrin
