#pragma once
// The curves and symbols every orbit figure draws: axes, segments cut to the 16-bit pixel range,
// discs and rings, a star's rays, curves given point by point in world coordinates and the
// osculating conic. Each draws in the canvas's current draw mode (the callers choose copy or
// exclusive-or, except where said) and takes the colours it uses; none changes the draw mode
// unless it says so.

#include <cstdint>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/model_basics.h"
#include "common/core/pixels.h"
#include "common/draw/conic.h"
#include "common/draw/pane_mapping.h"

namespace tessmoor {

// The teal axes through (cx, cy) from 2 % to 98 % of a w x h picture, each broken by `gap` pixels on
// either side of the crossing (whole lines for a gap of 0).
void DrawAxesWithGap(Canvas& c, double w, double h, double cx, double cy, double gap);

// A segment between two unrounded pixel positions, cut to the 16-bit pixel range so that a far
// end keeps the segment's direction; nothing when no part of it lies in that range or an end is
// not a number.
void DrawClippedSegment(Canvas& c, CanvasPoint from, CanvasPoint to, Color color);

// A dot, where it lies within the 16-bit pixel range.
void DrawDotInRange(Canvas& c, CanvasPoint at, Color color);

// A rectangle of device pixels that a figure keeps its drawing inside (a printed picture's box,
// so that nothing of it reaches the header, the legend or the picture beside it).
struct PixelBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool holds(CanvasPoint p) const { return p.x >= Left && p.x <= Right && p.y >= Top && p.y <= Bottom; }
};

// The range of pixel positions every device takes.
inline constexpr PixelBox kSixteenBitPixels{-32768, -32768, 32767, 32767};

// Narrows the segment to its part inside `box`; false when no part of it is inside or an end is
// not a number.
bool ClipSegmentToBox(CanvasPoint& from, CanvasPoint& to, const PixelBox& box);

// The part of a segment inside `box`.
void DrawSegmentInBox(Canvas& c, CanvasPoint from, CanvasPoint to, const PixelBox& box, Color color);

// One piece of a curve drawn as polylines inside `box`: a piece that crosses the box's edge is
// cut there, a piece wholly outside breaks the curve. `run` is the polyline in progress;
// `extend(run, p)` adds a point to it (a caller may merge nearly straight stretches) and
// `end(run)` draws it and empties it, where the curve leaves the box.
template <typename Extend, typename End>
void AddPieceInBox(std::vector<CanvasPoint>& run, CanvasPoint from, CanvasPoint to, const PixelBox& box,
                   Extend extend, End end) {
    CanvasPoint a = from, b = to;
    if (!ClipSegmentToBox(a, b, box)) {
        end(run);
        return;
    }
    if (run.empty() || !(run.back() == a)) {
        end(run);
        run.push_back(a);
    }
    extend(run, b);
    if (!(b == to)) end(run);
}

// A circle of `radius` pixels inside `box`: whole, with the canvas's fill, when it lies wholly
// inside; otherwise only the arcs inside the box, never filled; nothing when no part is inside.
void DrawCircleInBox(Canvas& c, CanvasPoint centre, double radius, const PixelBox& box, Color color);

// A dot, where it lies inside `box`.
void DrawDotInBox(Canvas& c, CanvasPoint at, const PixelBox& box, Color color);

// A disc of `radius` filled with `fill` and outlined in `outline`; leaves the fill solid.
void DrawDisc(Canvas& c, PixelPoint at, std::int32_t radius, Color fill, Color outline);
// A circle not filled; leaves the fill transparent.
void DrawRing(Canvas& c, PixelPoint at, std::int32_t radius, Color color);
// The line from `from` to `to`.
inline void DrawLine(Canvas& c, PixelPoint from, PixelPoint to, Color color) { c.line(from.X, from.Y, to.X, to.Y, color); }

// The lengths of a star symbol's rays, pixels.
struct RayLengths {
    std::int32_t Axial = 0;          // AxialRayLength, 2 Rh
    std::int32_t DiagonalOuter = 0;  // DiagonalRayOuter, round(1.4 Rh)
    std::int32_t DiagonalInner = 0;  // DiagonalRayInner, round(0.5 DiagonalOuter)
    friend bool operator==(const RayLengths&, const RayLengths&) = default;
};

// The eight rays of a star symbol about `at`: axial ones from rays.Axial to `innerAxial`
// away from the centre, diagonal ones from DiagonalOuter to DiagonalInner along both axes.
void DrawStarRays(Canvas& c, CanvasPoint at, const RayLengths& rays, std::int32_t innerAxial, Color color);
inline void DrawStarRays(Canvas& c, PixelPoint at, const RayLengths& rays, std::int32_t innerAxial, Color color) {
    DrawStarRays(c, CanvasPoint{static_cast<double>(at.X), static_cast<double>(at.Y)}, rays, innerAxial, color);
}

// A curve of world points pointOf(0) .. pointOf(segments) (each a Vec2): the first a dot in
// `dot`, the rest joined in `line`, each segment cut to the pixel range. Leaves the fill solid.
template <typename PointOf>
void DrawWorldCurve(Canvas& c, const PaneMapping& m, int segments, PointOf pointOf, Color dot, Color line) {
    c.setFillStyle(FillStyle::transparent);
    const Vec2 first = pointOf(0);
    CanvasPoint previous = m.ToPoint(first.x, first.y);
    DrawDotInRange(c, previous, dot);
    for (int k = 1; k <= segments; ++k) {
        const Vec2 w = pointOf(k);
        const CanvasPoint next = m.ToPoint(w.x, w.y);
        DrawClippedSegment(c, previous, next, line);
        previous = next;
    }
    c.setFillStyle(FillStyle::solid);
}

// How a figure draws an osculating conic.
struct ConicDrawing {
    ConicLimits Limits;
    Color Dot;            // the body's own point
    Color Curve;          // the curve, the line of apses and the empty focus
    Color FocusFill;      // inside the empty focus, when FocusFilled
    bool FocusFilled = true;
    std::int32_t FocusRadius = 0;
};

// The osculating conic (conic.h) of `body` about the centre at the mapping's origin, in copy
// mode: the body's point as a dot, the curve, and from the limits' ApsesFrom on the line of
// apses and the empty focus. A landscape mapping turns the input a quarter turn and draws it
// upright, which is the same turn as the mapping's. Returns whether anything was drawn. Leaves
// copy mode and the fill solid.
bool DrawOsculatingConic(Canvas& c, const PaneMapping& m, const PhasePoint& body, const ConicDrawing& style);

}  // namespace tessmoor
