/*
 * Wires lindaro into the shared three-body program. The constructor gives ThreeBodyProgram a fresh
 * LindaroSim and a factory for LindaroSettingsPanel, and the overrides supply lindaro's example
 * configuration, record operations and print host.
 */
#include "threebody/lindaro/ui/lindaro_program.h"

#include "threebody/lindaro/ui/lindaro_print_host.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"

namespace threebody {

LindaroProgram::LindaroProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews)
    : ThreeBodyProgram(ctx, std::move(makeViews), std::make_unique<LindaroSim>(),
                       [](ViewsHost& host, ViewsPort& views) {
                           // The cast holds because host.sim() is the LindaroSim created just
                           // above.
                           return std::make_unique<LindaroSettingsPanel>(host, views,
                                                                         static_cast<LindaroSim&>(host.sim()));
                       }) {}

LindaroProgram::~LindaroProgram() = default;

void LindaroProgram::StartWithoutExample() {
    settingsPanel().ShowPanel();
}

tessmoor::ExampleManagerConfig LindaroProgram::ExampleSetsConfig() { return LindaroExampleManagerConfig(); }

ExampleRecordOps LindaroProgram::ExampleRecords() { return LindaroExampleRecordOps(lindaroSim()); }

std::unique_ptr<ThreeBodyPrintHost> LindaroProgram::MakePrintHost(ThreeBodyPrintWindows windows) {
    return std::make_unique<LindaroPrintHost>(context(), lindaroSim(), std::move(windows));
}

ThreeBodyProgram::ViewsFactory LindaroViewsFactory() {
    // The cast assumes host.sim() is a LindaroSim, so these views fit only a program built around
    // one, such as LindaroProgram.
    return [](ViewsHost& host) { return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim())); };
}

}  // namespace threebody
