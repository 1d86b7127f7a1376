// The run-window kit's behaviours, checked over morvane's six view windows.

#include "planetsystem/ui/tests/morvane_test_support.h"

#include "common/testing/window_behaviour_checks.h"
#include "common/ui/run_window_kit.h"
#include "planetsystem/ui/window_traits.h"

namespace planetsystem::testing {
namespace {

using tessmoor::BehaviourCheck;

// The sounds item stands only in the windows whose menus have one.
tessmoor::WindowItems ItemsOf(const WindowTraits& traits) {
    tessmoor::WindowItems items;
    items.helpItems = {"Mnu_Physics", "Mnu_How"};
    items.optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Traces", "Mnu_Oscul"};
    if (traits.menu.sounds) items.optionItems << "Mnu_Sounds";
    items.thickLines = true;
    items.about = true;
    // Restart puts the system back and the run goes on from there.
    items.restartKeepsRunning = true;
    items.closeBoxEndsProgram = false;
    return items;
}

using MorvaneViewCase = std::tuple<std::size_t, BehaviourCheck>;

std::vector<MorvaneViewCase> MorvaneViewCases() {
    std::vector<MorvaneViewCase> cases;
    for (std::size_t i = 0; i < AllWindowTraits().size(); ++i) {
        for (const BehaviourCheck& check : tessmoor::behaviourChecksFor(ItemsOf(AllWindowTraits()[i])))
            cases.emplace_back(i, check);
    }
    return cases;
}

class MorvaneViewBehaviours : public StartedMorvane, public ::testing::WithParamInterface<MorvaneViewCase> {};

TEST_P(MorvaneViewBehaviours, Hold) {
    const auto& [index, check] = GetParam();
    const WindowTraits& traits = AllWindowTraits()[index];
    if (shown()->traits().frameMode != traits.frameMode) shown()->SwitchView(traits.frameMode);
    PlanetViewWindow& w = *shown();
    ASSERT_EQ(&w, &window(traits.frameMode));
    tessmoor::WindowUnderTest u = tessmoor::viewWindowUnderTest(ctx_, w, ItemsOf(traits));
    u.lineWidth = [this] { return static_cast<int>(sim().TraceWidth); };
    // The geocentric window's activation sets its speed bar to the record's substeps a tick.
    if (traits.frameMode == frame::Geo) u.startInterval = [this] { return static_cast<int>(sim().SubstepsPerTick); };
    check.check(u);
}

INSTANTIATE_TEST_SUITE_P(Views, MorvaneViewBehaviours, ::testing::ValuesIn(MorvaneViewCases()), [](const auto& info) {
    return std::string(AllWindowTraits()[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param).name;
});

}  // namespace
}  // namespace planetsystem::testing
