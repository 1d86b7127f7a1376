#pragma once
// lindaro's side of the example manager: its set files and record, and what an example does to
// the program when it is applied or created. The program object owns one host and one manager:
//
//   LindaroExamplesHost host(sim, {[&] { ShowSettingsPanel(); }, [&] { RefreshSettingsPanel(); }});
//   tessmoor::ExampleManager manager(ctx, LindaroExampleManagerConfig(), host);

#include <QString>

#include <any>
#include <functional>
#include <optional>

#include "common/ui/example_manager.h"
#include "threebody/model/lindaro_sim.h"

namespace threebody {

class LindaroExamplesHost final : public tessmoor::ExampleManagerHost {
public:
    struct PanelHooks {
        // Shows Form_Settings in its normal window state.
        std::function<void()> showSettingsPanel;
        // The panel's doorbell: fills the panel from the state and, while AutoOkFlag is not set,
        // presses the panel's OK once, which starts the chosen view anew.
        std::function<void()> refreshSettingsPanel;
    };

    LindaroExamplesHost(LindaroSim& sim, PanelHooks hooks);

    // The record into the program (lindaro::ApplyExampleRecord), then the panel is shown and its
    // doorbell rung. A double click and a command-line number clear AutoOkFlag first, so the
    // doorbell accepts at once and the example runs; Ok leaves it, and the example waits at the
    // panel. A record the program cannot take changes nothing and gives its fault.
    std::optional<QString> applyExample(const tessmoor::Example& example, ApplyTrigger trigger) override;

    // lindaro::CreateExampleRecord of the current settings.
    std::any createExample() override;

    void showParameterPanel() override;
    // F1 in the manager: how to use the program.
    int helpTopic() const override { return 100; }
    bool beepsOnLongSetName() const override;

private:
    LindaroSim& sim_;
    PanelHooks hooks_;
};

// The manager's configuration for lindaro: magic "$2", its record, "lindaro1.dat",
// "lindaro2.dat", "lindaro3.dat", its place and its texts; closing it with unsaved changes asks
// and keeps it on screen.
tessmoor::ExampleManagerConfig LindaroExampleManagerConfig();

}  // namespace threebody
