#pragma once
// pellizo's example record, as it stands in a set file (magic "$1") after the record's count item
// (the last maneuver index n, 0..19), name and comment:
//    BrightPointFlag  TheoryCurveFlag  NaturalUnitsFlag       one line, print zones
//    TimeMarksFlag  RelativeViewCode  CurrentHelpContext     one line, print zones
//    InitialHeight, MaxHeight, DragCoefficient, AtmosphereHeight, the inertial extents
//    (xmax, xmin, ymax, ymin) and the relative extents       twelve singles, one per line
//    per maneuver: due step, direction, orientation, delta-v  four lines
// Reals are always written with a point.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/example_set.h"
#include "common/core/set_file_names.h"
#include "maneuvers/model/maneuver_state.h"

namespace maneuvers {

inline constexpr char kExampleMagic[] = "$1";
inline constexpr tessmoor::SetFileNames kSetFiles{"pellizo_1.dat", "pellizo_2.dat", "pelliz_3.dat"};

// The most maneuvers a record holds.
inline constexpr int kMaxExampleManeuvers = 20;

struct ExampleRecord {
    Flag BrightPointFlag = tessmoor::kFalse;
    Flag TheoryCurveFlag = tessmoor::kTrue;
    Flag NaturalUnitsFlag = tessmoor::kTrue;
    Flag TimeMarksFlag = tessmoor::kFalse;
    std::int16_t RelativeViewCode = 0;
    std::int16_t CurrentHelpContext = 10;
    float InitialHeight = 1, MaxHeight = 1.094f, DragCoefficient = 0, AtmosphereHeight = 0;
    PlaneExtents InertialExtents{1.15f, -1.55f, 1.62f, -1.55f};
    PlaneExtents RelativeExtents{1.62f, -1.63f, 0.31f, -2.4f};
    std::vector<ManeuverEntry> Maneuvers;  // 1..20 entries
    friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

// The magic "$1" with the codec. Reading refuses a count item outside 0..19 ("Overflow") and
// codes the program does not know, like any other read fault, so a damaged file changes nothing.
const tessmoor::ExampleSetFormat& ExampleFormat();

// Why the program cannot run `record`, for "This example data is corrupted!  <description>";
// none when it is usable.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& record);

// The record into the state at once or not at all: a record with a fault changes nothing and
// gives its description. The escape radius follows the record's heights. The caller restarts
// and redraws (the doorbell).
std::optional<std::string> ApplyExampleRecord(ManeuverShared& s, const ExampleRecord& record);

// A record of the present state; the live list is left whole. When it holds more than 20 entries
// the record keeps the first 20 and `truncated` says so, for the caller to tell the user.
struct CreatedRecord {
    ExampleRecord record;
    bool truncated = false;
};
CreatedRecord CreateExampleRecord(const ManeuverShared& s);

// RelativeViewCode from the relative view: -1 on with the local view, 0 on with the global, 1 off.
std::int16_t RelativeViewCodeOf(const ManeuverShared& s);

}  // namespace maneuvers
