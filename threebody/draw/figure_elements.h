#pragma once
// The curves and symbols of the view panes and magnified windows: the stars' orbits, the
// planet's osculating conic, the heavy star's symbol, the light star's rays, and the discs and
// rings of the markers. Each draws in the canvas's current draw mode (the callers choose copy
// or exclusive-or) and names the colours it uses; none changes the draw mode.

#include <cstdint>

#include "common/core/canvas.h"
#include "threebody/draw/pane_mapping.h"
#include "threebody/draw/view_scaling.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// A segment between two unrounded pixel positions, cut to the 16-bit pixel range so that a far
// end keeps the segment's direction; nothing when no part of it lies in that range.
// The teal axes through (cx, cy) from 2 % to 98 % of a w x h picture, each broken by `gap` pixels on
// either side of the crossing (whole lines for a gap of 0).
void DrawAxesWithGap(tessmoor::Canvas& c, double w, double h, double cx, double cy, double gap);

void DrawClippedSegment(tessmoor::Canvas& c, tessmoor::CanvasPoint from, tessmoor::CanvasPoint to,
                        tessmoor::Color color);

// A disc of `radius` filled with `fill` and outlined in `outline`; leaves the fill solid.
void DrawDisc(tessmoor::Canvas& c, PixelPoint at, std::int32_t radius, tessmoor::Color fill,
              tessmoor::Color outline);
// A circle not filled; leaves the fill transparent.
void DrawRing(tessmoor::Canvas& c, PixelPoint at, std::int32_t radius, tessmoor::Color color);

// The stars' relative orbit from the start, 500 steps of 2 pi/500; the first point a dot in
// OutlineColor, the rest joined in OrbitColor. Heavy-star frame: the light star's orbit
// (rho sin t, rho cos t) for t = 0 .. 2 pi; light-star frame: the heavy star's orbit
// (rho sin t, -rho cos t) for t = 0 .. -2 pi. Leaves the fill solid.
void DrawBinaryOrbit(tessmoor::Canvas& c, const ThreeBodyState& s, const PaneMapping& m, PaneFrame frame);

// Both stars' orbits about the centre of mass: the light star's with semi-latus rectum
// HeavyShare p, then the heavy star's with -LightShare p. Leaves the fill solid.
void DrawStarOrbitsAboutCM(tessmoor::Canvas& c, const ThreeBodyState& s, const PaneMapping& m);

// How a pane or window draws the osculating conic.
struct ConicStyle {
    ConicLimits Limits;
    double FocusFactor = 0.5;   // empty-focus radius round(FocusFactor Rp), at most 4
    bool FocusFilled = true;    // filled with SkyColor, else transparent
};

// The osculating conic (conic.h) about the star at the mapping's origin, in copy mode: the
// planet's point as a dot in OutlineColor, the curve in OrbitColor, and from the limits'
// ApsesFrom on the line of apses and the empty focus in OrbitColor. A landscape mapping turns
// the input a quarter turn and draws it upright, which is the same turn as the mapping's.
// Returns whether anything was drawn. Leaves copy mode and the fill solid.
bool DrawOsculatingOrbit(tessmoor::Canvas& c, const ThreeBodyState& s, const PaneMapping& m,
                         const ConicStyle& style, const PhasePoint& planet);

// The eight rays of the star symbols about (X, Y): axial ones from rays.Axial to `innerAxial`
// away from the centre, diagonal ones from DiagonalOuter to DiagonalInner along both axes.
void DrawStarRays(tessmoor::Canvas& c, PixelPoint at, const RayLengths& rays, std::int32_t innerAxial,
                  tessmoor::Color color);

struct HeavySymbolRadii {
    std::int32_t Disc = 0, Ring2 = 0, Ring3 = 0, Core = 0;
};
HeavySymbolRadii HeavySymbolOf(const ThreeBodyState& s);

// The heavy star's symbol in HeavyStarColor: rays, circles Disc, Ring2 and Ring3 not filled,
// and a circle Core filled with PlanetColor. Leaves the fill solid.
void DrawHeavyStarSymbol(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths& rays,
                         const HeavySymbolRadii& radii);

// The light star as the panes show it: a disc LightDiscRadius in LightStarColor, a ring
// LightRingRadius and, with `rays`, the star rays (axial ones reaching in to HeavyDiscRadius),
// all outlined in OutlineColor.
void DrawPaneLightStar(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths* rays);

// The planet's marker: a disc of `disc` in PlanetColor outlined in OutlineColor and, unless
// BrightPointFlag is on, a ring of `ring` in OutlineColor.
void DrawPlanetMarker(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at, std::int32_t disc,
                      std::int32_t ring);

// A time mark of the planet: a disc PlanetDiscRadius in MarkFillColor outlined in
// MarkOutlineColor.
void DrawPlanetTimeMark(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at);

}  // namespace threebody
