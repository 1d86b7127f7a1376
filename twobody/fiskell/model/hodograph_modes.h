#pragma once
// The three kinds of motion the program shows, their run sizes and the speeds each accepts, and
// the command line that picks one.

#include "twobody/fiskell/model/hodograph_run.h"

#include <optional>
#include <string_view>

namespace fiskell {

// The speed box of a mode, its speeds compared in double precision; the parabola's bar is
// disabled.
struct ModeSettings : twobody::SpeedBoxMode<double> {
    std::int32_t Segments;      // per run (per half of an open run)
    std::int32_t PrintingSegments;
    std::int32_t Frames;        // moving ticks per segment
    std::int32_t Calls;         // integration calls per moving tick
    double ChosenSpeed;         // the box's value on choosing the mode
    // The texts that replace the warning below and above the range.
    std::string_view BelowText;
    std::string_view AboveText;
};

inline constexpr int kModeCount = twobody::kConicKindCount;
const ModeSettings& SettingsOf(HodographMode mode);

using twobody::kSpeedWarningTitle;

// What leaving the speed box does with a typed speed in `mode`.
using twobody::SpeedVerdict;
inline SpeedVerdict CheckSpeed(HodographMode mode, double speed) {
    return twobody::SpeedVerdictIn<double>(SettingsOf(mode), speed);
}

// The mode the command line picks, as every speed-box program picks its kind of motion.
inline std::optional<HodographMode> ModeForCommandLine(std::string_view line) {
    return twobody::ConicKindForCommandLine(line);
}

}  // namespace fiskell
