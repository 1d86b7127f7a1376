#pragma once
// The first-law program: its shared state and its one window; the command line names the shape
// (0, 1 or 2).

#include "twobody/druvane/ui/orbit_shape_window.h"
#include "twobody/ui/speed_box_program.h"

namespace druvane {

using OrbitShapeProgram = twobody::SpeedBoxProgram<OrbitShapeWindow, OrbitShapeShared, &OrbitShapeWindow::ChooseShape>;

}  // namespace druvane
