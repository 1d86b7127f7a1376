/*
 * Builds and wires the input panel, the examples host, the example manager and the print host over
 * one MorvaneHost. The examples host's callbacks reach panel_ and manager_ through this. The
 * manager holds a reference to the examples host, so examplesHost_ has to exist before manager_ is
 * made.
 */
#include "planetsystem/ui/morvane_panels.h"

#include "common/ui/app_context.h"
#include "common/ui/example_host.h"
#include "planetsystem/ui/window_traits.h"

namespace planetsystem {

MorvanePanels::MorvanePanels(MorvaneHost& host) : host_(host) {
    panel_ = std::make_unique<InputPanel>(host, [this] { ShowExampleManager(); });
    examplesHost_ = std::make_unique<MorvaneExamplesHost>(
        host, [this] { ShowPanelForExample(); },
        [this] {
            // An example run beside the open panel: the panel shows its planets, not those it had.
            if (panel_->isVisible()) panel_->ShowTheRunsPlanets();
            // manager_ is still empty when this lambda is built. It is set by the next statement,
            // before any example can run.
            manager_->lower();
        });
    manager_ = std::make_unique<tessmoor::ExampleManager>(host.context(), MorvaneExampleManagerConfig(), *examplesHost_);
    MorvanePrintHost::Hooks hooks;
    hooks.showPanel = [this] { panel_->ShowPanel(); };
    // The replay merges by the printed window's own rule.
    hooks.mergeRule = [](std::int16_t frameMode) {
        // A frame mode without traits replays with a default MergeRule.
        const WindowTraits* traits = TraitsOfFrameMode(frameMode);
        return traits ? traits->merge : MergeRule{};
    };
    print_ = std::make_unique<MorvanePrintHost>(host, std::move(hooks));
}

MorvanePanels::~MorvanePanels() = default;

void MorvanePanels::ShowPanelForExample() {
    // The panel is shown first so that the focus can go to its OK.
    panel_->ShowPanel();
    panel_->FocusOk();
}

void MorvanePanels::ShowInputPanel() { panel_->ShowPanel(); }

void MorvanePanels::ShowExampleManager() { manager_->showManager(); }

void MorvanePanels::PrintCurrentView(std::int16_t frameMode) { print_->PrintMenuClicked(frameMode); }

bool MorvanePanels::RunCommandLineExample(const QStringList& arguments) {
    return tessmoor::StartExampleFromCommandLine(*manager_, arguments);
}

}  // namespace planetsystem
