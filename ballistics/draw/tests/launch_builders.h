#pragma once
// A launch of the list from its initial values, with the elements of its drag-free orbit.

#include "ballistics/model/launch_elements.h"

namespace ballistics {

inline LaunchRecord launchOf(double place, double height, double speed, double direction, double drag = 0) {
    EnteredLaunchRecord e = EnteredLaunchOf(place, height, speed, direction, drag);
    ComputeEnteredElements(e);
    return LaunchFromEntered(e);
}

}  // namespace ballistics
