/*
 * Carries out the example manager's host for the three-body programs. It passes records to the
 * program's record operations, clears AutoOkFlag for triggers other than Ok, and reaches the
 * settings panel only through the hooks given at construction.
 */
#include "threebody/ui/three_body_examples_host.h"

#include <utility>

namespace threebody {

ThreeBodyExamplesHost::ThreeBodyExamplesHost(ThreeBodyState& state, ExampleRecordOps record, PanelHooks hooks)
    : state_(state), record_(std::move(record)), hooks_(std::move(hooks)) {}

std::optional<QString> ThreeBodyExamplesHost::applyExample(const tessmoor::Example& example, ApplyTrigger trigger) {
    if (auto fault = record_.apply(example)) return QString::fromStdString(*fault);
    if (trigger != ApplyTrigger::okButton) state_.AutoOkFlag = kFalse;
    // The panel is shown before its doorbell is rung, so the refresh acts on a panel already in
    // its normal state.
    hooks_.showSettingsPanel();
    hooks_.refreshSettingsPanel();
    return std::nullopt;
}

std::any ThreeBodyExamplesHost::createExample() { return record_.create(); }

void ThreeBodyExamplesHost::showParameterPanel() { hooks_.showSettingsPanel(); }

// The beep on an over-long set name follows the program's sound setting.
bool ThreeBodyExamplesHost::beepsOnLongSetName() const { return state_.Print.SoundsFlag; }

}  // namespace threebody
