#pragma once
// What pellizo's pictures draw alike: the moving markers (a filled circle in exclusive-or, so
// that drawing it again removes it, with an outline ring when the bright point is off), the
// arrows of velocities and impulses, the sign of the Earth's turning, and the last station
// period's trace from the trace rings.

#include <functional>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "common/draw/figure_elements.h"
#include "maneuvers/draw/maneuver_geometry.h"
#include "maneuvers/draw/maneuver_palette.h"

namespace maneuvers {

struct MarkerLook {
    tessmoor::Color Fill;
    tessmoor::Color Outline;
    int Radius = 4;
    int RingRadius = 0;  // 0: no ring (the bright point)
};

// The picture cleared in the sky's background, with `starPairs` pairs of stars (none: a plain
// sky); copy mode, solid pen of width 1, pixel scale after.
void ClearSky(tessmoor::Canvas& c, const ManeuverPalette& p, int width, int height, int starPairs,
              tessmoor::UniformRandom& random);

// The ship's and the station's markers by the bright point.
MarkerLook ShipMarker(const ManeuverPalette& p, const MarkerSizes& m, bool brightPoint);
MarkerLook StationMarker(const ManeuverPalette& p, const MarkerSizes& m, bool brightPoint);

// The marker and its ring in exclusive-or; copy mode after.
void XorMarker(tessmoor::Canvas& c, tessmoor::CanvasPoint at, const MarkerLook& look);
// A filled circle with an outline in copy mode (time marks, impulse marks, landed markers).
void SolidMark(tessmoor::Canvas& c, tessmoor::CanvasPoint at, int radius, tessmoor::Color fill,
               tessmoor::Color outline);

// An arrow of the vector (p, q) from `from`: tip = from + (p, -q) scale; a shaft and two barbs
// of `head` length and `halfWidth` half width, in the canvas's pen. Nothing for a vector of
// length `shortest` or less (the screen leaves out arrows of 0.1 and less) or one that is not a
// number, so a zero impulse or a stopped ship, which have no direction, draw no arrow. Only what
// lies inside `box` is drawn.
void DrawArrow(tessmoor::Canvas& c, tessmoor::CanvasPoint from, double p, double q, double scale, int head,
               int halfWidth, tessmoor::Color color, double shortest = 0.1,
               const tessmoor::PixelBox& box = tessmoor::kSixteenBitPixels);

// The sign that the Earth turns counter-clockwise under the station: an arc of `radius` about
// `centre` over the top quarter of the circle, and at its left end a barb of `barb` pixels; whole
// pixels, in the canvas's pen.
void EarthTurnSign(tessmoor::Canvas& c, tessmoor::CanvasPoint centre, double radius, double barb,
                   tessmoor::Color color);

// The trace of the last station period from a ring of TicksPerRevolution + 1 entries: when more
// than one period has run, the older part (entries RevolutionTick + 1 .. TicksPerRevolution - 1)
// first, then entries 0 .. RevolutionTick. `toPoint` maps entry i to a pixel.
void DrawRingTrace(tessmoor::Canvas& c, const ManeuverShared& s,
                   const std::function<tessmoor::CanvasPoint(std::size_t)>& toPoint, tessmoor::Color color,
                   int width);

}  // namespace maneuvers
