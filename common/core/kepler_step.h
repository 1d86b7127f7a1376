#pragma once
// The package's orbit step: one body about a fixed central mass with gravitational parameter 1,
//
//     x'' = -x / |x|^3,   x = (x, y)   [distance unit 1, time unit 1/(2 pi) of the unit circle's period]
//
// advanced by the classical fourth-order Runge-Kutta scheme for a second-order equation
// (Runge-Kutta-Nystrom form), error per period O(h^4). A step evaluates the force three times
// instead of four: the factor k = -1/r^3 of the last stage point of one step is kept and serves
// as the first stage factor of the next, applied to the new position:
//
//     a1 = k * X
//     P2 = X + (h/2) V                        a2 = k(P2) * P2
//     P3 = P2 + (h^2/4) a1                    a3 = k(P3) * P3
//     P4 = X + h V + (h^2/2) a2               a4 = k(P4) * P4, whose r and k stay in the body
//     X += h V + (h^2/6) (a1 + a2 + a3)
//     V += (h/6) (a1 + 2 a2 + 2 a3 + a4)
//
// Programs whose force differs only by a perturbing term give their own force factor; the
// bookkeeping around a step (time, phases, area sums, data rows) is the caller's.

#include "common/core/model_basics.h"

#include <cmath>

namespace tessmoor {

// The constants of a step size, computed once per reset in exactly these forms, so that every
// program repeats the same numbers.
struct KeplerStepConstants {
    double h = 0;
    double halfH = 0;         // h/2
    double hSquaredQuarter = 0;  // (h/2)(h/2)
    double hSquaredHalf = 0;  // h (h/2)
    double hSquaredSixth = 0; // h (h/2) / 3
    double hSixth = 0;        // (h/2) / 3

    static KeplerStepConstants forStep(double h);
    // h = 2 pi / N for N steps per unit of displayed time (one period of the unit circle).
    static KeplerStepConstants forStepsPerUnit(int stepsPerUnit);
};

// The state of one body. r and k belong to the last stage point evaluated (the fourth stage
// point of the last step, not the new position); dx, dy is the last step's displacement.
struct KeplerBody {
    double x = 0, y = 0, vx = 0, vy = 0;
    double r = 1, k = -1;
    double dx = 0, dy = 0;

    friend bool operator==(const KeplerBody&, const KeplerBody&) = default;

    // Puts the body at a start state, with k = -1/r0^3 and r = r0 for its distance r0 (> 0).
    void start(double x0, double y0, double vx0, double vy0);
};

// The Newtonian factor k(P) = -1/r^3 at a point at distance r.
struct NewtonForceFactor {
    double operator()(double /*px*/, double /*py*/, double r) const { return -1.0 / (r * r * r); }
};

// One step with the force factor `factorAt(px, py, r)`, which returns k so that the
// acceleration at P is k * P. Evaluations are made in the order P2, P3, P4.
template <class ForceFactor>
inline void KeplerStepWith(KeplerBody& b, const KeplerStepConstants& c, ForceFactor&& factorAt) {
    auto evaluate = [&](double px, double py, double& ax, double& ay) {
        b.r = std::sqrt(px * px + py * py);
        b.k = factorAt(px, py, b.r);
        ax = b.k * px;
        ay = b.k * py;
    };
    const double a1x = b.k * b.x;
    const double a1y = b.k * b.y;

    const double p2x = b.x + c.halfH * b.vx;
    const double p2y = b.y + c.halfH * b.vy;
    double a2x, a2y;
    evaluate(p2x, p2y, a2x, a2y);

    double a3x, a3y;
    evaluate(p2x + c.hSquaredQuarter * a1x, p2y + c.hSquaredQuarter * a1y, a3x, a3y);

    double a4x, a4y;
    evaluate(b.x + c.h * b.vx + c.hSquaredHalf * a2x, b.y + c.h * b.vy + c.hSquaredHalf * a2y, a4x, a4y);

    b.dx = c.h * b.vx + c.hSquaredSixth * (a1x + a2x + a3x);
    b.dy = c.h * b.vy + c.hSquaredSixth * (a1y + a2y + a3y);
    b.x += b.dx;
    b.y += b.dy;
    b.vx += c.hSixth * (a1x + 2 * a2x + 2 * a3x + a4x);
    b.vy += c.hSixth * (a1y + 2 * a2y + 2 * a3y + a4y);
}

// One step about the unit central mass.
inline void KeplerStep(KeplerBody& b, const KeplerStepConstants& c) { KeplerStepWith(b, c, NewtonForceFactor{}); }

}  // namespace tessmoor
