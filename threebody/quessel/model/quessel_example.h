#pragma once
// quessel's example record: the values an example of the binary-star program holds besides its
// name and comment, how they are laid out in a set file (magic "$22"), and how they go into
// and come out of ThreeBodyState.
//
// File layout after the name and the comment, 16 values on 11 lines:
//    PreRunFlag                                     own line
//    BrightPointFlag  TracesFlag  OsculOrbitsFlag   one line, print zones
//    MarksStyle  ViewIndex  AuxWindowCode  OriginIndex   one line, print zones
//    MassRatio, StarSpeed, InputDistance, InputAngle, InputSpeed, InputDirection,
//    LightRadius, HeavyRadius                       one real per line

#include <cstdint>
#include <optional>
#include <string>

#include "common/core/example_set.h"
#include "common/core/set_file_names.h"
#include "threebody/model/three_body_sim.h"

namespace threebody::quessel {

inline constexpr char kExampleMagic[] = "$22";
inline constexpr tessmoor::SetFileNames kSetFiles{"quessa1.dat", "quessa2.dat", "quessa3.dat"};

// The values of one example, named as the ThreeBodyState fields they are taken from and given
// to. Codes: flags -1 on, 0 off; MarksStyle 0, 1, 2, 6 or 12 marks per revolution; ViewIndex
// 0..5 (threebody::view), AuxWindowCode 0 none, 1 light-star window, 2 heavy-star window,
// 3 both; OriginIndex 0..2 (threebody::origin).
struct ExampleRecord {
    std::int16_t PreRunFlag = 1;  // binary periods of the pre-run: 1, or 0 for none
    Flag BrightPointFlag = kFalse;
    Flag TracesFlag = kTrue;
    Flag OsculOrbitsFlag = kTrue;
    std::int16_t MarksStyle = 12;
    std::int16_t ViewIndex = view::Helio;
    std::int16_t AuxWindowCode = 3;
    std::int16_t OriginIndex = origin::Light;
    double MassRatio = 0.5;      // m/M, the light star to the heavy one
    double StarSpeed = 1;        // in units of the circular speed of the binary
    double InputDistance = 0.24; // from the origin, in units of the star separation
    double InputAngle = 0;       // degrees from the star-star line
    double InputSpeed = 1;       // in units of the circular speed about the origin
    double InputDirection = 90;  // degrees from the radius vector
    double LightRadius = 0.015;  // in units of the star separation
    double HeavyRadius = 0.015;

    friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

// The magic "$22" with the codec; the codec lives as long as the program.
const tessmoor::ExampleSetFormat& ExampleFormat();

// Why the program cannot take `record`, in words for the message "This example data is
// corrupted!  <description>": a code outside its list, a real that is not finite, a negative
// mass ratio, distance or planet speed, a star radius that is not positive, stars too fast for
// a bound binary. None when the record is usable.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& record);

// Applies `record` to the program: the pre-run code, the options and the codes, the eight
// inputs, DecodeViewSelection, InitialStateFromInputs and ComputeStepCountsForExample (the
// program's own versions). A record with a fault changes nothing and gives its description.
std::optional<std::string> ApplyExampleRecord(ThreeBodySim& sim, const ExampleRecord& record);

// A new example from the current settings: EncodeViewSelection; PreRunFlag := 1, or 0 when the
// planet starts farther than 2 from the centre of mass (CentreFrameStart); then the record's
// values from the state.
ExampleRecord CreateExampleRecord(ThreeBodyState& s);

}  // namespace threebody::quessel
