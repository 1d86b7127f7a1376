/*
 * Works out the osculating conic of a body in the centre's frame. It rejects the cases that are
 * not drawn, takes the elements from ConicElementsOf, samples the curve as it turns from the body,
 * and places the apses and the empty focus on the line of apses.
 */
#include "common/draw/conic.h"

#include <algorithm>
#include <cmath>

namespace tessmoor {

std::optional<OsculatingConic> ComputeOsculatingConic(const PhasePoint& planet, const ConicLimits& limits) {
    const double x = planet.x, y = planet.y, vx = planet.vx, vy = planet.vy;
    const double turn = x * vy - y * vx;
    const double sigma = turn > 0 ? 1.0 : (turn < 0 ? -1.0 : 0.0);
    const double r = std::sqrt(x * x + y * y);
    const double speed = std::sqrt(vx * vx + vy * vy);
    // The negated test also rejects a NaN distance.
    if (!(r > 0) || sigma == 0) return std::nullopt;
    if (r > limits.MaxDistance) return std::nullopt;
    if (speed == 0) return std::nullopt;
    // Clamped because rounding can push this cosine just past ±1.
    const double gamma = std::clamp(sigma * (x * vx + y * vy) / (r * speed), -1.0, 1.0);
    const ConicElements<double> el = ConicElementsOf(r, speed, gamma);
    // Written as !(G < 2) so that a NaN G is rejected too.
    if (!(el.G < 2) || el.SemiMajor > limits.MaxSemiMajor) return std::nullopt;
    if (!(el.Eccentricity <= limits.MaxEccentricity)) return std::nullopt;
    const double e = el.Eccentricity, nu0 = el.AnomalyOffset;
    const double phi = AngleFromY(x, y);

    OsculatingConic c;
    c.SemiMajor = el.SemiMajor;
    c.Eccentricity = e;
    for (int k = 0; k < OsculatingConic::kPointCount; ++k) {
        // At k = 500, theta is -2 pi sigma, so the curve closes on the body.
        const double theta = -k * sigma * 2 * kPi / 500;
        const double radius = el.SemiLatus / (1 + e * std::cos(theta + nu0));
        c.Points[static_cast<std::size_t>(k)] = {radius * std::sin(phi + theta), radius * std::cos(phi + theta)};
    }
    c.HasApses = e >= limits.ApsesFrom;
    const double sa = std::sin(nu0 - phi), ca = std::cos(nu0 - phi);
    const double apo = el.Apocentre, peri = el.Pericentre;
    c.Apocentre = {apo * sa, -apo * ca};
    c.Pericentre = {-peri * sa, peri * ca};
    // The empty focus lies at a distance 2Ae = apo - peri from the centre, on the apocentre side.
    c.EmptyFocus = {(apo - peri) * sa, -(apo - peri) * ca};
    return c;
}

}  // namespace tessmoor
