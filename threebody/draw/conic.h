#pragma once
// The planet's osculating conic about a star, in that star's frame with unit attraction: the
// Kepler orbit through the planet's position (x, y) with its velocity (vx, vy) already divided
// by the square root of the star's mass share.
//
// Angles run from +y towards +x, as everywhere in the model. With r = |(x, y)|, V = |(vx, vy)|,
// g = V^2 r, the semi-major axis is A = r/(2 - g), l = g - 1, gamma = sigma (x vx + y vy)/(r V)
// with sigma = sign(x vy - y vx), and the eccentricity e = sqrt(l^2 + (1 - l^2) gamma^2). The
// curve is traced once round from the planet in its direction of motion: the k-th of 501 points
// lies at the angle phi + theta_k (phi the planet's own angle, theta_k = -k sigma 2 pi/500) and
// distance A (1 - e^2)/(1 + e cos(theta_k + nu0)).

#include <array>
#include <optional>

#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

struct OsculatingConic {
    static constexpr int kPointCount = 501;
    std::array<Vec2, kPointCount> Points;  // Points[0] is the planet's own position
    double SemiMajor = 0;                  // A
    double Eccentricity = 0;               // e
    bool HasApses = false;                 // e reaches the limits' ApsesFrom
    Vec2 Apocentre, Pericentre;            // ends of the line of apses
    Vec2 EmptyFocus;
};

// The conic, or no value when nothing is drawn: the planet at the star itself, radial motion,
// no motion, an unbound orbit (g >= 2), or a distance, semi-major axis or eccentricity that
// exceeds its limit.
std::optional<OsculatingConic> ComputeOsculatingConic(const PhasePoint& planet, const ConicLimits& limits);

// Distance of the stars' relative orbit at the angle theta from the start (an apse at distance
// 1): rho = a (1 + e)(1 - e)/(1 + e cos theta) with e = StarSpeed^2 - 1 and a = BinarySemiMajor.
double BinaryOrbitRadius(const ThreeBodyState& s, double theta);

}  // namespace threebody
