#pragma once
// Where the three bodies stand in each frame of reference, and the pane mapping the views use.

#include "common/draw/pane_mapping.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/star_frames.h"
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

}  // namespace threebody
