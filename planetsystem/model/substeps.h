#pragma once
// One timer tick of the planetary system: SubstepsPerTick substeps of a drift-kick-drift
// leapfrog in the centre-of-mass frame, with no softening, second order in TimeStep:
//   half-step positions   xh = x + v dt/2
//   accelerations         a_m = sum over u != m of m_u (xh_u - xh_m) / |xh_u - xh_m|^3
//   kick                  v' = v + a dt
//   drift                 x' = x + v' dt - a dt^2/2   (= xh + v' dt/2)
// The star is integrated like every other body. Each substep tests every pair on the
// half-step positions; the first pair (lowest l, then lowest h) closer than the sum of its
// radii, with a positive total mass, ends the call: body l takes the mass-weighted mean of the
// two start-of-substep states and CollisionState names the pair. The caller adds the masses and
// removes body h. A pair at zero distance contributes no force.

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// The caller keeps TimeStep and its halves up to date and both collision flags clear.
void AdvanceSubsteps(PlanetarySim& s);

}  // namespace planetsystem
