#pragma once
// quessel's side of the example manager: its set files and record, and what an example does to
// the program when it is applied or created. The program object owns one host and one manager:
//
//   QuesselExamplesHost host(sim, {[&] { ShowSettingsPanel(); }, [&] { RefreshSettingsPanel(); }});
//   tessmoor::ExampleManager manager(ctx, QuesselExampleManagerConfig(), host);
//
// The host reaches the parameter panel only through the two hooks, so it needs nothing of the
// panel's window.

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <optional>

#include "common/ui/example_manager.h"
#include "threebody/model/three_body_sim.h"

namespace threebody {

// The help topic of the example manager's F1: how to use the program.
inline constexpr int kExamplesHelpTopic = 100;

class QuesselExamplesHost final : public tessmoor::ExampleManagerHost {
public:
    struct PanelHooks {
        // Shows Form_Settings in its normal window state.
        std::function<void()> showSettingsPanel;
        // The panel's doorbell (RefreshSettingsPanel): fills the panel from the state and, while
        // AutoOkFlag is not set, presses the panel's OK once, which starts the chosen view anew.
        std::function<void()> refreshSettingsPanel;
    };

    QuesselExamplesHost(ThreeBodySim& sim, PanelHooks hooks);

    // The record into the state (quessel::ApplyExampleRecord), then the panel is shown and its
    // doorbell rung. A double click and a command-line number clear AutoOkFlag first, so the
    // doorbell accepts at once and the example runs; Ok leaves it, and the example waits at the
    // panel. A record the program cannot take changes nothing and gives its fault.
    std::optional<QString> applyExample(const tessmoor::Example& example, ApplyTrigger trigger) override;

    // quessel::CreateExampleRecord of the current state.
    std::any createExample() override;

    void showParameterPanel() override;
    int helpTopic() const override { return kExamplesHelpTopic; }
    bool beepsOnLongSetName() const override;

private:
    ThreeBodySim& sim_;
    PanelHooks hooks_;
};

// The manager's configuration for quessel: magic "$22", its record, "quessa1.dat",
// "quessa2.dat", "quessa3.dat" and the manager's own texts.
tessmoor::ExampleManagerConfig QuesselExampleManagerConfig();

// The start-up's last step with a command line: runs example `arguments.first()` of the basic
// set, as a double click would, and leaves the manager hidden. False when no example ran (no
// argument, a number outside the set, a missing set, a refused record); the start-up then goes
// on as without a command line.
bool StartExampleFromCommandLine(tessmoor::ExampleManager& manager, const QStringList& arguments);

}  // namespace threebody
