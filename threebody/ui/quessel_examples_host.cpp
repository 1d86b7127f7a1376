/*
 * Joins quessel's example records to the example manager. The host works on the shared
 * ThreeBodySim: applyExample checks the record's type and applies it, and only on success clears
 * AutoOkFlag and calls the two panel hooks. createExample records the current state. The config
 * sets only the format and the three files. StartExampleFromCommandLine passes the first argument
 * to the manager.
 */
#include "threebody/ui/quessel_examples_host.h"

#include <utility>

#include "threebody/model/quessel_example.h"

namespace threebody {

QuesselExamplesHost::QuesselExamplesHost(ThreeBodySim& sim, PanelHooks hooks) : sim_(sim), hooks_(std::move(hooks)) {}

std::optional<QString> QuesselExamplesHost::applyExample(const tessmoor::Example& example, ApplyTrigger trigger) {
    const auto* record = tessmoor::exampleValues<quessel::ExampleRecord>(example);
    if (!record) return QString::fromStdString(tessmoor::classicError(tessmoor::errors::typeMismatch).description);
    if (auto fault = quessel::ApplyExampleRecord(sim_, *record)) return QString::fromStdString(*fault);
    // This must come before the refresh, which reads the flag; a cleared flag makes the refresh
    // accept the panel at once.
    if (trigger != ApplyTrigger::okButton) sim_.state().AutoOkFlag = kFalse;
    hooks_.showSettingsPanel();
    hooks_.refreshSettingsPanel();
    return std::nullopt;
}

std::any QuesselExamplesHost::createExample() { return quessel::CreateExampleRecord(sim_.state()); }

void QuesselExamplesHost::showParameterPanel() { hooks_.showSettingsPanel(); }

bool QuesselExamplesHost::beepsOnLongSetName() const { return sim_.state().Print.SoundsFlag; }

tessmoor::ExampleManagerConfig QuesselExampleManagerConfig() {
    tessmoor::ExampleManagerConfig config;
    config.format = quessel::ExampleFormat();
    config.basicFile = QString::fromLatin1(quessel::kBasicSetFile);
    config.extendedFile = QString::fromLatin1(quessel::kExtendedSetFile);
    config.customFile = QString::fromLatin1(quessel::kCustomSetFile);
    // Every other setting, including the texts, keeps ExampleManagerConfig's defaults.
    return config;
}

bool StartExampleFromCommandLine(tessmoor::ExampleManager& manager, const QStringList& arguments) {
    if (arguments.isEmpty()) return false;
    // Only the first argument is used. Any result other than ran gives false.
    return manager.startFromCommandLine(arguments.first()) == tessmoor::ExampleManager::CommandLineStart::ran;
}

}  // namespace threebody
