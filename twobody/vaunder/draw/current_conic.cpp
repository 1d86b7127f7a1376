/*
 * Derives, from the satellite's state alone, the Kepler conic it would follow now and a one-period
 * integration of its osculating orbit. Both start from the vis-viva semi-major axis a = r/(2 - v²
 * r), with unit force constant.
 */
#include "twobody/vaunder/draw/current_conic.h"

#include "common/draw/conic.h"

#include <cmath>

namespace vaunder {

tessmoor::Vec2 CurrentConic::pointAt(double t) const {
    const double rho = SemiLatus / (1 + Eccentricity * std::cos(t + Anomaly));
    // x takes the sine and y the cosine because angles run from +y towards +x: phi = 0, t = 0
    // gives (0, rho).
    return {rho * std::sin(Angle + t), rho * std::cos(Angle + t)};
}

tessmoor::Vec2 CurrentConic::emptyFocus() const {
    const double towards = Angle + tessmoor::kPi - Anomaly;
    // For an ellipse g - d = a(1 + e) - a(1 - e) = 2ae, the gap between its two foci.
    const double distance = Apocentre - Pericentre;
    return {distance * std::sin(towards), distance * std::cos(towards)};
}

std::optional<CurrentConic> ConicThrough(const tessmoor::KeplerBody& body, double maxSemiMajor) {
    const double r = std::hypot(body.x, body.y);
    const double v = std::hypot(body.vx, body.vy);
    if (!(r > 0) || !(v > 0)) return std::nullopt;
    // Example: r = 1, v = 1 gives a = 1; v² r = 2 makes a infinite and v² r > 2 makes it negative,
    // so both fail the range test that follows.
    const double a = r / (2 - v * v * r);
    if (!(a >= 0.01) || !(a <= maxSemiMajor)) return std::nullopt;
    // f = -(x vx + y vy)/(r v): the cosine between the velocity and the inward radius, signed for
    // the clockwise motion of the satellite.
    const double f = -(body.x * body.vx + body.y * body.vy) / (r * v);
    const auto elements = tessmoor::ConicElementsOf<double>(r, v, f);
    CurrentConic c;
    c.Angle = tessmoor::AngleFromY(body.x, body.y);
    c.SemiMajor = elements.SemiMajor;
    c.Eccentricity = elements.Eccentricity;
    c.SemiLatus = elements.SemiLatus;
    c.Anomaly = elements.AnomalyOffset;
    c.Apocentre = elements.Apocentre;
    c.Pericentre = elements.Pericentre;
    return c;
}

std::optional<OsculatingPeriod> OsculatingPeriodOf(const tessmoor::KeplerBody& body, double maxDistance,
                                                   int substeps) {
    const double r = std::hypot(body.x, body.y);
    const double v2 = body.vx * body.vx + body.vy * body.vy;
    const double a = r / (2 - v2 * r);
    if (!(a >= 0.01) || !(a <= 1.5 * maxDistance)) return std::nullopt;
    OsculatingPeriod period;
    // With a = 1, 1000 calls and 6 substeps the step is 2π/6000 ≈ 0.00105; past maxDistance, three
    // times the calls keep each step short.
    period.calls = a > maxDistance ? 3000 : 1000;
    period.substeps = substeps;
    period.step =
        tessmoor::KeplerStepConstants::forStep(2 * tessmoor::kPi * std::pow(a, 1.5) / period.calls / substeps);
    period.start = body;
    period.start.k = -1 / (r * r * r);
    return period;
}

}  // namespace vaunder
