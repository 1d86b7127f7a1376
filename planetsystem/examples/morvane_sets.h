#pragma once
// morvane's shipped example sets: the basic set "morvane1.dat" and the extended set
// "morvane2.dat", which opens with the basic examples. Each example promises an outcome in its
// comment; the shipped-set tests run the model and hold every example to it.

#include <span>

#include "common/core/example_set.h"
#include "common/core/shipped_set.h"
#include "planetsystem/model/morvane_example.h"

namespace planetsystem {

// What the comment of an example promises, as the tests check it by running the model.
enum class Promise {
    StaysCircular,        // every planet keeps its distance within 5 %
    TwoToOneResonance,    // the inner planet goes round twice while the outer goes once
    CloseEncounter,       // the light planet passes the heavy one closely and its orbit widens
    MergeOnEllipse,       // two planets merge; the merged planet moves on an elongated ellipse
    ThrownOut,            // the light planet leaves the system on an open orbit
    StarDragged,          // the star circles the centre of mass at m / (1 + m) of the distance
    FallsOntoStar,        // the slow planet falls onto the star, the other stays
    StaysAtTrojanPoint,   // the small planet keeps 60 degrees ahead of the giant
};

struct ShippedExample {
    const char* name;
    const char* comment;
    ExampleRecord record;
    Promise promise;
    double years;  // how long the test runs it, in years of planet 1
};

using ShippedSet = tessmoor::ShippedSetOf<ShippedExample>;

// The basic set, then the extended one.
std::span<const ShippedSet> ShippedSets();

// The set as the manager holds it.
inline tessmoor::ExampleSet ToExampleSet(const ShippedSet& shipped) { return tessmoor::ToExampleSetOf(shipped); }

}  // namespace planetsystem
