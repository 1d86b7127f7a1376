// sarnith's main window and its four orbit-set windows, each with its input panel open, on an
// 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/texts_fit_check.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/period_law_program.h"

namespace thirdlaw {
namespace {

using tessmoor::testing::textsFit;

TEST(SarnithTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    PeriodLawProgram program(ctx);
    program.Main();
    EXPECT_TRUE(textsFit({&program.mainWindow()}));

    for (const OrbitSetKind kind :
         {OrbitSetKind::CPseq, OrbitSetKind::CPsim, OrbitSetKind::ARseq, OrbitSetKind::ARsim}) {
        program.showOrbitSet(kind);
        auto* window = dynamic_cast<OrbitSetForm*>(program.orbitSetWindow(kind));
        ASSERT_NE(window, nullptr);
        const std::string name = window->objectName().toStdString();
        EXPECT_TRUE(textsFit({window}, name));
        window->openPanel();
        EXPECT_TRUE(textsFit({window}, name + " with its panel"));
        program.closeOrbitSet(kind);
    }
}

}  // namespace
}  // namespace thirdlaw
