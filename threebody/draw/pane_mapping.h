#pragma once
// From a frame's world coordinates (lengths in units of the stars' initial separation) to the
// pixels of a picture, and where the three bodies stand in each frame.
//
// With origin (cx, cy) in pixels and scale s in pixels per unit length:
//   portrait  (picture at least as tall as wide): X = cx + x s, Y = cy - y s  (x right, y up);
//   landscape: X = cx - y s, Y = cy - x s  (the figure turned a quarter turn counter-clockwise,
//              world x pointing up and world y to the left).
// Markers sit on whole pixels: the position is rounded, halves to the even neighbour, and held
// to the 16-bit range, so a body thrown far away lies at the edge of that range in its direction
// rather than wrapping round to the other side. Curves use the unrounded position.

#include "common/core/canvas.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

struct PaneMapping {
    PixelPoint Origin;
    double Scale = 0;  // pixels per unit length
    bool Portrait = true;

    tessmoor::CanvasPoint ToPoint(double x, double y) const;  // unrounded
    PixelPoint ToPixel(double x, double y) const;             // whole, 16-bit range
};

// A computed pixel value put into a 16-bit place: rounded half to even, clamped to
// -32768..32767; a value that is not a number gives 0.
std::int32_t PixelValue(double v);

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
