#include "threebody/ui/three_body_examples_host.h"

#include <utility>

namespace threebody {

tessmoor::ExampleManagerConfig SetFilesConfig(const tessmoor::ExampleSetFormat& format, const char* basicFile,
                                              const char* extendedFile, const char* customFile) {
    tessmoor::ExampleManagerConfig config;
    config.format = format;
    config.basicFile = QString::fromLatin1(basicFile);
    config.extendedFile = QString::fromLatin1(extendedFile);
    config.customFile = QString::fromLatin1(customFile);
    return config;
}

ThreeBodyExamplesHost::ThreeBodyExamplesHost(ThreeBodyState& state, ExampleRecordOps record, PanelHooks hooks)
    : state_(state), record_(std::move(record)), hooks_(std::move(hooks)) {}

std::optional<QString> ThreeBodyExamplesHost::applyExample(const tessmoor::Example& example, ApplyTrigger trigger) {
    if (auto fault = record_.apply(example)) return QString::fromStdString(*fault);
    if (trigger != ApplyTrigger::okButton) state_.AutoOkFlag = kFalse;
    hooks_.showSettingsPanel();
    hooks_.refreshSettingsPanel();
    return std::nullopt;
}

std::any ThreeBodyExamplesHost::createExample() { return record_.create(); }

void ThreeBodyExamplesHost::showParameterPanel() { hooks_.showSettingsPanel(); }

bool ThreeBodyExamplesHost::beepsOnLongSetName() const { return state_.Print.SoundsFlag; }

bool StartExampleFromCommandLine(tessmoor::ExampleManager& manager, const QStringList& arguments) {
    if (arguments.isEmpty()) return false;
    return manager.startFromCommandLine(arguments.first()) == tessmoor::ExampleManager::CommandLineStart::ran;
}

}  // namespace threebody
