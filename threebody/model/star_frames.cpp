/*
 * Turns the centre-of-mass state into the planet's place seen from each star, because the heavy
 * star sits at -LightShare*r and the light star at r from it.
 */
#include "threebody/model/star_frames.h"

namespace threebody {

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
