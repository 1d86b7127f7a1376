// calmoth's window on an 800 x 600 screen: each text has the room it needs and the window fits
// the screen, also after a run has filled its row of figures.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "twobody/calmoth/ui/area_law_program.h"

namespace calmoth {
namespace {

TEST(CalmothTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    AreaLawProgram program(ctx);
    program.Main();
    QApplication::processEvents();
    const QString problems = tessmoor::textFitProblems({&program.window()}).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
}

}  // namespace
}  // namespace calmoth
