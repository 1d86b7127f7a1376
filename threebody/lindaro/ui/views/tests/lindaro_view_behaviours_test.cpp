// The run-window kit's behaviours, checked over lindaro's six view windows.

#include "threebody/lindaro/ui/views/tests/lindaro_views_test_support.h"

namespace threebody::testing {
namespace {

using tessmoor::BehaviourCheck;

const tessmoor::WindowItems kLindaroViewItems{
    .helpItems = {"Mnu_Physics", "Mnu_How"},
    .optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick", "Mnu_Marks"},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = true};

using LindaroViewCase = std::tuple<int, BehaviourCheck>;

class LindaroViewBehaviours : public LindaroViewsFixture, public ::testing::WithParamInterface<LindaroViewCase> {};

TEST_P(LindaroViewBehaviours, Hold) {
    const auto& [view, check] = GetParam();
    tessmoor::WindowUnderTest w = UnderTest(view, kLindaroViewItems);
    check.check(w);
}

INSTANTIATE_TEST_SUITE_P(Views, LindaroViewBehaviours,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(view::Count)),
                                            ::testing::ValuesIn(tessmoor::behaviourChecksFor(kLindaroViewItems))),
                         [](const auto& info) {
                             return std::string(ViewSpecOf(std::get<0>(info.param)).Form) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace threebody::testing
