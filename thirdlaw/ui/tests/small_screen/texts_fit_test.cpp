// sarnith's main window and its four orbit-set windows, each with its input panel open, on an
// 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <gtest/gtest.h>

#include "common/testing/texts_fit_check.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/period_law_program.h"

namespace thirdlaw {
namespace {

using tessmoor::testing::textsFit;
using SarnithTexts = tessmoor::testing::SmallScreenTest<PeriodLawProgram>;

TEST_F(SarnithTexts, FitOnASmallScreen) {
    EXPECT_TRUE(textsFit({&window()}));

    for (const OrbitSetKind kind :
         {OrbitSetKind::CPseq, OrbitSetKind::CPsim, OrbitSetKind::ARseq, OrbitSetKind::ARsim}) {
        program_->showOrbitSet(kind);
        auto* orbitSet = dynamic_cast<OrbitSetForm*>(program_->orbitSetWindow(kind));
        ASSERT_NE(orbitSet, nullptr);
        const std::string name = orbitSet->objectName().toStdString();
        EXPECT_TRUE(textsFit({orbitSet}, name));
        orbitSet->openPanel();
        EXPECT_TRUE(textsFit({orbitSet}, name + " with its panel"));
        program_->closeOrbitSet(kind);
    }
}

}  // namespace
}  // namespace thirdlaw
