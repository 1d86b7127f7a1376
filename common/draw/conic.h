#pragma once
// A body's osculating conic about an attracting centre, in that centre's frame with unit
// attraction: the Kepler orbit through the position (x, y) with the velocity (vx, vy) already
// divided by the square root of the attracting mass (in the program's units).
//
// Angles run from +y towards +x. With r = |(x, y)|, V = |(vx, vy)|, g = V^2 r, the semi-major
// axis is A = r/(2 - g), l = g - 1, gamma = sigma (x vx + y vy)/(r V) with
// sigma = sign(x vy - y vx), and the eccentricity e = sqrt(l^2 + (1 - l^2) gamma^2). The curve
// is traced once round from the body in its direction of motion: the k-th of 501 points lies at
// the angle phi + theta_k (phi the body's own angle, theta_k = -k sigma 2 pi/500) and distance
// A (1 - e^2)/(1 + e cos(theta_k + nu0)).

#include <array>
#include <limits>
#include <optional>

#include "common/core/model_basics.h"

namespace tessmoor {

// When the osculating conic is drawn, and from which eccentricity its line of apses and empty
// focus are added. "Exceeds" is strict: a value equal to a limit is still drawn.
struct ConicLimits {
    double MaxDistance = std::numeric_limits<double>::infinity();
    double MaxSemiMajor = 10;
    double MaxEccentricity = 0.9;
    double ApsesFrom = 0.01;
};

struct OsculatingConic {
    static constexpr int kPointCount = 501;
    std::array<Vec2, kPointCount> Points;  // Points[0] is the body's own position
    double SemiMajor = 0;                  // A
    double Eccentricity = 0;               // e
    bool HasApses = false;                 // e reaches the limits' ApsesFrom
    Vec2 Apocentre, Pericentre;            // ends of the line of apses
    Vec2 EmptyFocus;
};

// The conic, or no value when nothing is drawn: the body at the centre itself, radial motion,
// no motion, an unbound orbit (g >= 2), or a distance, semi-major axis or eccentricity that
// exceeds its limit.
std::optional<OsculatingConic> ComputeOsculatingConic(const PhasePoint& body, const ConicLimits& limits);

}  // namespace tessmoor
