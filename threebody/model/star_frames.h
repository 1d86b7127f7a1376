#pragma once
// The planet seen from each star. Only the model computes it; the figures read the stored values.

#include "threebody/model/three_body_state.h"

namespace threebody {

// The planet relative to the stars from the integrated state: q_h = p + LightShare r,
// w_h = u + LightShare v, q_l = q_h - r, stored in PlanetFromHeavy and PlanetFromLight.
void UpdatePlanetFromStars(ThreeBodyState& s);

// The planet's velocity relative to the light star, u - HeavyShare v (not stored).
Vec2 PlanetVelocityFromLight(const ThreeBodyState& s);

}  // namespace threebody
