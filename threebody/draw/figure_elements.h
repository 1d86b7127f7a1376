#pragma once
// The curves and symbols of the three-body view panes and magnified windows: the stars' orbits,
// the planet's osculating conic, the heavy star's symbol, the light star's rays, and the discs
// and rings of the markers, in the state's colours. Each draws in the canvas's current draw mode
// (the callers choose copy or exclusive-or) and none changes the draw mode, except the
// osculating orbit, drawn in copy mode.

#include <cstdint>

#include "common/draw/figure_elements.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/draw/view_scaling.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

using tessmoor::DrawAxesWithGap;
using tessmoor::DrawClippedSegment;
using tessmoor::DrawDisc;
using tessmoor::DrawRing;
using tessmoor::DrawStarRays;
using tessmoor::RayLengths;

// Steps of a drawn closed orbit: 500 chords of 2 pi/500.
inline constexpr int kOrbitSteps = 500;
// The ring drawn about the light star at the radius of the mass scale.
inline constexpr tessmoor::Color kSphereColor = tessmoor::rgb(255, 0, 0);

// Distance of the stars' relative orbit at the angle theta from the start (an apse at distance
// 1): rho = a (1 + e)(1 - e)/(1 + e cos theta) with e = StarSpeed^2 - 1 and a = BinarySemiMajor.
double BinaryOrbitRadius(const ThreeBodyState& s, double theta);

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

// The osculating conic (common/draw/conic.h) about the star at the mapping's origin, in copy
// mode: the planet's point as a dot in OutlineColor, the curve in OrbitColor, and from the
// limits' ApsesFrom on the line of apses and the empty focus in OrbitColor. Returns whether
// anything was drawn. Leaves copy mode and the fill solid.
bool DrawOsculatingOrbit(tessmoor::Canvas& c, const ThreeBodyState& s, const FigurePixels& px, const PaneMapping& m,
                         const ConicStyle& style, const PhasePoint& planet);

struct HeavySymbolRadii {
    std::int32_t Disc = 0, Ring2 = 0, Ring3 = 0, Core = 0;
};
HeavySymbolRadii HeavySymbolOf(const FigurePixels& px);

// The heavy star's symbol in HeavyStarColor: rays, circles Disc, Ring2 and Ring3 not filled,
// and a circle Core filled with PlanetColor. Leaves the fill solid.
void DrawHeavyStarSymbol(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths& rays,
                         const HeavySymbolRadii& radii);

// The light star as the panes show it: a disc LightDiscRadius in LightStarColor, a ring
// LightRingRadius and, with `rays`, the star rays (axial ones reaching in to HeavyDiscRadius),
// all outlined in OutlineColor.
void DrawPaneLightStar(tessmoor::Canvas& c, const ThreeBodyState& s, const FigurePixels& px, PixelPoint at,
                       const RayLengths* rays);

// The planet's marker: a disc of `disc` in PlanetColor outlined in OutlineColor and, unless
// BrightPointFlag is on, a ring of `ring` in OutlineColor.
void DrawPlanetMarker(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at, std::int32_t disc,
                      std::int32_t ring);

// A time mark of the planet: a disc PlanetDiscRadius in MarkFillColor outlined in
// MarkOutlineColor.
void DrawPlanetTimeMark(tessmoor::Canvas& c, const ThreeBodyState& s, const FigurePixels& px, PixelPoint at);

}  // namespace threebody
