#pragma once
// varnok's example record, as it stands in a set file (magic "$$$") after the record's count item
// (the number of launches n, 1..20), name and comment:
//    AutoscaleFlag  BrightPointFlag  TheoreticalFlag          one line, print zones
//    NaturalUnitsFlag  SequentialFlag  TimeMarksFlag          one line, print zones
//    CurrentHelpContext
//    AtmosphereHeight                                         a double, planet radii
//    per launch: place (degrees), direction (degrees), height (planet radii), speed (local
//    circular speeds), drag coefficient                       five doubles, one per line
// Reals are always written with a point. The elements of a launch are not stored: applying the
// record computes them again.

#include "ballistics/model/ballistic_state.h"
#include "common/core/example_set.h"
#include "common/core/set_file_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ballistics {

inline constexpr char kExampleMagic[] = "$$$";
inline constexpr tessmoor::SetFileNames kSetFiles{"varnok_r1.dat", "varnok_r2.dat", "varnok_3.dat"};

// The most launches a created example keeps (a read one may hold up to kMostLaunches).
inline constexpr int kMostCreatedLaunches = 10;
// The help topic of a created example: the program's physics topic.
inline constexpr std::int16_t kCreatedHelpTopic = 5;

// The five entered values of one launch.
struct ExampleLaunch {
    double PlaceDegrees = 0;
    double DirectionDegrees = 0;
    double Height = 0;
    double Speed = 0;
    double DragCoefficient = 0;
    friend bool operator==(const ExampleLaunch&, const ExampleLaunch&) = default;
};

struct ExampleRecord {
    Flag AutoscaleFlag = kTrue;
    Flag BrightPointFlag = kTrue;
    Flag TheoreticalFlag = kTrue;
    Flag NaturalUnitsFlag = kTrue;
    Flag SequentialFlag = kTrue;
    Flag TimeMarksFlag = kFalse;
    std::int16_t CurrentHelpContext = kCreatedHelpTopic;
    double AtmosphereHeight = 0.02;  // H, planet radii
    std::vector<ExampleLaunch> Launches;  // 1..20
    friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

// The magic "$$$" with the codec. Reading refuses a count item outside 1..20 ("Overflow") and a
// flag other than -1 or 0, like any other read fault, so a damaged file changes nothing.
const tessmoor::ExampleSetFormat& ExampleFormat();

// Why the program cannot run `record`, for "This example data is corrupted!  <description>";
// none when it is usable: 1..20 launches, flags -1 or 0, a help topic of 0 or more, H within
// 0..1 and every launch within the ranges of the input panel.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& record);

// The record into the model at once or not at all: the options, the help topic, H and the list
// (elements computed, launch 1 current). A record with a fault changes nothing and gives its
// description. The caller redraws (the doorbell).
std::optional<std::string> ApplyExampleRecord(BallisticModel& model, const ExampleRecord& record);

// A record of the present settings: the options, H, help topic 5 and the first ten launches of
// the list. The running program's list is left whole.
ExampleRecord CreateExampleRecord(const BallisticShared& shared);

// The launches of a record as list entries (elements not computed yet).
std::vector<LaunchRecord> LaunchesOf(const ExampleRecord& record);

}  // namespace ballistics
