#pragma once
// varnok: the model record, the main window and the start-up.

#include "ballistics/model/ballistic_state.h"
#include "ballistics/ui/ballistic_window.h"
#include "common/ui/window_program.h"

namespace ballistics {

class VarnokProgram final : public tessmoor::WindowProgram<BallisticWindow, BallisticModel> {
public:
    using WindowProgram::WindowProgram;

    // The main window's load, then the window shown; with an example number on the command line,
    // the manager opens the basic set and applies that example.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());
};

}  // namespace ballistics
