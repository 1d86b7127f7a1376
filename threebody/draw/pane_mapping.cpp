/*
 * Turns frame coordinates into canvas points and rounded pixels, and derives the planet's place
 * relative to each star from the centre-of-mass state. UpdatePlanetFromStars must run before
 * anything reads PlanetFromHeavy or PlanetFromLight.
 */
#include "threebody/draw/pane_mapping.h"

#include <cmath>

#include "common/core/numbers.h"

namespace threebody {

tessmoor::CanvasPoint PaneMapping::ToPoint(double x, double y) const {
    const double cx = Origin.X, cy = Origin.Y;
    if (Portrait) return {cx + x * Scale, cy - y * Scale};
    // Example: origin (100, 80), scale 10 and world (1, 2) give (100 - 20, 80 - 10) = (80, 70).
    return {cx - y * Scale, cy - x * Scale};
}

PixelPoint PaneMapping::ToPixel(double x, double y) const {
    const tessmoor::CanvasPoint p = ToPoint(x, y);
    return {PixelValue(p.x), PixelValue(p.y)};
}

std::int32_t PixelValue(double v) { return tessmoor::roundToInt16(v, 0); }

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
    // The heavy star sits at -LightShare r from the centre of mass, so adding LightShare r and
    // LightShare v moves the planet into its frame.
    s.PlanetFromHeavy = {p.x + s.LightShare * r.x, p.y + s.LightShare * r.y, p.vx + s.LightShare * v.x,
                         p.vy + s.LightShare * v.y};
    s.PlanetFromLight = {s.PlanetFromHeavy.x - r.x, s.PlanetFromHeavy.y - r.y};
}

Vec2 PlanetVelocityFromLight(const ThreeBodyState& s) {
    return {s.TestBodyState.vx - s.HeavyShare * s.RelativeVelocity.x,
            s.TestBodyState.vy - s.HeavyShare * s.RelativeVelocity.y};
}

}  // namespace threebody
