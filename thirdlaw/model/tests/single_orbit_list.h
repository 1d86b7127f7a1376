#pragma once
// A list of one orbit, for the tests of the runs and of the pictures.

#include "thirdlaw/model/orbit_set.h"

namespace thirdlaw::test_support {

inline OrbitList Single(const SetOrbit& o) {
    OrbitList list;
    list.Orbits.push_back(o);
    return list;
}

}  // namespace thirdlaw::test_support
