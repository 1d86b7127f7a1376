/*
 * Draws the pieces the orbit pictures share: a cleared sky with or without stars, exclusive-or
 * markers, solid marks, arrows clipped to a pixel box, the Earth's turning sign, and the station
 * period's trace read from the trace ring. ShipMarker and StationMarker only pick colours and
 * radii for XorMarker. ClearSky, XorMarker, SolidMark and DrawRingTrace leave the canvas in copy
 * mode.
 */
#include "maneuvers/draw/picture_parts.h"

#include <array>
#include <cmath>

#include "common/draw/figure_elements.h"
#include "common/draw/star_field.h"
#include "maneuvers/draw/pixel_rounding.h"

namespace maneuvers {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

// Pen, mode and scale are reset first, so a mode left by earlier drawing does not carry into the
// fresh picture. With no star pairs the canvas is only cleared to the background colour; otherwise
// DrawStarField gets this canvas as its only picture.
void ClearSky(Canvas& c, const ManeuverPalette& p, int width, int height, int starPairs,
              tessmoor::UniformRandom& random) {
    c.setScalePixels();
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setPenStyle(tessmoor::PenStyle::solid);
    c.setBackColor(p.Background);
    if (starPairs > 0) {
        std::array<Canvas*, 1> pictures{&c};
        tessmoor::DrawStarField(pictures, width, height, starPairs, random);
    } else {
        c.clear();
    }
}

// With the bright point on, the marker takes the bright fill and ring radius 0, so XorMarker draws
// no ring.
MarkerLook ShipMarker(const ManeuverPalette& p, const MarkerSizes& m, bool brightPoint) {
    return {brightPoint ? p.BrightShipFill : p.ShipFill, p.ShipBorder, m.ShipMarkerRadius,
            brightPoint ? 0 : m.ShipRingRadius};
}

MarkerLook StationMarker(const ManeuverPalette& p, const MarkerSizes& m, bool brightPoint) {
    return {brightPoint ? p.StationTrace : p.StationFill, p.Foreground, m.StationMarkerRadius,
            brightPoint ? 0 : m.StationRingRadius};
}

// Drawing the same look twice at the same point restores the pixels, which is how callers erase a
// marker before moving it. Erasing therefore needs exactly the look it was drawn with.
void XorMarker(Canvas& c, CanvasPoint at, const MarkerLook& look) {
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setPenWidth(1);
    if (look.RingRadius > 0) {
        // A transparent fill makes the ring an outline only, so it does not xor the disc inside
        // it.
        c.setFillStyle(FillStyle::transparent);
        c.circle(at.x, at.y, look.RingRadius, look.Outline);
    }
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(look.Fill);
    c.circle(at.x, at.y, look.Radius, look.Outline);
    c.setDrawMode(DrawMode::copy);
}

void EarthTurnSign(Canvas& c, CanvasPoint centre, double radius, double barb, tessmoor::Color color) {
    c.arc(centre.x, centre.y, radius, tessmoor::kPi / 4, 3 * tessmoor::kPi / 4, color);
    // The arc's left end lies at angle 3pi/4: centre + (-r/√2, -r/√2) in screen terms, where y
    // grows downward.
    const CanvasPoint p = Rounded({centre.x - radius / std::sqrt(2.0), centre.y - radius / std::sqrt(2.0)});
    // The two barb strokes leave that end, one steep and one shallow. For example, barb 10 gives
    // slant 3, with strokes to (p.x+3, p.y-10) and (p.x+10, p.y-3).
    const double slant = tessmoor::roundToInt16(0.3 * barb);
    c.line(p.x, p.y, p.x + slant, p.y - barb, color);
    c.line(p.x, p.y, p.x + barb, p.y - slant, color);
}

void SolidMark(Canvas& c, CanvasPoint at, int radius, tessmoor::Color fill, tessmoor::Color outline) {
    c.setDrawMode(DrawMode::copy);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(at.x, at.y, radius, outline);
}

void DrawArrow(Canvas& c, CanvasPoint from, double p, double q, double scale, int head, int halfWidth,
               tessmoor::Color color, double shortest, const tessmoor::PixelBox& box) {
    const double length = std::hypot(p, q);
    // Written as a negated test so that a NaN length, which fails every comparison, also returns.
    if (!(length > shortest)) return;
    const double ux = p / length, uy = q / length;
    // q is negated because screen y grows downward. For example, from (100,100) with
    // (p,q)=(0.5,0.5) and scale 100, the tip is (150,50).
    const CanvasPoint tip{std::nearbyint(from.x + p * scale), std::nearbyint(from.y - q * scale)};
    const CanvasPoint base{tip.x - head * ux, tip.y + head * uy};
    // The base lies head pixels back from the tip. barb1 is halfWidth off it along (uy, ux), which
    // is perpendicular to the screen direction (ux, -uy), and barb2 is barb1 mirrored through the
    // base.
    const CanvasPoint barb1{std::nearbyint(base.x - halfWidth * uy), std::nearbyint(base.y - halfWidth * ux)};
    const CanvasPoint barb2{std::nearbyint(2 * base.x - barb1.x), std::nearbyint(2 * base.y - barb1.y)};
    tessmoor::DrawSegmentInBox(c, from, tip, box, color);
    tessmoor::DrawSegmentInBox(c, tip, barb1, box, color);
    tessmoor::DrawSegmentInBox(c, tip, barb2, box, color);
}

void DrawRingTrace(Canvas& c, const ManeuverShared& s, const std::function<CanvasPoint(std::size_t)>& toPoint,
                   tessmoor::Color color, int width) {
    // Clamping turns a non-positive tick count into 1 and a negative current tick into 0, so the
    // unsigned casts cannot wrap.
    const std::size_t ticks = static_cast<std::size_t>(std::max<int>(s.TicksPerRevolution, 1));
    const std::size_t now = static_cast<std::size_t>(std::max<int>(s.RevolutionTick, 0));
    // Returns unless TraceX holds a full period and the current tick lies inside it, so indices
    // 0..ticks-1 exist there.
    if (s.TraceX.size() < ticks || now >= ticks) return;
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(width);
    // Each run begins with a dot, so a run of one entry still shows; consecutive entries are then
    // joined by clipped segments.
    auto run = [&](std::size_t first, std::size_t last) {
        CanvasPoint previous = toPoint(first);
        tessmoor::DrawDotInRange(c, previous, color);
        for (std::size_t i = first + 1; i <= last; ++i) {
            const CanvasPoint next = toPoint(i);
            tessmoor::DrawClippedSegment(c, previous, next, color);
            previous = next;
        }
    };
    // Entry TicksPerRevolution is never written: the older part ends one before it.
    const bool morePeriods = static_cast<long>(s.SubstepsPerTick) * s.TicksPerRevolution < s.StepCount;
    if (morePeriods && now + 1 < ticks) run(now + 1, ticks - 1);
    run(0, now);
    // Puts the pen back to width 1, as ClearSky leaves it.
    c.setPenWidth(1);
}

}  // namespace maneuvers
