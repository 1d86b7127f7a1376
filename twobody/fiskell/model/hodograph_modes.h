#pragma once
// The three kinds of motion the program shows, their run sizes and the speeds each accepts; the
// command line picks one as in every speed-box program.

#include "twobody/fiskell/model/hodograph_run.h"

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

const ModeSettings& SettingsOf(HodographMode mode);

}  // namespace fiskell
