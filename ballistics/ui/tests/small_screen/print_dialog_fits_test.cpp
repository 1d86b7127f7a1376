// varnok's print dialog on an 800 x 600 screen: each text has the room it needs and the dialog
// fits the screen.

#include <QPrinter>

#include <gtest/gtest.h>

#include "ballistics/ui/varnok_print.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/texts_fit_check.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"

namespace ballistics {
namespace {

using VarnokPrintDialogTexts = tessmoor::testing::SmallScreenTest<VarnokProgram>;

TEST_F(VarnokPrintDialogTexts, FitOnASmallScreen) {
    tessmoor::PrintDialog* dialog = tessmoor::testing::ShowPdfPrintDialog(
        ctx_, window().printing(), ctx_.programFolder() + QStringLiteral("/small.pdf"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(tessmoor::testing::textsFit({dialog}));
}

}  // namespace
}  // namespace ballistics
