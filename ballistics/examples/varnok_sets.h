#pragma once
// varnok's shipped example sets: the basic set "varnok_r1.dat" and the extended set
// "varnok_r2.dat", which opens with the basic examples. Each example promises an outcome in its
// comment; the shipped-set tests apply every example through the window, fly its launches with Start
// and hold the example to it.

#include "ballistics/model/ballistic_example.h"
#include "common/core/shipped_set.h"

#include <span>

namespace ballistics {

// What the comment of an example promises, as the tests check it by flying the launches.
enum class Promise {
    FirstOrbitalSpeed,    // slower than circular lands, circular keeps its radius, faster climbs to ra
    SecondOrbitalSpeed,   // below the escape speed the body comes back after one period, above it escapes
    EnvelopeOfFamily,     // every trajectory stays inside the envelope ellipse and touches it
    AirShortensTheRange,  // the more drag, the shorter the range
    SuborbitalHop,        // lands with the speed it was launched with, after climbing to ra, with a
                          // time mark drawn at each whole low-orbit period of the flight
    VerticalClimb,        // climbs to 2a and falls back on the launch site
    DecayThroughTheAir,   // the air brings a circling body down in whole turns, each lower by more than
                          // the one before; without air it would keep circling
};

struct ShippedExample {
    const char* name;
    const char* comment;
    ExampleRecord record;
    Promise promise;
};

using ShippedSet = tessmoor::ShippedSetOf<ShippedExample>;

// The basic set, then the extended one.
std::span<const ShippedSet> ShippedSets();

}  // namespace ballistics
