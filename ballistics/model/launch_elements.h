#pragma once
// The elements of a launch's drag-free Kepler orbit and the launch's row in the list.
//
// From the start radius r0 = 1 + h, the speed v in local circular speeds and the direction
// alpha from the vertical: a = r0 / (2 - v^2), e = sqrt((v^2 - 1)^2 sin^2 alpha + cos^2 alpha),
// rp = (1 - e) a, ra = (1 + e) a, T = a^1.5. From v = 1.36 on the launch counts as escaping
// (a = rp = ra = 64, T = 4); a vertical launch or one at rest falls along a line (e = 1).

#include "ballistics/model/ballistic_state.h"

#include <string>

namespace ballistics {

// An entered launch with its five initial values (elements not yet computed).
EnteredLaunchRecord EnteredLaunchOf(double placeDegrees, double height, double speed, double directionDegrees,
                                    double dragCoefficient);

// Fills the element fields of `entered` (radians, a, e, rp, ra, T, omega) from its place,
// height, speed and direction.
void ComputeEnteredElements(EnteredLaunchRecord& entered);

// The launch record of an entered launch whose elements are computed.
LaunchRecord LaunchFromEntered(const EnteredLaunchRecord& entered);

// Computes the elements of the entered launch and stores it as launch i (1-based) of the list,
// which must already hold index i.
void ComputeLaunchElements(BallisticShared& shared, int i);

// The launch's row of the list: place, height, speed, direction and drag joined by five blanks,
// in natural units ("000.0     0.000     1.000     045.0     1.00") or with the height in km
// and the speed in km/s.
std::string LaunchListRow(const LaunchRecord& launch, bool naturalUnits, bool decimalComma);

// The header above the rows, the same in both unit modes.
inline constexpr const char* kLaunchListHeader = " Место  Высота  Скор.  Направ. Сопрот.";

}  // namespace ballistics
