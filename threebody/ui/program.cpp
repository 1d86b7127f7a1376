/*
 * Owns the sim, the view windows and the parameter panel, built in that order, and runs the
 * start-up. The views and the panel are held in a WindowsShownAtEnd while Main runs, and they
 * reach the screen when it releases them. The panel loads, then the command line may run an
 * example through the manager made at first use. The print host is likewise made at the first
 * print. QuitProgram lets the manager cancel the quit before it quits the context.
 */
#include "threebody/ui/program.h"

#include <stdexcept>

#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "threebody/model/sky_colors.h"

namespace threebody {

ThreeBodyProgram::ThreeBodyProgram(tessmoor::AppContext& ctx, ViewsFactory makeViews,
                                   std::unique_ptr<ThreeBodySim> sim, PanelFactory makePanel)
    : ctx_(ctx), sim_(std::move(sim)) {
    // The views must exist before the panel, because the panel factory takes the views port.
    if (makeViews) views_ = makeViews(*this);
    if (!views_) throw std::logic_error("ThreeBodyProgram: made without view windows (its ViewsFactory made none)");
    // The panel gets this program as its host and the views just made.
    panel_ = makePanel(*this, *views_);
}

ThreeBodyProgram::~ThreeBodyProgram() = default;

void ThreeBodyProgram::Main() {
    if (!StartUp()) StartWithoutExample();
    // Releasing the holder lets every held window reach the screen once, in its final state.
    startWindows_.reset();
}

bool ThreeBodyProgram::StartUp() {
    // The decimal separator is set before SetStartOptions, so the defaults are applied under the
    // context's setting.
    sim_->state().Print.DecimalCommaFlag = ctx_.decimalComma();
    sim_->SetStartOptions();
    startWindows_ = std::make_unique<tessmoor::WindowsShownAtEnd>();
    // The view windows first and the panel over them; the example manager, when the command line
    // makes it, in front.
    for (QWidget* window : views_->Windows()) startWindows_->hold(*window);
    startWindows_->hold(*panel_);
    // The load runs after the windows are held, so anything it shows stays off the screen until
    // Main ends.
    panel_->Load();
    const QStringList arguments = ctx_.arguments();
    // With no arguments, no example is tried and the result is false.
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
        // A manager made during the start-up, as the command line does, is held after the panel so
        // that it ends in front; one made later is not held.
        if (startWindows_) startWindows_->hold(*examples_);
    }
    return *examples_;
}

void ThreeBodyProgram::ShowSettingsPanel() { panel_->ShowPanel(); }

void ThreeBodyProgram::ShowExampleManager() { exampleManager().showManager(); }

void ThreeBodyProgram::PrintCurrentView(int viewIndex) {
    // The callbacks capture this; the host is made once and reused by every later print.
    if (!printHost_) {
        ThreeBodyPrintWindows windows;
        windows.pauseRun = [this](int v) { views_->PauseRun(v); };
        // The view index is ignored: all main view windows are hidden.
        windows.hideViewWindow = [this](int) { views_->HideMainWindows(); };
        windows.showViewWindow = [this](int v) { views_->ShowMainWindow(v, true); };
        windows.showParameterPanel = [this] { ShowSettingsPanel(); };
        printHost_ = MakePrintHost(std::move(windows));
    }
    printHost_->PrintMenuClicked(viewIndex);
}

void ThreeBodyProgram::QuitProgram() {
    // A manager that declines to quit cancels it; without a manager, the context quits at once
    // with code 0.
    if (examples_ && !examples_->prepareToQuit()) return;
    ctx_.quit(0);
}

void ThreeBodyProgram::ShowAboutBox() { tessmoor::showAboutBox(ctx_); }

void ThreeBodyProgram::ApplySkyColors() {
    ThreeBodyState& s = sim_->state();
    // The state's colours are updated first, then the pictures take the resulting pen and sky
    // colours.
    threebody::ApplySkyColors(s);
    views_->ApplySkyColorsToPictures(s.PenColor, s.SkyColor);
}

}  // namespace threebody
