// druvane's window and its print dialog on an 800 x 600 screen: each text has the room it needs
// and each window fits the screen.

#include <QApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

namespace druvane {
namespace {

TEST(DruvaneTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    OrbitShapeProgram program(ctx);
    program.Main();
    OrbitShapePrintHost& printing = program.window().printing();
    printing.setPrinterProbe([] { return true; });
    const QString pdf = ctx.programFolder() + QStringLiteral("/small.pdf");
    tessmoor::testing::setUpPdfPrinter(printing.printDialog().printer(), pdf);
    printing.ShowPrintDialog();
    ASSERT_NE(printing.dialog(), nullptr);
    QApplication::processEvents();
    const QString problems =
        tessmoor::textFitProblems({&program.window(), printing.dialog()}).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
}

}  // namespace
}  // namespace druvane
