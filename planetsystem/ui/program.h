#pragma once
// The program object of morvane: the simulation record, the six view windows and the seam to
// the configuration panel, with the start-up StartProgram and the operations every window
// calls.

#include <array>
#include <functional>
#include <memory>

#include "planetsystem/ui/host.h"

namespace planetsystem {

class PlanetViewWindow;

class MorvaneProgram final : public MorvaneHost {
public:
    // Builds the configuration panel's side of the seam.
    using PanelFactory = std::function<std::unique_ptr<PanelSeam>(MorvaneHost&)>;

    // Throws std::logic_error when `makePanel` is empty or makes no panel.
    MorvaneProgram(tessmoor::AppContext& ctx, const PanelFactory& makePanel);
    ~MorvaneProgram() override;
    MorvaneProgram(const MorvaneProgram&) = delete;
    MorvaneProgram& operator=(const MorvaneProgram&) = delete;

    // The start-up (Form_Load of Form_Helio): options and disc limits for the screen, the
    // default system reset, the windows made hidden, then the command-line example or Form_Helio;
    // a command line of exactly "10" also maximises Form_Helio.
    void StartProgram();

    // The view window of a frame code; null for a code that names none.
    PlanetViewWindow* window(std::int16_t frameMode);
    // The view window shown, or null.
    PlanetViewWindow* shownWindow();

    // MorvaneHost.
    PlanetarySim& sim() override { return sim_; }
    tessmoor::AppContext& context() override { return ctx_; }
    tessmoor::UniformRandom& random() override { return random_; }
    void ShowViewWindow() override;
    void HideViewWindows() override;
    void PauseShownView() override;
    void ApplySkyColours() override;
    void QuitProgram() override;
    PanelSeam& panel() override { return *panel_; }

private:
    tessmoor::AppContext& ctx_;
    PlanetarySim sim_;
    tessmoor::UniformRandom random_;
    std::array<std::unique_ptr<PlanetViewWindow>, 6> windows_;
    std::unique_ptr<PanelSeam> panel_;
};

}  // namespace planetsystem
