#include "common/draw/conic.h"

#include <algorithm>
#include <cmath>

namespace tessmoor {

namespace {

// The planet's angle from +y towards +x.
double AngleFromY(double x, double y) {
    if (y > 0) return std::atan(x / y);
    if (y < 0) return std::atan(x / y) + kPi;
    return x > 0 ? kPi / 2 : -kPi / 2;
}

// The true anomaly offset nu0 = atn(-o gamma/h), plus pi when h < 0. At h = 0 (the planet at
// an end of the latus rectum) the quotient has no value; its limit is pi/2 with the sign of
// -o gamma.
double AnomalyOffset(double o, double gamma, double h) {
    if (gamma == 0 || o >= 1) return h < 0 ? kPi : 0.0;
    if (h == 0) return -o * gamma > 0 ? kPi / 2 : -kPi / 2;
    const double nu0 = std::atan(-o * gamma / h);
    return h < 0 ? nu0 + kPi : nu0;
}

}  // namespace

std::optional<OsculatingConic> ComputeOsculatingConic(const PhasePoint& planet, const ConicLimits& limits) {
    const double x = planet.x, y = planet.y, vx = planet.vx, vy = planet.vy;
    const double turn = x * vy - y * vx;
    const double sigma = turn > 0 ? 1.0 : (turn < 0 ? -1.0 : 0.0);
    const double r = std::sqrt(x * x + y * y);
    const double speed = std::sqrt(vx * vx + vy * vy);
    const double g = speed * speed * r;
    if (!(r > 0) || sigma == 0) return std::nullopt;
    if (r > limits.MaxDistance) return std::nullopt;
    if (speed == 0 || !(g < 2)) return std::nullopt;
    const double semiMajor = r / (2 - g);
    if (semiMajor > limits.MaxSemiMajor) return std::nullopt;
    const double l = g - 1;
    const double gamma = std::clamp(sigma * (x * vx + y * vy) / (r * speed), -1.0, 1.0);
    double e = std::sqrt(l * l + (1 - l * l) * gamma * gamma);
    if (!(e <= limits.MaxEccentricity)) return std::nullopt;
    if (gamma == 0 && speed == 1 / std::sqrt(r)) e = 0;

    const double o = std::sqrt(1 - gamma * gamma);
    const double apo = semiMajor * (1 + e), peri = semiMajor * (1 - e);
    const double nu0 = AnomalyOffset(o, gamma, o * o - 1 / g);
    const double phi = AngleFromY(x, y);

    OsculatingConic c;
    c.SemiMajor = semiMajor;
    c.Eccentricity = e;
    for (int k = 0; k < OsculatingConic::kPointCount; ++k) {
        const double theta = -k * sigma * 2 * kPi / 500;
        const double radius = (1 + e) * peri / (1 + e * std::cos(theta + nu0));
        c.Points[static_cast<std::size_t>(k)] = {radius * std::sin(phi + theta), radius * std::cos(phi + theta)};
    }
    c.HasApses = e >= limits.ApsesFrom;
    const double sa = std::sin(nu0 - phi), ca = std::cos(nu0 - phi);
    c.Apocentre = {apo * sa, -apo * ca};
    c.Pericentre = {-peri * sa, peri * ca};
    c.EmptyFocus = {(apo - peri) * sa, -(apo - peri) * ca};
    return c;
}

}  // namespace tessmoor
