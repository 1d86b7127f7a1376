#pragma once
// lindaro's example record: the values an example of the star-planet-satellite program holds
// besides its name and comment, how they are laid out in a set file (magic "$2"), and how they
// go into and come out of the program's state.
//
// File layout after the name and the comment, 16 values on 10 lines:
//    BrightPointFlag  TracesFlag  OsculOrbitsFlag  CurrentHelpContext   one line, print zones
//    TimeMarksFlag  ViewIndex  AuxWindowCode  OriginIndex               one line, print zones
//    MassRatio, StarSpeed, InputDistance, InputAngle, InputSpeed, InputDirection,
//    LightRadius, HeavyRadius                                           one real per line
// No pre-run code and no step counts: lindaro always makes the pre-run and fixes the counts.

#include <cstdint>
#include <optional>
#include <string>

#include "common/core/example_set.h"
#include "common/core/set_file_names.h"
#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody::lindaro {

inline constexpr char kExampleMagic[] = "$2";
inline constexpr tessmoor::SetFileNames kSetFiles{"lindaro1.dat", "lindaro2.dat", "lindaro3.dat"};

// The values of one example, named as the fields they are taken from and given to
// (ThreeBodyState and LindaroState). Codes: flags -1 on, 0 off; ViewIndex 0..5
// (threebody::view); AuxWindowCode 0 none, 1 Form_Geo (about the planet), 2 Form_Hel (about the
// star), 3 both; OriginIndex 0 the planet, 1 the star, 2 the centre of mass. The defaults are
// the panel's.
struct ExampleRecord {
    Flag BrightPointFlag = kFalse;
    Flag TracesFlag = kTrue;
    Flag OsculOrbitsFlag = kTrue;
    std::int16_t CurrentHelpContext = kPhysicsHelpTopic;
    Flag TimeMarksFlag = kTrue;
    std::int16_t ViewIndex = view::Helio;
    std::int16_t AuxWindowCode = 3;
    std::int16_t OriginIndex = origin::Light;
    double MassRatio = 1.0 / 3;  // m/M, the planet to the star
    double StarSpeed = 1.08;     // the planet's, in units of its circular speed
    double InputDistance = 0.3;  // the satellite's, from the origin, in units of the star-planet distance
    double InputAngle = 0;       // degrees from the star-planet line
    double InputSpeed = 1;       // about the planet in the satellite's units; else absolute
    double InputDirection = 90;  // degrees from the radius vector
    double LightRadius = 0.015;  // the planet's, in units of the star-planet distance
    double HeavyRadius = 0.025;  // the star's

    friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

// The magic "$2" with the codec; the codec lives as long as the program.
const tessmoor::ExampleSetFormat& ExampleFormat();

// Why the program cannot take `record`, in words for the message "This example data is
// corrupted!  <description>": what every three-body record must hold (CommonExampleFault), the
// time marks flag, and a satellite nearer the planet or the star it is entered about than that
// body's radius (the panel raises such a distance; about the planet it would divide by zero at
// 0). None when the record is usable.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& record);

// Applies `record` at once or not at all: the flags, the help topic and the codes, the eight
// inputs, DecodeViewSelection, the satellite's units back to its own circular speed (the units
// a record's speed about the planet is in), the mass shares and the planet's orbit,
// InitialStateFromInputs, ComputeStepCountsForExample and the reset. A record with a fault
// changes nothing and gives its description.
std::optional<std::string> ApplyExampleRecord(LindaroSim& sim, const ExampleRecord& record);

// A new example from the current settings: EncodeViewSelection; CurrentHelpContext := 8; the
// record's values from the state. A speed about the planet entered in the planet's units is
// stored in the satellite's units, so the example starts the same whatever units are chosen
// when it is applied.
ExampleRecord CreateExampleRecord(LindaroSim& sim);

}  // namespace threebody::lindaro
