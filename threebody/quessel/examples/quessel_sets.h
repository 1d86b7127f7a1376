#pragma once
// quessel's shipped example sets, kept as a table in the source: the basic set "quessa1.dat"
// and the extended set "quessa2.dat", which holds the basic examples and more. The build writes
// the files from this table with the program's own writer; the shipped-set test reads them back
// and runs every example to check that it does what its comment promises.

#include <span>

#include "common/core/shipped_set.h"
#include "threebody/quessel/model/quessel_example.h"

namespace threebody::quessel {

// What the planet does, as the example's comment tells it.
enum class ExpectedOutcome {
    StaysWithHeavyStar,     // nearer the heavy star than the light one at every tick
    StaysWithLightStar,     // nearer the light star than the heavy one at every tick
    CirclesBothStars,       // farther from the centre of mass than either star at every tick
    StaysNearLeadingPoint,  // keeps about 1 from the heavy star, always ahead of the light star
    FallsOnHeavyStar,
    FallsOnLightStar,
    Escapes,  // goes farther than 20 from a star without touching one
};

struct ShippedExample {
    const char* name;  // with the one leading blank of names in the list
    const char* comment;
    ExampleRecord record;
    ExpectedOutcome outcome;
    // Revolutions of the binary within which the outcome shows (a fall or an escape), or over
    // which it holds (the planet stays).
    int revolutions;
    // Times the planet passes from one star to the other (comes within 0.35 of the star it was
    // not near last) before the outcome; only examples whose comment tells of such passages.
    int starChanges = 0;
};

using ShippedSet = tessmoor::ShippedSetOf<ShippedExample>;

// The basic set, then the extended set.
std::span<const ShippedSet> ShippedSets();

}  // namespace threebody::quessel
