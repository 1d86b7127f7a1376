#pragma once
// One step of a launched body under the planet's gravity and, inside the atmosphere, quadratic
// air drag that falls off exponentially with height.
//
// A one-stage midpoint scheme: the acceleration is taken once, at the midpoint
// m = x + v dt/2, as a = -m/|m|^3 - k exp(-(|m| - 1)/H) s v, where v is the velocity at the
// start of the step and s the speed at the end of the previous step. Then v' = v + a dt and
// x' = x + v' dt - a dt^2/2. Drag acts only below the ceiling 1 + 10 H and only when H > 1e-4.

#include "ballistics/model/ballistic_state.h"

namespace ballistics {

struct DragStepTerms {
    double TimeStep = 0;             // dt
    double HalfStep = 0;             // dt / 2
    double HalfStepSquaredTerm = 0;  // dt^2 / 2
    double DragK = 0;
    double AtmosphereHeight = 0;
    double DragCeiling = 1;
};

DragStepTerms MakeDragStepTerms(double dt, double dragK, double atmosphereHeight);

// Advances the body by one step. Its R on entry is not read.
void StepWithDrag(BodyState& body, const DragStepTerms& terms);

}  // namespace ballistics
