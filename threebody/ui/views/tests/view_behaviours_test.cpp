// The run-window kit's behaviours, checked over quessel's six view windows.

#include "threebody/ui/views/tests/views_test_support.h"

namespace threebody::testing {
namespace {

using tessmoor::BehaviourCheck;

const tessmoor::WindowItems kQuesselViewItems{
    .helpItems = {"Mnu_Physics", "Mnu_How"},
    .optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick"},
    .thickLines = true,
    .about = true,
    // Restart puts the bodies back and the run goes on from there.
    .restartKeepsRunning = true};

using ViewCase = std::tuple<int, BehaviourCheck>;

class QuesselViewBehaviours : public ViewsFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(QuesselViewBehaviours, Hold) {
    const auto& [view, check] = GetParam();
    tessmoor::WindowUnderTest w = UnderTest(view, kQuesselViewItems);
    check.check(w);
}

INSTANTIATE_TEST_SUITE_P(Views, QuesselViewBehaviours,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(view::Count)),
                                            ::testing::ValuesIn(tessmoor::behaviourChecksFor(kQuesselViewItems))),
                         [](const auto& info) {
                             return std::string(ViewSpecOf(std::get<0>(info.param)).Form) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace threebody::testing
