#pragma once
// A program on the speed-box window: its record, its window, and the start-up: the window's load
// and show, then the kind of conic the command line names, chosen as from the combo box. A
// program names its parts:
//
//     using HodographProgram =
//         twobody::SpeedBoxProgram<HodographWindow, HodographShared, &HodographWindow::ChooseMode>;

#include "common/ui/window_program.h"
#include "twobody/model/speed_box_run.h"

namespace twobody {

// `choose` is the window's choice of a kind of motion.
template <class Window, class Shared, auto choose>
class SpeedBoxProgram final : public tessmoor::WindowProgram<Window, Shared> {
public:
    using tessmoor::WindowProgram<Window, Shared>::WindowProgram;

    // The window's load and show, then the kind of motion the command line names.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips()) {
        this->LoadAndShow(screen);
        if (const auto kind = ConicKindForCommandLine(this->commandLine()))
            (this->window().*choose)(*kind);
    }
};

}  // namespace twobody
