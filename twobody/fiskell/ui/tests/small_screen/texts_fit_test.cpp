// fiskell's window and its print dialog on an 800 x 600 screen: each text has the room it needs
// and each window fits the screen.

#include <QApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/fiskell/ui/hodograph_program.h"

namespace fiskell {
namespace {

TEST(FiskellTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    HodographProgram program(ctx);
    program.Main();
    tessmoor::PrintDialog* dialog = tessmoor::testing::ShowPdfPrintDialog(
        ctx, program.window().printing(), ctx.programFolder() + QStringLiteral("/small.pdf"));
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    const QString problems = tessmoor::textFitProblems({&program.window(), dialog}).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
}

}  // namespace
}  // namespace fiskell
