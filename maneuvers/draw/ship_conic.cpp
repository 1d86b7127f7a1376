/*
 * Computes the header's conic. It returns nothing for a ship at the centre, one nearly stopped,
 * one at or beyond escape speed, a conic with a above 100, or, under the default rule, a ship
 * slower than circular speed. Otherwise it samples kChords + 1 points round the orbit and adds the
 * apses and the empty focus.
 */
#include "maneuvers/draw/ship_conic.h"

#include <cmath>

#include "common/draw/conic.h"

namespace maneuvers {

std::optional<ShipConic> OsculatingOrbit(double x, double y, double vx, double vy, ConicRule rule) {
    const double r = std::hypot(x, y);
    const double v = std::hypot(vx, vy);
    // With attraction 1, sqrt(2/r) is the escape speed, so k < 2 and a is positive. The negated
    // tests also reject NaN.
    if (!(r > 0) || !(v >= 0.0001) || !(v < std::sqrt(2 / r))) return std::nullopt;
    const double k = v * v * r;
    const double a = r / (2 - k);
    if (!(a <= 100)) return std::nullopt;
    if (rule == ConicRule::notBelowCircularSpeed && !(r <= a)) return std::nullopt;
    const double u = -(x * vx + y * vy) / (r * v);
    double e = std::sqrt((k - 1) * (k - 1) + (1 - (k - 1) * (k - 1)) * u * u);
    // At exactly circular speed with no radial part, e is set to exactly 0 rather than what the
    // formula rounds to.
    if (u == 0 && v == 1 / std::sqrt(r)) e = 0;
    const double sinAlpha = std::sqrt(std::max(0.0, 1 - u * u));
    const double q = a * (1 - e);
    const double p = (1 + e) * q;
    const double f = sinAlpha * sinAlpha - 1 / k;
    double nu = u != 0 && sinAlpha < 1 ? std::atan(-sinAlpha * u / f) : 0;
    // atan covers only -pi/2..pi/2; adding pi when f < 0 takes the other half.
    if (f < 0) nu += tessmoor::kPi;
    const double phi = tessmoor::AngleFromY(x, y);

    ShipConic c;
    c.SemiMajor = a;
    c.Eccentricity = e;
    c.Points.reserve(ShipConic::kChords + 1);
    for (int i = 0; i <= ShipConic::kChords; ++i) {
        const double theta = i * 2 * tessmoor::kPi / ShipConic::kChords;
        const double rho = p / (1 + e * std::cos(theta + nu));
        c.Points.push_back({rho * std::sin(theta + phi), rho * std::cos(theta + phi)});
    }
    c.HasApses = e > 0.005;
    const tessmoor::Vec2 axis{std::sin(phi - nu), std::cos(phi - nu)};
    c.Apocentre = {-a * (1 + e) * axis.x, -a * (1 + e) * axis.y};
    c.Pericentre = {q * axis.x, q * axis.y};
    c.EmptyFocus = {-2 * a * e * axis.x, -2 * a * e * axis.y};
    return c;
}

}  // namespace maneuvers
