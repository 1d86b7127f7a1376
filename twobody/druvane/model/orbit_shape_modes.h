#pragma once
// The three orbit shapes the program shows: their combo items, the speeds each accepts with its
// warning, the speed box and bar on choosing the shape, and the command line that picks one.

#include "twobody/druvane/model/orbit_shape_run.h"

#include <optional>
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

inline constexpr int kShapeCount = twobody::kConicKindCount;
const ShapeSettings& SettingsOf(OrbitMode mode);

using twobody::kSpeedWarningTitle;

using twobody::SpeedVerdict;
inline SpeedVerdict CheckSpeed(OrbitMode mode, float speed) {
    return twobody::SpeedVerdictIn<float>(SettingsOf(mode), speed);
}

// The shape the command line picks, as every speed-box program picks its kind of motion.
inline std::optional<OrbitMode> ShapeForCommandLine(std::string_view line) {
    return twobody::ConicKindForCommandLine(line);
}

}  // namespace druvane
