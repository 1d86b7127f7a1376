#pragma once
// What the runs of the two-body demonstrations driven by a start speed share: the kind of conic
// the speed gives, picked in the window's combo box or by the command line; the verdict on a
// typed speed; the turn of an open run onto its incoming branch; and the data file's rows of
// four numbers.
//
// Every run starts at the apsis (0, 1) with the velocity (v, 0) or, mirrored, on its side, and
// moves under x'' = -x / |x|^3, so the reflection x -> -x, vy -> -vy of a state on an open orbit
// is the state it had as long before the pericentre as it has now after it.

#include "common/core/kepler_step.h"
#include "common/core/numbers.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace twobody {

// In the order of the combo box's items.
enum class ConicKind : std::int16_t { ellipse = 0, parabola = 1, hyperbola = 2 };
inline constexpr int kConicKindCount = 3;

// The kind the command line picks: its leading number rounded half to even, when that is 0, 1
// or 2; nothing for any other value or text (a negative number, 2.6, which rounds to 3, or 7).
inline std::optional<ConicKind> ConicKindForCommandLine(std::string_view line) {
    const std::optional<int> index = tessmoor::IndexForCommandLine(line, kConicKindCount);
    if (!index) return std::nullopt;
    return static_cast<ConicKind>(*index);
}

// What a kind of motion shows and accepts in the speed box: the combo box's item, the speeds
// accepted (the bounds too) in the program's precision `Speed`, the bar (speed x 1000) enabled
// or not with its range, and the warning of a speed outside. A program's mode settings extend it.
template <class Speed>
struct SpeedBoxMode {
    std::string_view Item;
    Speed Lowest;
    Speed Highest;
    bool BarEnabled;
    int BarMinimum;
    int BarMaximum;
    std::string_view Warning;
};

// The title of the speed box's warnings.
inline constexpr std::string_view kSpeedWarningTitle = "Начальная скорость";

// What leaving the speed box does with a typed speed.
enum class SpeedVerdict { accepted, below, above };

// The verdict on `speed` in `mode`, compared in the mode's precision.
template <class Speed>
SpeedVerdict SpeedVerdictIn(const SpeedBoxMode<Speed>& mode, Speed speed) {
    if (speed < mode.Lowest) return SpeedVerdict::below;
    if (speed > mode.Highest) return SpeedVerdict::above;
    return SpeedVerdict::accepted;
}

// An open run at the end of its outgoing half jumps to the mirror image of its state, on the
// incoming branch, and comes back from there to the pericentre.
inline void MirrorOntoIncomingBranch(tessmoor::KeplerBody& body) {
    body.x = -body.x;
    body.vy = -body.vy;
}

// The data file's rows: four numbers of single precision each (x and y of the body, then two
// of the program's own).
class FourNumberRows {
public:
    virtual ~FourNumberRows() = default;
    virtual void DataRow(float x, float y, float third, float fourth) = 0;
};

}  // namespace twobody
