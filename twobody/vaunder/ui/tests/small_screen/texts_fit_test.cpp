// vaunder's window, with its input panel open and closed, on an 800 x 600 screen: each text has
// the room it needs and the window fits the screen.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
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
}

}  // namespace
}  // namespace vaunder
