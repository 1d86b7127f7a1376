#pragma once
// Flights for the tests: the default parameters with a list of one's own, restarted and running.

#include <vector>

#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers::testing {

inline ManeuverShared Flight(std::vector<ManeuverEntry> list, double initialHeight = 1.0, double maxHeight = 1.094) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.InitialHeight = initialHeight;
    s.MaxHeight = std::max(maxHeight, initialHeight);
    s.ManeuverList = std::move(list);
    UpdateDerivedInputs(s);
    s.EscapeRadius = ComputeEscapeRadius(s);
    RestartSimulation(s);
    s.RunningFlag = tessmoor::kTrue;
    return s;
}

// The same flight with an atmosphere of scale height `height` and drag coefficient `k`.
inline ManeuverShared FlightWithAir(std::vector<ManeuverEntry> list, double initialHeight, double height, double k) {
    ManeuverShared s = Flight(std::move(list), initialHeight);
    s.AtmosphereHeight = height;
    s.DragCoefficient = k;
    UpdateDerivedInputs(s);
    return s;
}

}  // namespace maneuvers::testing
