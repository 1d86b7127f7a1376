#pragma once
// The seams of morvane's windows.
//
// MorvaneHost is what the view windows (and, later, the configuration panel, the example
// manager and printing) ask of the program: the one simulation record, the context, the star
// fields' generator, the view windows of FrameMode, the sky colours and the end of the program.
//
// PanelSeam is what the view windows, the start-up and the quit ask of the configuration panel
// (Form_Input), the example manager and printing. The program cannot run without one.

#include <QStringList>

#include "common/core/uniform_random.h"
#include "planetsystem/model/planetary_sim.h"

namespace tessmoor {
class AppContext;
}

namespace planetsystem {

class PanelSeam;

class MorvaneHost {
public:
    virtual ~MorvaneHost() = default;

    virtual PlanetarySim& sim() = 0;
    virtual tessmoor::AppContext& context() = 0;
    virtual tessmoor::UniformRandom& random() = 0;

    // Shows the view window of FrameMode (1, 3, 4, 5, 6, 8), restored from minimised, and starts
    // its view (activation, then the doorbell). Other codes show nothing.
    virtual void ShowViewWindow() = 0;
    // Hides whichever view window is shown.
    virtual void HideViewWindows() = 0;
    // Pauses the shown view window's run, if it is going.
    virtual void PauseShownView() = 0;
    // The back and pen colours of the nine view pictures from SkyColour and DrawingColour, after
    // AssignPlanetColours; setting them clears the pictures.
    virtual void ApplySkyColours() = 0;
    // Ends the program.
    virtual void QuitProgram() = 0;
    // The configuration panel, the example manager and printing.
    virtual PanelSeam& panel() = 0;
};

class PanelSeam {
public:
    virtual ~PanelSeam() = default;

    // "&Ввод" of a view window, after the window paused, restored merged planets, reset and
    // hid itself: shows Form_Input.
    virtual void ShowInputPanel() = 0;
    // "Пр&имеры" of a view window, after the same steps: shows the example manager.
    virtual void ShowExampleManager() = 0;
    // "&Печать" of the view window of `frameMode` (every window that has the item).
    virtual void PrintCurrentView(std::int16_t frameMode) = 0;
    // The start-up's command line (not empty): runs the example it names. False when none ran;
    // the start-up then shows Form_Helio.
    virtual bool RunCommandLineExample(const QStringList& arguments) = 0;
    // The program is about to end: the example manager offers a set with unsaved changes for
    // saving. False when the user cancelled the save he chose: the program goes on.
    virtual bool PrepareToQuit() = 0;
};

}  // namespace planetsystem
