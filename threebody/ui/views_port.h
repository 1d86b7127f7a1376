#pragma once
// The seam between the parameter panel and start-up on one side and the six main view windows
// with their two auxiliary windows on the other.
//
// ViewsPort is what the panel and the start-up ask of the view windows; the program owns one
// and calls nothing else of them. ViewsHost is what the view windows ask of the program (the
// panel, the end of the program, the About box, the sky colours). Neither side includes the
// other's windows.

#include <optional>
#include <vector>

#include "common/core/colors.h"

class QWidget;

namespace tessmoor {
class AppContext;
class UniformRandom;
}

namespace threebody {

class ThreeBodySim;

class ViewsPort {
public:
    virtual ~ViewsPort() = default;

    // Sets the fore colour `pen` and the back colour `sky` of the eleven view pictures, creating
    // the eight windows hidden if they do not exist yet (their load sets each timer's interval
    // from its speed bar). The program has already written the colour fields of the state.
    virtual void ApplySkyColorsToPictures(tessmoor::Color pen, tessmoor::Color sky) = 0;

    // The eight windows, created hidden if they do not exist yet: the six main windows in view
    // order, then the light-star and heavy-star windows.
    virtual std::vector<QWidget*> Windows() = 0;

    // Stops every main window's run and hides those that are visible, save the view `kept`: a
    // window hidden and shown again at once leaves the window manager's requests crossing, and
    // some window managers then keep it off the screen.
    virtual void HideMainWindows(std::optional<int> kept = std::nullopt) = 0;

    // Hides the light-star (Form_Geo) and heavy-star (Form_Hel) auxiliary windows.
    virtual void HideAuxWindows() = 0;

    // Shows the main window of `viewIndex` (threebody::view), in the normal window state when
    // `normalState`; the window does not start its view yet.
    virtual void ShowMainWindow(int viewIndex, bool normalState) = 0;

    // The doorbell of a main window (its Picture1): starts the view of `viewIndex` from the
    // state, resetting and redrawing when NewParamsFlag asks for it. A program built on this
    // one supplies its own view windows and so its own version.
    virtual void StartViewAfterApply(int viewIndex) = 0;

    // Enables the step items "&Увеличение" and "У&меньшение" of all six main windows.
    virtual void EnableStepItems() = 0;

    // Pauses the run of the main window of `viewIndex` if it is going (before printing).
    virtual void PauseRun(int viewIndex) = 0;
};

// What the view windows ask of the program.
class ViewsHost {
public:
    virtual ~ViewsHost() = default;

    virtual ThreeBodySim& sim() = 0;
    virtual tessmoor::AppContext& context() = 0;
    // The program's one generator of the star fields: every picture continues its sequence.
    virtual tessmoor::UniformRandom& random() = 0;

    // Shows the parameter panel in the normal window state and runs its activation; the view
    // window that asked stays as it is.
    virtual void ShowSettingsPanel() = 0;

    // Shows the example manager.
    virtual void ShowExampleManager() = 0;

    // The Print item of the main window of `viewIndex`.
    virtual void PrintCurrentView(int viewIndex) = 0;

    // Ends the program at once; no window is asked.
    virtual void QuitProgram() = 0;

    // The information box about the package, titled "О программе"; returns when it is closed.
    virtual void ShowAboutBox() = 0;

    // The colour fields from DarkSkyFlag, then the fore and back colours of the view pictures.
    virtual void ApplySkyColors() = 0;
};

}  // namespace threebody
