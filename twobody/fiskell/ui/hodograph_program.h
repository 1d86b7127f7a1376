#pragma once
// The hodograph program: its shared state and its one window; the command line names the kind
// of motion (0 to 2).

#include "twobody/fiskell/ui/hodograph_window.h"
#include "twobody/ui/speed_box_program.h"

namespace fiskell {

using HodographProgram = twobody::SpeedBoxProgram<HodographWindow, HodographShared, &HodographWindow::ChooseMode>;

}  // namespace fiskell
