/*
 * Specialises ThreeBodyProgram with a LindaroSim and a LindaroSettingsPanel. Main ends the
 * start-up by showing the panel. The program keeps its own lindaro example manager, made at first
 * use, and lets it prepare before the base quit runs.
 */
#include "threebody/ui/lindaro_program.h"

namespace threebody {

LindaroProgram::LindaroProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews)
    : ThreeBodyProgram(ctx, std::move(makeViews), std::make_unique<LindaroSim>(),
                       [](ViewsHost& host, ViewsPort& views) {
                           // The cast holds because the base was handed a LindaroSim just above,
                           // and host.sim() returns that sim.
                           return std::make_unique<LindaroSettingsPanel>(host, views,
                                                                         static_cast<LindaroSim&>(host.sim()));
                       }) {}

LindaroProgram::~LindaroProgram() = default;

void LindaroProgram::Main() {
    // When the command line ran an example, the start-up ends here; otherwise the parameter panel
    // is shown.
    if (StartUp()) return;
    settingsPanel().ShowPanel();
}

void LindaroProgram::QuitProgram() {
    if (examples_) examples_->prepareToQuit();
    ThreeBodyProgram::QuitProgram();
}

tessmoor::ExampleManager& LindaroProgram::exampleManager() {
    // The host and manager are made on the first call; later calls return the same manager.
    if (!examples_) {
        examplesHost_ = std::make_unique<LindaroExamplesHost>(
            lindaroSim(), LindaroExamplesHost::PanelHooks{[this] { settingsPanel().ShowPanel(); },
                                                          [this] { settingsPanel().RefreshSettingsPanel(); }});
        examples_ =
            std::make_unique<tessmoor::ExampleManager>(context(), LindaroExampleManagerConfig(), *examplesHost_);
    }
    return *examples_;
}

}  // namespace threebody
