#pragma once
// The osculating conic of a body state under the planet's gravity alone (mu = 1), in the form
// the drawings trace it: R(phi) = p / (1 + e cos(phi + nu)) at the polar angle theta + phi, with
// phi counted from the body in the sense of flight s (+1 or -1).
//
//   r = |x|, v = |v|, a = r / (2 - r v^2), u = r v^2 - 1,
//   q = -s (x . v) / (r v)          (the cosine between the velocity and the radius, signed),
//   e = sqrt(u^2 + q^2 (1 - u^2)), 0 on the circular orbit (q = 0 and v = 1 / sqrt(r)),
//   p = (1 + e)(1 - e) a, nu = atan(-sigma q / (sigma^2 - 1 / (v^2 r))) with sigma = sqrt(1 - q^2),
//   plus pi when the denominator is negative;
//   theta: the polar angle of (x, y) clockwise from the upward axis.

#include "common/core/model_basics.h"

namespace ballistics {

struct OsculatingElements {
    double r = 0, v = 0;
    double a = 0, e = 0, p = 0;
    double perigee = 0, apogee = 0;
    double nu = 0;     // the angle from the perigee to the body, against the sense of flight
    double theta = 0;  // the body's polar angle, clockwise from the upward axis
};

// The sense in which a launch's conic is traced: the sign of its direction in degrees, +1 or -1,
// and 0 for a launch along the vertical (0 degrees). A vertical launch is stored as a radial
// fall line (eccentricity 1) or as escaping, so no conic is ever traced with sense 0.
double SenseOfFlight(double directionDegrees);

// `sense` is SenseOfFlight of the launch's direction.
OsculatingElements OsculatingElementsOf(double x, double y, double vx, double vy, double sense);

// The point at distance rho in the direction `angle`, clockwise from the upward axis.
tessmoor::Vec2 PointAtAngle(double rho, double angle);

}  // namespace ballistics
