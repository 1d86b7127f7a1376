// fiskell's window on an 800 x 600 screen: each text has the room it needs and the window fits.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "twobody/fiskell/ui/hodograph_program.h"

namespace fiskell {
namespace {

TEST(FiskellTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    HodographProgram program(ctx);
    program.Main();
    QApplication::processEvents();
    const QString problems = tessmoor::textFitProblems({&program.window()}).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
}

}  // namespace
}  // namespace fiskell
