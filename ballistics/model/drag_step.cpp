/*
 * Advances a body by one time step under gravity and exponential-atmosphere drag.
 * MakeDragStepTerms precomputes the step terms and the drag ceiling once, and StepWithDrag then
 * applies them to a body.
 */
#include "ballistics/model/drag_step.h"

#include <cmath>

namespace ballistics {

DragStepTerms MakeDragStepTerms(double dt, double dragK, double atmosphereHeight) {
    DragStepTerms t;
    t.TimeStep = dt;
    t.HalfStep = dt / 2;
    t.HalfStepSquaredTerm = dt * dt / 2;
    t.DragK = dragK;
    t.AtmosphereHeight = atmosphereHeight;
    // For H = 0.02 the ceiling is 1.2: at ten scale heights the density factor is e^-10, and the
    // drag term is skipped above it.
    t.DragCeiling = 1 + 10 * atmosphereHeight;
    return t;
}

void StepWithDrag(BodyState& b, const DragStepTerms& t) {
    const double xm = b.X + b.Vx * t.HalfStep;
    const double ym = b.Y + b.Vy * t.HalfStep;
    const double rm = std::sqrt(xm * xm + ym * ym);
    const double c = -1 / (rm * rm * rm);
    double ax = c * xm;
    double ay = c * ym;
    // The 1e-4 floor keeps the exponent -(rm - 1)/H from blowing up as H approaches 0.
    if (rm < t.DragCeiling && t.AtmosphereHeight > 0.0001) {
        // Relative density exp(-(r - 1)/H) times k: the deceleration is k at the circular speed
        // on the surface.
        const double f = std::exp(-(rm - 1) / t.AtmosphereHeight) * t.DragK;
        // b.Speed is still the speed from the end of the previous step, so it must not be
        // refreshed before this line.
        ax = ax - f * b.Speed * b.Vx;
        ay = ay - f * b.Speed * b.Vy;
    }
    b.Vx = b.Vx + ax * t.TimeStep;
    b.Vy = b.Vy + ay * t.TimeStep;
    // Because Vx already includes ax dt, subtracting ax dt^2/2 gives x + v dt + a dt^2/2 in terms
    // of the old velocity.
    b.X = b.X + b.Vx * t.TimeStep - ax * t.HalfStepSquaredTerm;
    b.Y = b.Y + b.Vy * t.TimeStep - ay * t.HalfStepSquaredTerm;
    b.R = std::sqrt(b.X * b.X + b.Y * b.Y);
    b.Speed = std::sqrt(b.Vx * b.Vx + b.Vy * b.Vy);
}

}  // namespace ballistics
