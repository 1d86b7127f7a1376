#pragma once
// The drift-kick-drift leapfrog of the binary star and its massless planet: second order,
// symplectic and time-reversible for a fixed step. The stars are not integrated themselves:
// only r = StarSeparation with v = RelativeVelocity (G(M+m) = 1) and the planet's p, u.

#include "threebody/model/three_body_state.h"

namespace threebody {

// Advances StarSeparation, RelativeVelocity and TestBodyState by SubstepsPerTick substeps of
// TimeStep, in place, allocating nothing. Each substep:
//   r' = r + v*dt/2, p' = p + u*dt/2                  (half drift)
//   dL = p' - HeavyShare*r', dH = p' + LightShare*r'  (planet from the light and heavy star)
//   contact: |dL| < LightRadius sets HitFlags[hit::LightStar], else |dH| < HeavyRadius sets
//            HitFlags[hit::HeavyStar]; either ends the call with the state of the previous
//            substep kept
//   |dL| > 20 or |dH| > 20 sets HitFlags[hit::Escape]; the motion goes on
//   a = -r'/|r'|^3, A = -LightShare*dL/|dL|^3 - HeavyShare*dH/|dH|^3
//   v += a*dt, u += A*dt
//   r = r + v*dt - a*dt*dt/2, p = p + u*dt - A*dt*dt/2  (second half drift from the old point)
// The counters are not touched; the flags are only ever set here.
void AdvanceLeapfrog(ThreeBodyState& s);

}  // namespace threebody
