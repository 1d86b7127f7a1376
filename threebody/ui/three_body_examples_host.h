#pragma once
// The example manager's host of the programs on the three-body model: what an example does to
// the program when it is applied or created. A program gives its record as two operations
// (tessmoor::ExampleRecordOps, common/ui/example_host.h) and its manager's configuration; the
// rest is shared. The program object owns one host and one manager:
//
//   ThreeBodyExamplesHost host(sim.state(), QuesselExampleRecordOps(sim),
//                              {[&] { ShowSettingsPanel(); }, [&] { RefreshSettingsPanel(); }});
//   tessmoor::ExampleManager manager(ctx, QuesselExampleManagerConfig(), host);
//
// The host reaches the parameter panel only through the two hooks, so it needs nothing of the
// panel's window.

#include <QString>

#include <any>
#include <functional>
#include <optional>

#include "common/ui/example_host.h"
#include "common/ui/example_manager.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// The help topic of the example manager's F1: how to use the program.
inline constexpr int kExamplesHelpTopic = 100;

using tessmoor::ExampleRecordOps;
using tessmoor::RecordOpsOf;
using tessmoor::SetFilesConfig;
using tessmoor::StartExampleFromCommandLine;

class ThreeBodyExamplesHost final : public tessmoor::ExampleManagerHost {
public:
    struct PanelHooks {
        // Shows Form_Settings in its normal window state.
        std::function<void()> showSettingsPanel;
        // The panel's doorbell (RefreshSettingsPanel): fills the panel from the state and, while
        // AutoOkFlag is not set, presses the panel's OK once, which starts the chosen view anew.
        std::function<void()> refreshSettingsPanel;
    };

    ThreeBodyExamplesHost(ThreeBodyState& state, ExampleRecordOps record, PanelHooks hooks);

    // The record into the program, then the panel is shown and its doorbell rung. A double click
    // and a command-line number clear AutoOkFlag first, so the doorbell accepts at once and the
    // example runs; Ok leaves it, and the example waits at the panel. A record the program cannot
    // take changes nothing and gives its fault.
    std::optional<QString> applyExample(const tessmoor::Example& example, ApplyTrigger trigger) override;

    // The program's record of its present settings.
    std::any createExample() override;

    void showParameterPanel() override;
    int helpTopic() const override { return kExamplesHelpTopic; }
    bool beepsOnLongSetName() const override;

private:
    ThreeBodyState& state_;
    ExampleRecordOps record_;
    PanelHooks hooks_;
};

}  // namespace threebody
