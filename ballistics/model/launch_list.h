#pragma once
// The operations that replace, grow and shrink the launch list. Each of them leaves the bodies
// of a simultaneous run covering the whole list and the scale index pointing into the list.

#include "ballistics/model/ballistic_state.h"

#include <optional>
#include <string>
#include <vector>

namespace ballistics {

// The five launches of the default list: place 0, height 0, direction 45 degrees, drag 1,
// speeds 0.7, 0.85, 1.0, 1.15 and 1.25; atmosphere 0.02, time marks off, launch 1 current. The
// entered launch is left as the last of them.
void LoadDefaultLaunches(BallisticModel& model);

// Appends the entered launch (elements computed) as the last launch. Refused (false) when the
// list holds 20 launches already.
bool AddLaunchSlot(BallisticModel& model);

// Removes launch i (1-based). Refused (false) when only one launch is left or i is not in the
// list. The scale index follows the launch it named, or returns to 0 (all) when that launch
// is gone; launch 1 becomes current when the current launch was the last.
bool RemoveLaunch(BallisticModel& model, int i);

// Whether a launch's initial values lie in the ranges the input panel can hold: place and
// direction within -180..180 degrees, height 0..20, speed 0..2, drag 0..10.
bool LaunchValuesInRange(const LaunchRecord& launch);

// Replaces the list as a whole (an applied example): elements recomputed from each launch's
// initial values, launch 1 current, the scale fitted to all launches again. A list of no
// launches or more than 20, or with a launch out of range, is refused (false) and changes
// nothing.
bool ReplaceLaunches(BallisticModel& model, const std::vector<LaunchRecord>& launches);

// Sizes the bodies of a simultaneous run to the list, discarding their state.
void ResizeRunBodies(BallisticModel& model);

// 1 + 10 H: drag acts only below this distance.
void UpdateDragCeiling(BallisticModel& model);

// The launch the scale is fitted to, or 0 for all of them; an index past the list counts as 0.
int ScaleOrbitLaunch(const BallisticShared& shared);

// The message of a refused Add.
inline constexpr const char* kTooManyLaunchesText = "You cannot order more than 20 launches!";
inline constexpr const char* kTooManyLaunchesTitle = "Warning";

}  // namespace ballistics
