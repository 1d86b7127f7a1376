#pragma once
// The binary's elements, the time step and the return of a run to t = 0.

#include "threebody/model/three_body_state.h"

namespace threebody {

// True when the eight inputs can start a run: all finite, MassRatio >= 0, both radii > 0 and
// StarSpeed^2 < 2 (a bound binary; at sqrt(2) and beyond it would never return).
bool InputsAreUsable(const ThreeBodyState& s);

// HeavyShare = 1/(1+MassRatio), LightShare = MassRatio/(1+MassRatio), MassScale =
// MassRatio^0.4. A MassRatio that is negative or not finite changes nothing and gives false.
bool ComputeMassShares(ThreeBodyState& s);

// BinarySemiMajor a = 1/(2 - StarSpeed^2), BinarySemiMinor b = |StarSpeed|*sqrt(a),
// BinaryPeriod T = 2*pi*sqrt(a^3). The start is an apse; the other apse is at 2a - 1.
// A StarSpeed of sqrt(2) or more (no bound orbit: a infinite or negative) or not finite changes
// nothing and gives false.
bool ComputeBinaryElements(ThreeBodyState& s);

// TimeStep dt = BinaryPeriod / TicksPerMark / MarksPerPeriod / SubstepsPerTick (divided in this
// order), HalfStep = dt/2, HalfStepSquared = dt*(dt/2). A step count below 1 is first raised to
// 1, so the step is always defined.
void ComputeTimeStep(ThreeBodyState& s);

// Back to t = 0: TimeDirection +1, hit flags, SavedMoment and counters cleared, the time step,
// r = (0, 1), v = (StarSpeed, 0), the planet at TestBodyStart, and PlanetFromLight and
// PlanetFromHeavy from them.
void ResetSimulationState(ThreeBodyState& s);

// The bodies alone back at t = 0: the binary at its start apse, the planet at TestBodyStart, and
// the planet's positions relative to the two stars. Counters and time step are left alone.
void ResetBodies(ThreeBodyState& s);

}  // namespace threebody
