#pragma once
// The three orbit shapes the program shows: their combo items, the speeds each accepts with its
// warning, and the speed box and bar on choosing the shape; the command line picks one as in
// every speed-box program.

#include "twobody/druvane/model/orbit_shape_run.h"

#include <string_view>

namespace druvane {

// The speed box of a shape, its speeds compared in single precision; the parabola's bar is
// disabled and its box reads sqrt 2 as "1.414".
struct ShapeSettings : twobody::SpeedBoxMode<float> {
    int BarChosen;  // the bar's place on choosing the shape
    // The label over the bar chart, and the statement a completed run writes in it.
    std::string_view ChartLabel;
    std::string_view DoneText;
};

const ShapeSettings& SettingsOf(OrbitMode mode);

}  // namespace druvane
