#pragma once
// A program on the speed-box window: its record, its window, and the start-up: the window's load
// and show, then the kind of motion the command line names, chosen as from the combo box. A
// program names its parts:
//
//     using HodographProgram = twobody::SpeedBoxProgram<HodographWindow, HodographShared,
//                                                       &ModeForCommandLine, &HodographWindow::ChooseMode>;

#include <optional>
#include <string_view>

#include "common/ui/window_program.h"

namespace twobody {

// `modeFor` reads the command line's text: the kind of motion it names, or none; `choose` is
// the window's choice of a kind of motion.
template <class Window, class Shared, auto modeFor, auto choose>
class SpeedBoxProgram final : public tessmoor::WindowProgram<Window, Shared> {
public:
    using tessmoor::WindowProgram<Window, Shared>::WindowProgram;

    // The window's load and show, then the kind of motion the command line names.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips()) {
        this->LoadAndShow(screen);
        if (const auto mode = modeFor(std::string_view(this->commandLine()))) (this->window().*choose)(*mode);
    }
};

}  // namespace twobody
