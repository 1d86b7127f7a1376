#pragma once
// morvane's example record: a star with up to 19 planets and the display settings, as it stands
// in a set file (magic "$1$") after the record's count item, name and comment:
//    FrameMode  OsculOrbitsFlag  MarksStyle  TracesFlag  CurrentHelpContext  ZoomExponent
//                                                          one line, print zones
//    star radius                                           one real per line
//    per planet: mass, distance, angular position, speed, direction, radius
//                                                          six reals, one per line
// The count item ahead of the name is the number of planets. The planets' values are the
// entered ones (distance in AU, angles in degrees, speed in units of the circular speed),
// their radii absolute in AU, not the state of a run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/example_set.h"
#include "common/core/model_basics.h"
#include "common/core/set_file_names.h"
#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

inline constexpr char kExampleMagic[] = "$1$";
// One name per set, used by the option buttons, the menu items and Create alike, so examples
// the user creates are always found again under the custom set. The basic and extended sets
// are shipped with the program and never written over.
inline constexpr tessmoor::SetFileNames kSetFiles{"morvane1.dat", "morvane2.dat", "morvane3.dat"};

// The most planets a record holds.
inline constexpr int kMaxExamplePlanets = kMaxPlanets;

// One planet of an example.
struct ExamplePlanet {
    double Mass = 0;       // star masses
    double Distance = 1;   // starting distance from the star, AU
    double Position = 0;   // angular position, degrees from +y towards +x
    double Speed = 1;      // units of the circular speed at that distance
    double Direction = 90; // degrees from the radius vector
    double Radius = 0.003; // AU
    friend bool operator==(const ExamplePlanet&, const ExamplePlanet&) = default;
};

struct ExampleRecord {
    std::int16_t FrameMode = 1;           // 1, 3, 5 single frames; 4, 6, 8 their pairs
    tessmoor::Flag OsculOrbitsFlag = tessmoor::kTrue;
    std::int16_t MarksStyle = 6;          // 0 no time marks, else marks per year
    tessmoor::Flag TracesFlag = tessmoor::kTrue;
    std::int16_t CurrentHelpContext = 9;
    std::int16_t ZoomExponent = 0;        // steps of 1.25 after fitting; 0 the automatic scale
    double StarRadius = 0.03;             // AU
    std::vector<ExamplePlanet> Planets;
    friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

// The magic "$1$" with the codec; the codec lives as long as the program. Reading refuses a
// record whose count is negative or above 19 ("Overflow"), like any other read fault, so a
// damaged file changes nothing.
const tessmoor::ExampleSetFormat& ExampleFormat();

// Why the program cannot run `record`, in words for the message "This example data is
// corrupted!  <description>"; none when it is usable. A record without planets, unknown codes,
// a zoom beyond what the views can scale, and values outside the configuration panel's limits
// (mass 0 to 1, distance 0.2 to 40 AU, speed 0 to 3, star radius 0.01 to 0.05 AU, a planet
// radius above zero) are faults.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& record);

// ApplyExampleRecord: the record into the simulation at once or not at all. The codes and the
// star radius, then every planet through the entry values (its radius as a share of the star
// radius) and StorePlanetInputs, so that the entry values hold the last planet, as the panel
// shows it; MarksPerYear := MarksStyle when that is above 0. A record with a fault changes
// nothing and gives its description. The caller assigns the colours and resets.
std::optional<std::string> ApplyExampleRecord(PlanetarySim& s, const ExampleRecord& record);

// A new record from the configuration the run started from: the planets of the last reset (so
// that merges in the run are not taken for the user's planets), at most the first 19 of them;
// the simulation itself is left alone.
ExampleRecord CreateExampleRecord(const PlanetarySim& s);

}  // namespace planetsystem
