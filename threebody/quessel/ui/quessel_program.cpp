/*
 * Builds quessel's program on top of the shared three-body program. It hands the base a
 * QuesselSim, a factory for a settings panel with quessel's panel profile, and quessel's
 * example-manager config, example-record operations and print host; the overrides reach the state
 * through sim() and the context through context().
 */
#include "threebody/quessel/ui/quessel_program.h"

#include "threebody/quessel/ui/quessel_examples_host.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/quessel/ui/quessel_print_host.h"
#include "threebody/quessel/ui/quessel_panel_profile.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/three_body_views.h"

namespace threebody {

QuesselProgram::QuesselProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews)
    : ThreeBodyProgram(ctx, std::move(makeViews), std::make_unique<QuesselSim>(),
                       [](ViewsHost& host, ViewsPort& views) {
                           // Each call of this factory builds a SettingsPanel on the host and
                           // views it is given.
                           return std::make_unique<SettingsPanel>(host, views, QuesselPanelProfile());
                       }) {}

QuesselProgram::~QuesselProgram() = default;

void QuesselProgram::StartWithoutExample() {
    // PreRunFlag is zeroed before the panel is shown, so the panel opens with no pre-run set.
    sim().state().PreRunFlag = 0;
    settingsPanel().ShowPanel();
}

tessmoor::ExampleManagerConfig QuesselProgram::ExampleSetsConfig() { return QuesselExampleManagerConfig(); }

ExampleRecordOps QuesselProgram::ExampleRecords() { return QuesselExampleRecordOps(sim()); }

std::unique_ptr<ThreeBodyPrintHost> QuesselProgram::MakePrintHost(ThreeBodyPrintWindows windows) {
    return std::make_unique<QuesselPrintHost>(context(), sim().state(), std::move(windows));
}

ThreeBodyProgram::ViewsFactory QuesselViews() {
    return [](ViewsHost& host) { return std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile()); };
}

}  // namespace threebody
