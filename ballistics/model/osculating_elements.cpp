/*
 * Derives the osculating conic of a body state under gravity with mu = 1, in the angles the
 * drawings trace, with guards for the circular and degenerate cases.
 */
#include "ballistics/model/osculating_elements.h"

#include <cmath>

namespace ballistics {

double SenseOfFlight(double directionDegrees) {
    return directionDegrees > 0 ? 1.0 : (directionDegrees < 0 ? -1.0 : 0.0);
}

tessmoor::Vec2 PointAtAngle(double rho, double angle) { return {rho * std::sin(angle), rho * std::cos(angle)}; }

OsculatingElements OsculatingElementsOf(double x, double y, double vx, double vy, double sense) {
    constexpr double pi = tessmoor::kPi;
    OsculatingElements o;
    if (y > 0) {
        o.theta = std::atan(x / y);
    } else if (y < 0) {
        o.theta = std::atan(x / y) + pi;
    } else {
        // On the horizontal axis, (1, 0) gives pi/2 and (-1, 0) gives -pi/2.
        o.theta = x < 0 ? -pi / 2 : pi / 2;
    }
    const double r = std::sqrt(x * x + y * y);
    const double v = std::sqrt(vx * vx + vy * vy);
    o.r = r;
    o.v = v;
    // This is vis-viva with mu = 1: r = 1 and v = 1 give a = 1.
    o.a = r / (2 - r * v * v);
    const double w = r * v * v - 1;
    const double q = -sense * (x * vx + y * vy) / (r * v);
    double e = std::sqrt(w * w + (1 - w * w) * q * q);
    if (q == 0 && 1 / std::sqrt(r) == v) e = 0;
    // A state with v = 0 makes q NaN; e is then taken as 0.
    if (!std::isfinite(e)) e = 0;
    o.e = e;
    o.perigee = (1 - e) * o.a;
    o.apogee = (1 + e) * o.a;
    o.p = (1 + e) * o.perigee;
    const double s = std::sqrt(1 - q * q);
    const double den = s * s - 1 / (v * v * r);
    // When q = 0 or sigma >= 1 the atan is skipped and nu stays 0.
    if (!(q == 0 || s >= 1)) o.nu = std::atan(-s * q / den);
    if (!(den >= 0)) o.nu += pi;  // also when the test cannot be evaluated
    return o;
}

}  // namespace ballistics
