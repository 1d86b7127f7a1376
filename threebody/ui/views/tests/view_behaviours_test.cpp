// The run-window kit's behaviours, checked over quessel's six view windows.

#include "threebody/ui/views/tests/quessel_views_fixture.h"

namespace threebody::testing {
namespace {

const tessmoor::WindowItems kQuesselViewItems{
    .helpItems = {"Mnu_Physics", "Mnu_How"},
    .optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick"},
    .thickLines = true,
    .about = true,
    // Restart puts the bodies back and the run goes on from there.
    .restartKeepsRunning = true};

class QuesselViewBehaviours : public QuesselViewsFixture, public ::testing::WithParamInterface<ViewBehaviourCase> {};

TEST_P(QuesselViewBehaviours, Hold) {
    tessmoor::WindowUnderTest w = UnderTest(std::get<0>(GetParam()), kQuesselViewItems);
    std::get<1>(GetParam()).check(w);
}

INSTANTIATE_TEST_SUITE_P(Views, QuesselViewBehaviours, ViewBehaviourCases(kQuesselViewItems), ViewBehaviourName);

}  // namespace
}  // namespace threebody::testing
