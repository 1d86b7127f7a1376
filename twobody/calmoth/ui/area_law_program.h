#pragma once
// The area-law program: its one window and the start-up.

#include "common/ui/window_program.h"
#include "twobody/calmoth/ui/area_law_window.h"

namespace calmoth {

class AreaLawProgram final : public tessmoor::WindowProgram<AreaLawWindow> {
public:
    using WindowProgram::WindowProgram;

    // The window's load (which takes the command line's example) and show.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips()) { LoadAndShow(screen); }
};

}  // namespace calmoth
