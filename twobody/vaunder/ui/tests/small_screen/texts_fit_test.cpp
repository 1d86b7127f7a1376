// vaunder's window, with its input panel open and closed, and its print dialog, on an 800 x 600
// screen: each text has the room it needs and each window fits the screen.

#include <QApplication>
#include <QInputDialog>

#include <memory>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "common/ui/print_dialog.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/vaunder/ui/precession_program.h"

namespace vaunder {
namespace {

QString Problems(QWidget& window) {
    QApplication::processEvents();
    return tessmoor::textFitProblems({&window}).join(QLatin1Char('\n'));
}

TEST(VaunderTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    PrecessionProgram program(ctx);
    program.Main();
    const QString closed = Problems(program.window());
    EXPECT_TRUE(closed.isEmpty()) << closed.toStdString();
    program.window().OpenPanel();
    const QString open = Problems(program.window());
    EXPECT_TRUE(open.isEmpty()) << "with the panel open\n" << open.toStdString();

    const QString pdf = ctx.programFolder() + QStringLiteral("/fit.pdf");
    ctx.scripted().answerPrinter(true, [&](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
    program.window().printHost().showPrintDialog(program.window());
    const QString dialog = Problems(program.window().printHost().dialog());
    EXPECT_TRUE(dialog.isEmpty()) << "the print dialog\n" << dialog.toStdString();

    // The data file's name is asked for in a box whose title bar shows its title whole.
    const std::unique_ptr<QInputDialog> prompt = tessmoor::makeInputDialog(
        QStringLiteral("Type a name for the data file:"), QStringLiteral("Write Data to ASCII file"),
        QStringLiteral("tors.dat"));
    prompt->setObjectName(QStringLiteral("DataFileName"));
    prompt->show();
    const QString box = Problems(*prompt);
    EXPECT_TRUE(box.isEmpty()) << "the data file's name\n" << box.toStdString();
}

}  // namespace
}  // namespace vaunder
