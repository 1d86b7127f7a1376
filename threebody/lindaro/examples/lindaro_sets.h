#pragma once
// lindaro's shipped example sets, kept as a table in the source: the basic set "lindaro1.dat"
// and the extended set "lindaro2.dat", which holds the basic examples and more. The build writes
// the files from this table with the program's own writer; the shipped-set test reads them back
// and runs every example to check that it does what its comment promises.

#include <span>

#include "common/core/shipped_set.h"
#include "threebody/lindaro/model/lindaro_example.h"

namespace threebody::lindaro {

// What the satellite does, as the example's comment tells it. The planet's sphere of influence
// has the radius (m/M)^0.4 (MassScale), in units of the star-planet distance.
enum class ExpectedOutcome {
    StaysWithPlanet,            // inside the planet's sphere of influence at every tick
    LeavesPlanet,               // starts inside the sphere, goes beyond twice its radius, stays bound to the star
    CapturedForAWhile,          // starts outside the sphere, is drawn in at once, circles the planet, then leaves for good
    FallsOnPlanet,
    FallsOnStar,
    Escapes,                    // goes farther than 20 from the star or the planet
    StaysNearLeadingPoint,      // keeps about 1 from the star, always ahead of the planet
    ShuttlesAlongPlanetsOrbit,  // keeps about 1 from the star, ahead of the planet and behind it in turn
};

struct ShippedExample {
    const char* name;  // with the one leading blank of names in the list
    const char* comment;
    ExampleRecord record;
    ExpectedOutcome outcome;
    // Years within which the outcome shows (a fall, an escape, the satellite lost or captured),
    // or over which it holds (the satellite stays).
    int years;
    // CapturedForAWhile: the months the satellite stays inside the sphere at least, from its
    // first entry on.
    int capturedMonths = 0;
};

using ShippedSet = tessmoor::ShippedSetOf<ShippedExample>;

// The basic set, then the extended set.
std::span<const ShippedSet> ShippedSets();

}  // namespace threebody::lindaro
