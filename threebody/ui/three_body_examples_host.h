#pragma once
// The example manager's host of the programs on the three-body model: what an example does to
// the program when it is applied or created. A program gives its record as two operations
// (ExampleRecordOps) and its manager's configuration; the rest is shared. The program object
// owns one host and one manager:
//
//   ThreeBodyExamplesHost host(sim.state(), QuesselExampleRecordOps(sim),
//                              {[&] { ShowSettingsPanel(); }, [&] { RefreshSettingsPanel(); }});
//   tessmoor::ExampleManager manager(ctx, QuesselExampleManagerConfig(), host);
//
// The host reaches the parameter panel only through the two hooks, so it needs nothing of the
// panel's window.

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "common/ui/example_manager.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// The help topic of the example manager's F1: how to use the program.
inline constexpr int kExamplesHelpTopic = 100;

// A program's example record.
struct ExampleRecordOps {
    // The example's record into the program, at once or not at all; why the program cannot take
    // it, in words for the message "This example data is corrupted!  ...".
    std::function<std::optional<std::string>(const tessmoor::Example&)> apply;
    // A new record from the program's present settings.
    std::function<std::any()> create;
};

// The operations of a record of type Record: `apply(const Record&)` gives the fault or nothing,
// `create()` the record; an example holding another type is refused as a type mismatch.
template <class Record, class Apply, class Create>
ExampleRecordOps RecordOpsOf(Apply apply, Create create) {
    return {[apply](const tessmoor::Example& example) -> std::optional<std::string> {
                const auto* record = tessmoor::exampleValues<Record>(example);
                if (!record) return tessmoor::classicError(tessmoor::errors::typeMismatch).description;
                return apply(*record);
            },
            [create] { return std::any(create()); }};
}

// The manager's configuration for a program's sets: the magic and codec `format` and the three
// set files, basic, extended and custom; the rest as the manager's defaults.
tessmoor::ExampleManagerConfig SetFilesConfig(const tessmoor::ExampleSetFormat& format, const char* basicFile,
                                              const char* extendedFile, const char* customFile);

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

// The start-up's last step with a command line: runs example `arguments.first()` of the basic
// set, as a double click would, and leaves the manager hidden. False when no example ran (no
// argument, a number outside the set, a missing set, a refused record); the start-up then goes
// on as without a command line.
bool StartExampleFromCommandLine(tessmoor::ExampleManager& manager, const QStringList& arguments);

}  // namespace threebody
