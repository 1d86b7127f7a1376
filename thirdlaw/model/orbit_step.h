#pragma once
// One step of a body about the sun (x'' = -x/|x|^3): the classical fourth-order Runge-Kutta
// step for a second-order equation, three force evaluations a step. The factor k = -1/r^3
// found at the last stage point is kept and is the next step's first-stage factor:
//   a1 = k pos
//   P2 = pos + (h/2) v                      -> a2
//   P3 = P2 + (h^2/4) a1                    -> a3
//   P4 = pos + h v + (h^2/2) a2             -> a4 (its r and k are kept)
//   pos += h v + (h^2/6)(a1 + a2 + a3)
//   v   += (h/6)(a1 + 2 a2 + 2 a3 + a4)

#include <cmath>

namespace thirdlaw {

// h = 2 pi/N and the forms the step uses, computed once for each N.
struct StepConstants {
    double H = 0, HalfH = 0, QuarterH2 = 0, HalfH2 = 0, SixthH2 = 0, SixthH = 0;
};
StepConstants StepConstantsFor(int stepsPerUnit);

struct OrbitBody {
    double X = 0, Y = 0, Vx = 0, Vy = 0;
    double R = 1;   // distance of the last stage point evaluated
    double K = -1;  // -1/R^3 there
};

inline void OrbitStep(OrbitBody& b, const StepConstants& c) {
    const double a1x = b.K * b.X, a1y = b.K * b.Y;
    const double p2x = b.X + c.HalfH * b.Vx, p2y = b.Y + c.HalfH * b.Vy;
    double r = std::sqrt(p2x * p2x + p2y * p2y);
    double k = -1.0 / (r * r * r);
    const double a2x = k * p2x, a2y = k * p2y;
    const double p3x = p2x + c.QuarterH2 * a1x, p3y = p2y + c.QuarterH2 * a1y;
    r = std::sqrt(p3x * p3x + p3y * p3y);
    k = -1.0 / (r * r * r);
    const double a3x = k * p3x, a3y = k * p3y;
    const double p4x = b.X + c.H * b.Vx + c.HalfH2 * a2x, p4y = b.Y + c.H * b.Vy + c.HalfH2 * a2y;
    r = std::sqrt(p4x * p4x + p4y * p4y);
    k = -1.0 / (r * r * r);
    const double a4x = k * p4x, a4y = k * p4y;
    b.X += c.H * b.Vx + c.SixthH2 * (a1x + a2x + a3x);
    b.Y += c.H * b.Vy + c.SixthH2 * (a1y + a2y + a3y);
    b.Vx += c.SixthH * (a1x + 2.0 * a2x + 2.0 * a3x + a4x);
    b.Vy += c.SixthH * (a1y + 2.0 * a2y + 2.0 * a3y + a4y);
    b.R = r;
    b.K = k;
}

}  // namespace thirdlaw
