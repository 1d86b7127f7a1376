// hestrin's main window, with its input panel open, and its print dialog on an 800 x 600 screen:
// each text has the room it needs and each window fits the screen.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "twobody/hestrin/ui/hestrin_program.h"

namespace hestrin {
namespace {

QString Problems(const QList<QWidget*>& windows) {
    QApplication::processEvents();
    return tessmoor::textFitProblems(windows).join(QLatin1Char('\n'));
}

TEST(HestrinTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main();
    const QString shown = Problems({&program.window()});
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    program.window().ShowInput();
    const QString withPanel = Problems({&program.window()});
    EXPECT_TRUE(withPanel.isEmpty()) << withPanel.toStdString();

    ctx.scripted().answerPrinter(true);
    program.setPrinterProbe([] { return true; });
    program.ShowPrintDialog();
    const QString dialog = Problems({&program.printDialog()});
    EXPECT_TRUE(dialog.isEmpty()) << dialog.toStdString();
}

}  // namespace
}  // namespace hestrin
