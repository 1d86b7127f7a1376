/*
 * Builds and runs morvane's program object. The constructor takes the configuration panel from the
 * factory and refuses to go on without one. StartProgram sets the start options from the screen
 * size, loads and resets the default system, makes one hidden view window for each entry of
 * AllWindowTraits(), then runs a command-line example or shows the window of the current frame.
 * windows_[i] always belongs to AllWindowTraits()[i], so window() finds a window by its frame code
 * through the traits and shownWindow() finds it by visibility. ShowViewWindow, PauseShownView and
 * QuitProgram act on those windows.
 */
#include "planetsystem/ui/program.h"

#include <stdexcept>

#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/window_kit.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/view_window.h"
#include "planetsystem/ui/window_traits.h"

namespace planetsystem {

MorvaneProgram::MorvaneProgram(tessmoor::AppContext& ctx, const PanelFactory& makePanel) : ctx_(ctx) {
    if (makePanel) panel_ = makePanel(*this);
    if (!panel_) throw std::logic_error("MorvaneProgram: made without its panel (its PanelFactory made none)");
}

MorvaneProgram::~MorvaneProgram() = default;

void MorvaneProgram::StartProgram() {
    const tessmoor::BusyCursor busy;
    const tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
    // The screen size in twips is a 64-bit value; clamping it to INT32_MAX keeps the narrowing
    // cast from wrapping on a very large desktop.
    SetStartOptions(sim_, static_cast<std::int32_t>(std::min<std::int64_t>(screen.width, INT32_MAX)),
                    static_cast<std::int32_t>(std::min<std::int64_t>(screen.height, INT32_MAX)), ctx_.decimalComma());
    LoadDefaultSystem(sim_);
    ResetSimulation(sim_);
    const auto& all = AllWindowTraits();
    // A window already made is kept, so a second StartProgram makes no duplicates.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!windows_[i]) windows_[i] = std::make_unique<PlanetViewWindow>(*this, all[i]);

    const QStringList arguments = ctx_.arguments();
    // With no arguments, or when the panel reports that it ran no example, the program falls back
    // to the heliocentric frame and shows its window.
    if (arguments.isEmpty() || !panel_->RunCommandLineExample(arguments)) {
        sim_.FrameMode = frame::Helio;
        ShowViewWindow();
    }
    // Exactly "10" maximises the heliocentric window whether example 10 ran or not, and whether
    // the example left that window shown or hidden.
    if (arguments == QStringList{QStringLiteral("10")}) {
        PlanetViewWindow& helio = *window(frame::Helio);
        helio.setWindowState(helio.windowState() | Qt::WindowMaximized);
    }
}

PlanetViewWindow* MorvaneProgram::window(std::int16_t frameMode) {
    const auto& all = AllWindowTraits();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].frameMode == frameMode) return windows_[i].get();
    return nullptr;
}

PlanetViewWindow* MorvaneProgram::shownWindow() {
    for (auto& w : windows_)
        if (w && w->isVisible()) return w.get();
    return nullptr;
}

void MorvaneProgram::ShowViewWindow() {
    PlanetViewWindow* w = window(sim_.FrameMode);
    if (!w) return;
    w->show();
    // show() alone does not restore a minimised window, so the window is also set back to normal.
    if (w->isMinimized()) w->showNormal();
    w->Activate();
    w->RingDoorbell();
}

void MorvaneProgram::HideViewWindows() {
    for (auto& w : windows_)
        if (w) w->hide();
}

void MorvaneProgram::PauseShownView() {
    if (PlanetViewWindow* w = shownWindow(); w && w->running()) w->ToggleRun();
}

void MorvaneProgram::ApplySkyColours() {
    for (auto& w : windows_)
        if (w) w->ApplyPictureColours();
}

void MorvaneProgram::QuitProgram() {
    // Running windows are paused before the panel is asked; if PrepareToQuit refuses, the program
    // goes on with those windows paused.
    for (auto& w : windows_)
        if (w && w->running()) w->ToggleRun();
    if (!panel_->PrepareToQuit()) return;
    HideViewWindows();
    ctx_.quit(0);
}

}  // namespace planetsystem
