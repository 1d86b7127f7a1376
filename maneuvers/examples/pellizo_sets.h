#pragma once
// pellizo's shipped example sets: the basic set "pellizo_1.dat" and the extended set
// "pellizo_2.dat", which opens with the basic examples. Each example promises an outcome in its
// comment; the shipped-set tests run the model and hold every example to it.

#include <span>

#include "common/core/example_set.h"
#include "common/core/shipped_set.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {

// What the comment of an example promises, as the tests check it by running the model.
enum class Promise {
    MeetsTheStation,     // after the last impulse the ship stands by the station again
    ReachesTheHeight,    // after the last impulse the ship keeps to the circle `target`
    QuarterAhead,        // after the last impulse the ship circles a quarter revolution ahead
    LandsThroughTheAir,  // the air brings the ship down; without air it would keep circling
    Escapes,             // the ship leaves the Earth on an open orbit
    LoopsBackToStation,  // the ship comes back to the station one period after a small push
    DriftsBehind,        // a push forward leaves the ship behind the station by 6 pi dv a period
};

struct ShippedExample {
    const char* name;
    const char* comment;
    ExampleRecord record;
    Promise promise;
    double target;  // the radius of ReachesTheHeight, in station radii; else 0
    double periods;  // how long the test runs it, in station periods
};

using ShippedSet = tessmoor::ShippedSetOf<ShippedExample>;

// The basic set, then the extended one.
std::span<const ShippedSet> ShippedSets();

}  // namespace maneuvers
