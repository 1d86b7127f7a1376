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

#include <algorithm>
#include <array>
#include <cmath>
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

// The conic's elements from the distance r, the speed V and gamma, worked in the precision
// `Real` of the figure that draws it (a float figure rounds at every step, as its pictures do).
// The body on a circle (gamma = 0 and V = 1/sqrt(r) exactly) gets e = 0. The caller judges
// which conics are drawn; an unbound one (G >= 2) has no meaningful elements.
template <class Real>
struct ConicElements {
    Real G = 0;              // V^2 r
    Real SemiMajor = 0;      // A = r/(2 - G)
    Real Eccentricity = 0;   // e
    Real Apocentre = 0;      // A (1 + e)
    Real Pericentre = 0;     // A (1 - e)
    Real SemiLatus = 0;      // (1 + e) A (1 - e)
    Real AnomalyOffset = 0;  // nu0: the distance at angle theta from the body is SemiLatus/(1 + e cos(theta + nu0))
};

// The body's angle from +y towards +x.
template <class Real>
Real AngleFromY(Real x, Real y) {
    const Real pi = static_cast<Real>(kPi);
    if (y > 0) return std::atan(x / y);
    if (y < 0) return std::atan(x / y) + pi;
    return x > 0 ? pi / 2 : -pi / 2;
}

template <class Real>
ConicElements<Real> ConicElementsOf(Real r, Real speed, Real gamma) {
    const Real pi = static_cast<Real>(kPi);
    ConicElements<Real> c;
    c.G = speed * speed * r;
    c.SemiMajor = r / (2 - c.G);
    const Real l = c.G - 1;
    Real e = std::sqrt(l * l + (1 - l * l) * gamma * gamma);
    if (gamma == 0 && speed == Real(1) / std::sqrt(r)) e = 0;
    c.Eccentricity = e;
    c.Apocentre = c.SemiMajor * (1 + e);
    c.Pericentre = c.SemiMajor * (1 - e);
    c.SemiLatus = (1 + e) * c.Pericentre;
    // nu0 = atn(-o gamma/h), plus pi when h < 0, with o = sqrt(1 - gamma^2) and h = o^2 - 1/G. At
    // h = 0 (the body at an end of the latus rectum) the quotient has no value; its limit is
    // pi/2 with the sign of -o gamma.
    const Real o = std::sqrt(std::max(Real(0), 1 - gamma * gamma));
    const Real h = o * o - 1 / c.G;
    if (gamma == 0 || o >= 1) {
        c.AnomalyOffset = h < 0 ? pi : 0;
    } else if (h == 0) {
        c.AnomalyOffset = -o * gamma > 0 ? pi / 2 : -pi / 2;
    } else {
        const Real nu0 = std::atan(-o * gamma / h);
        c.AnomalyOffset = h < 0 ? nu0 + pi : nu0;
    }
    return c;
}

// The conic, or no value when nothing is drawn: the body at the centre itself, radial motion,
// no motion, an unbound orbit (g >= 2), or a distance, semi-major axis or eccentricity that
// exceeds its limit.
std::optional<OsculatingConic> ComputeOsculatingConic(const PhasePoint& body, const ConicLimits& limits);

}  // namespace tessmoor
