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

void UpdatePlanetFromStars(ThreeBodyState& s) {
    const Vec2 r = s.StarSeparation, v = s.RelativeVelocity;
    const PhasePoint& p = s.TestBodyState;
    s.PlanetFromHeavy = {p.x + s.LightShare * r.x, p.y + s.LightShare * r.y, p.vx + s.LightShare * v.x,
                         p.vy + s.LightShare * v.y};
    s.PlanetFromLight = {s.PlanetFromHeavy.x - r.x, s.PlanetFromHeavy.y - r.y};
}

Vec2 PlanetVelocityFromLight(const ThreeBodyState& s) {
    return {s.TestBodyState.vx - s.HeavyShare * s.RelativeVelocity.x,
            s.TestBodyState.vy - s.HeavyShare * s.RelativeVelocity.y};
}

}  // namespace threebody
