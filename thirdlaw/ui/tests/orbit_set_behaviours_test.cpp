// The shared window behaviours, checked over the four orbit-set windows.

#include <gtest/gtest.h>

#include "common/testing/window_behaviour_checks.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"

using namespace thirdlaw;
using tessmoor::BehaviourCheck;

using Case = std::tuple<OrbitSetKind, BehaviourCheck>;

// What each window has: the perihelion windows' context menu has no help item and their help
// is a bar item of its own; only the sequential windows have "Автозапуск".
tessmoor::WindowItems ItemsOf(OrbitSetKind kind) {
    tessmoor::WindowItems items;
    if (!StartsAtCommonPoint(kind)) items.helpItems = {"Menu_Help1"};
    items.optionItems = {"Mnu_Thick", "Mnu_Marks", "Mnu_Stars", "Mnu_Theor", "Mnu_Dark", "Mnu_Head"};
    if (kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq) items.optionItems << "Mnu_Auto";
    items.thickLines = true;
    items.closeBoxEndsProgram = false;
    return items;
}

// Every check over every window, but Restart of a running CPseq or ARseq, which starts the next
// orbit at once and is checked with the runs of those windows.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (OrbitSetKind kind : {OrbitSetKind::CPsim, OrbitSetKind::CPseq, OrbitSetKind::ARsim, OrbitSetKind::ARseq}) {
        for (const BehaviourCheck& check : tessmoor::behaviourChecksFor(ItemsOf(kind))) {
            const bool sequentialWindow = kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq;
            if (sequentialWindow && check.name == "StartPauseAndRestartItemsDriveTheRun") continue;
            cases.emplace_back(kind, check);
        }
    }
    return cases;
}

class OrbitSetBehaviours : public testing::TestWithParam<Case> {};

TEST_P(OrbitSetBehaviours, Hold) {
    const auto& [kind, check] = GetParam();
    OrbitSetHarness h(kind);
    tessmoor::WindowUnderTest w;
    w.ctx = &h.ctx;
    w.window = h.window.get();
    w.kit = &h.window->kit();
    w.items = ItemsOf(kind);
    w.pictures = {static_cast<QWidget*>(&h.window->picture())};
    w.timerInterval = [&] { return h.window->timer().interval(); };
    w.isRunning = [&] { return h.window->isRunning(); };
    w.startRun = [&] {
        if (!h.window->isRunning()) h.window->go();
    };
    w.lineWidth = [&] { return h.window->lineWidth(); };
    check.check(w);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OrbitSetBehaviours,
    testing::ValuesIn(Cases()),
    [](const auto& info) { return KindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });
