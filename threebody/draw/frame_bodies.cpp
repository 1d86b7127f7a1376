/*
 * Places the heavy star, light star and planet in the centre-of-mass, heavy-star or light-star
 * frame, scaling the star separation by the mass shares in the centre frame.
 */
#include "threebody/draw/frame_bodies.h"

namespace threebody {

FrameBodies BodiesInFrame(const ThreeBodyState& s, PaneFrame frame) {
    const Vec2 r = s.StarSeparation;
    const Vec2 qh{s.PlanetFromHeavy.x, s.PlanetFromHeavy.y};
    switch (frame) {
    case PaneFrame::Centre:
        return {{-s.LightShare * r.x, -s.LightShare * r.y},
                {s.HeavyShare * r.x, s.HeavyShare * r.y},
                {s.TestBodyState.x, s.TestBodyState.y}};
    case PaneFrame::Heavy: return {{0, 0}, r, qh};
    case PaneFrame::Light: break;
    }
    return {{-r.x, -r.y}, {0, 0}, s.PlanetFromLight};
}

}  // namespace threebody
