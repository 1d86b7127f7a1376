#pragma once
// Where the three bodies stand in each frame of reference, and the pane mapping the views use.

#include "common/draw/pane_mapping.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

using tessmoor::PaneMapping;
using tessmoor::PixelValue;

// The three bodies' positions in one frame, read from the integrated state and the planet's
// position relative to the stars (PlanetFromHeavy, PlanetFromLight):
//   centre of mass: heavy -LightShare r, light +HeavyShare r, planet p;
//   heavy star:     heavy 0, light r, planet q_h;
//   light star:     heavy -r, light 0, planet q_l.
struct FrameBodies {
    Vec2 Heavy, Light, Planet;
};
FrameBodies BodiesInFrame(const ThreeBodyState& s, PaneFrame frame);

// The planet relative to the stars from the integrated state: q_h = p + LightShare r,
// w_h = u + LightShare v, q_l = q_h - r, stored in PlanetFromHeavy and PlanetFromLight.
void UpdatePlanetFromStars(ThreeBodyState& s);

// The planet's velocity relative to the light star, u - HeavyShare v (not stored).
Vec2 PlanetVelocityFromLight(const ThreeBodyState& s);

}  // namespace threebody
