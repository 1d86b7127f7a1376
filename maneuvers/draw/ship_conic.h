#pragma once
// The osculating orbit of the ship: the conic it would follow from its present position and
// velocity with no further impulse and no drag (Earth's attraction 1). With r = |x|, v = |v|,
// k = v^2 r, a = r/(2 - k), u = -(x.v)/(r v):
//   e = sqrt((k - 1)^2 + (1 - (k - 1)^2) u^2),  q = a (1 - e),  p = (1 + e) q,
//   f = sin^2(alpha) - 1/k with sin(alpha) = sqrt(1 - u^2),  nu = atan(-sin(alpha) u / f) (+ pi when f < 0),
//   rho(theta) = p / (1 + e cos(theta + nu)) at the angle theta + phi_s from +y towards +x.
// Drawn only for a bound orbit no larger than a = 100 on which the ship moves at all
// (v >= 0.0001); the screen draws it only while the ship is not slower than the local circular
// speed (r <= a), the printed figure whatever the ship's place on it.

#include <optional>
#include <vector>

#include "common/core/model_basics.h"

namespace maneuvers {

struct ShipConic {
    static constexpr int kChords = 1000;
    std::vector<tessmoor::Vec2> Points;  // kChords + 1, the first at the ship
    double SemiMajor = 0, Eccentricity = 0;
    bool HasApses = false;  // e > 0.005
    tessmoor::Vec2 Apocentre, Pericentre, EmptyFocus;
};

enum class ConicRule { notBelowCircularSpeed, anyBoundOrbit };

std::optional<ShipConic> OsculatingOrbit(double x, double y, double vx, double vy,
                                         ConicRule rule = ConicRule::notBelowCircularSpeed);

}  // namespace maneuvers
