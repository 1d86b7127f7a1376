#pragma once
// The vaunder program: its shared record, the main window and the start-up.

#include "common/ui/window_program.h"
#include "twobody/vaunder/model/precession_inputs.h"
#include "twobody/vaunder/model/precession_state.h"
#include "twobody/vaunder/ui/precession_window.h"

namespace vaunder {

class PrecessionProgram final : public tessmoor::WindowProgram<PrecessionWindow, PrecessionShared> {
public:
    using WindowProgram::WindowProgram;

    // The window's load, shown; the example the command line names; Restart.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips()) {
        LoadAndShow(screen);
        if (const PrecessionExample* example = ExampleForCommandLine(commandLine())) window().ChooseExample(*example);
        window().Restart();
    }
};

}  // namespace vaunder
