#include "threebody/ui/program.h"

#include <stdexcept>

#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "threebody/model/sky_colors.h"

namespace threebody {

ThreeBodyProgram::ThreeBodyProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews,
                                   std::unique_ptr<ThreeBodySim> sim, PanelFactory makePanel)
    : ctx_(ctx), sim_(sim ? std::move(sim) : std::make_unique<ThreeBodySim>()) {
    if (makeViews) views_ = makeViews(*this);
    if (!views_) throw std::logic_error("ThreeBodyProgram: made without view windows (its ViewsFactory made none)");
    panel_ = makePanel ? makePanel(*this, *views_)
                       : std::make_unique<SettingsPanel>(*this, *views_, QuesselPanelProfile());
}

ThreeBodyProgram::~ThreeBodyProgram() = default;

void ThreeBodyProgram::Main() {
    if (StartUp()) return;
    sim_->state().PreRunFlag = 0;
    panel_->ShowPanel();
}

bool ThreeBodyProgram::StartUp() {
    sim_->state().Print.DecimalCommaFlag = ctx_.decimalComma();
    sim_->SetStartOptions();
    panel_->Load();
    const QStringList arguments = ctx_.arguments();
    return !arguments.isEmpty() && RunCommandLineExample(arguments);
}

bool ThreeBodyProgram::RunCommandLineExample(const QStringList& arguments) {
    return StartExampleFromCommandLine(exampleManager(), arguments);
}

tessmoor::ExampleManager& ThreeBodyProgram::exampleManager() {
    if (!examples_) {
        examplesHost_ = std::make_unique<ThreeBodyExamplesHost>(
            sim_->state(), ExampleRecords(),
            ThreeBodyExamplesHost::PanelHooks{[this] { panel_->ShowPanel(); },
                                              [this] { panel_->RefreshSettingsPanel(); }});
        examples_ = std::make_unique<tessmoor::ExampleManager>(ctx_, ExampleSetsConfig(), *examplesHost_);
    }
    return *examples_;
}

tessmoor::ExampleManagerConfig ThreeBodyProgram::ExampleSetsConfig() { return QuesselExampleManagerConfig(); }

ExampleRecordOps ThreeBodyProgram::ExampleRecords() { return QuesselExampleRecordOps(*sim_); }

void ThreeBodyProgram::ShowSettingsPanel() { panel_->ShowPanel(); }

void ThreeBodyProgram::ShowExampleManager() { exampleManager().showManager(); }

void ThreeBodyProgram::PrintCurrentView(int viewIndex) {
    if (!printHost_) {
        ThreeBodyPrintWindows windows;
        windows.pauseRun = [this](int v) { views_->PauseRun(v); };
        windows.hideViewWindow = [this](int) { views_->HideMainWindows(); };
        windows.showViewWindow = [this](int v) { views_->ShowMainWindow(v, true); };
        windows.showParameterPanel = [this] { ShowSettingsPanel(); };
        printHost_ = MakePrintHost(std::move(windows));
    }
    printHost_->PrintMenuClicked(viewIndex);
}

std::unique_ptr<ThreeBodyPrintHost> ThreeBodyProgram::MakePrintHost(ThreeBodyPrintWindows windows) {
    return std::make_unique<QuesselPrintHost>(ctx_, sim_->state(), std::move(windows));
}

void ThreeBodyProgram::QuitProgram() {
    if (examples_) examples_->prepareToQuit();
    ctx_.quit(0);
}

void ThreeBodyProgram::ShowAboutBox() { tessmoor::showAboutBox(ctx_); }

void ThreeBodyProgram::ApplySkyColors() {
    ThreeBodyState& s = sim_->state();
    threebody::ApplySkyColors(s);
    views_->ApplySkyColorsToPictures(s.PenColor, s.SkyColor);
}

}  // namespace threebody
