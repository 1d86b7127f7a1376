/*
 * Drawing helpers that keep each primitive inside a pixel box before it reaches the canvas.
 * Segments are clipped with Liang-Barsky, circles are split into arcs where they cross the box's
 * sides, and dots outside are dropped. DrawOsculatingConic joins these with ComputeOsculatingConic
 * and a PaneMapping. Several helpers change the canvas fill style and either restore it or leave
 * it solid.
 */
#include "common/draw/figure_elements.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tessmoor {

namespace {

bool InRange(CanvasPoint p) { return kSixteenBitPixels.holds(p); }

// The angles (counter-clockwise on the screen from the rightward direction, 0 .. 2 pi) where a
// circle about `c` of radius `r` crosses the lines of the sides of `box`.
std::vector<double> CrossingAngles(CanvasPoint c, double r, const PixelBox& box) {
    std::vector<double> angles;
    const auto across = [&](double offset, bool vertical) {
        // A vertical side at x = c.x + r cos a; a horizontal one at y = c.y - r sin a.
        const double q = offset / r;
        // Sides the circle does not reach give no angle; the negated test also skips a NaN
        // quotient.
        if (!(std::abs(q) <= 1)) return;
        const double a = vertical ? std::acos(q) : std::asin(q);
        // acos gives [0, pi] and its mirror 2 pi - a; asin gives [-pi/2, pi/2] and its mirror pi -
        // a, with negative values wrapped up by 2 pi. A tangent side yields two equal or 2 pi
        // apart angles.
        const double other = vertical ? 2 * kPi - a : kPi - a;
        for (double angle : {a, other}) angles.push_back(angle < 0 ? angle + 2 * kPi : angle);
    };
    across(box.Left - c.x, true);
    across(box.Right - c.x, true);
    // Screen y grows downward, so the offset of a horizontal side is taken as c.y minus the side.
    across(c.y - box.Top, false);
    across(c.y - box.Bottom, false);
    std::sort(angles.begin(), angles.end());
    return angles;
}

}  // namespace

void DrawAxesWithGap(Canvas& c, double w, double h, double cx, double cy, double gap) {
    constexpr Color axisColor = rgb(0, 128, 128);
    // With no gap, each axis is a single line from 2% to 98% of the pane.
    if (gap == 0) {
        c.line(0.02 * w, cy, 0.98 * w, cy, axisColor);
        c.line(cx, 0.02 * h, cx, 0.98 * h, axisColor);
        return;
    }
    // Each axis is broken into two pieces, leaving gap pixels free on each side of the centre.
    c.line(0.02 * w, cy, cx - gap, cy, axisColor);
    c.line(cx + gap, cy, 0.98 * w, cy, axisColor);
    c.line(cx, 0.02 * h, cx, cy - gap, axisColor);
    c.line(cx, cy + gap, cx, 0.98 * h, axisColor);
}

void DrawClippedSegment(Canvas& c, CanvasPoint from, CanvasPoint to, Color color) {
    DrawSegmentInBox(c, from, to, kSixteenBitPixels, color);
}

// Liang-Barsky: narrows [t0, t1] of from + t (to - from) to the part inside the box.
bool ClipSegmentToBox(CanvasPoint& from, CanvasPoint& to, const PixelBox& box) {
    // NaN would pass every edge test below, because comparisons with it are false.
    if (std::isnan(from.x) || std::isnan(from.y) || std::isnan(to.x) || std::isnan(to.y)) return false;
    const double dx = to.x - from.x, dy = to.y - from.y;
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        // A segment parallel to this edge is kept only when it lies on the inner side.
        if (p == 0) return q >= 0;
        const double t = q / p;
        // An edge the segment enters raises t0, and one it leaves lowers t1; an empty window
        // rejects the segment.
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, from.x - box.Left) || !edge(dx, box.Right - from.x) || !edge(-dy, from.y - box.Top) ||
        !edge(dy, box.Bottom - from.y)) {
        return false;
    }
    // A copy is needed because from is overwritten before to is worked out from the start point.
    const CanvasPoint start = from;
    if (t0 > 0) from = {start.x + t0 * dx, start.y + t0 * dy};
    if (t1 < 1) to = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

void DrawSegmentInBox(Canvas& c, CanvasPoint from, CanvasPoint to, const PixelBox& box, Color color) {
    if (ClipSegmentToBox(from, to, box)) c.line(from.x, from.y, to.x, to.y, color);
}

void DrawCircleInBox(Canvas& c, CanvasPoint centre, double radius, const PixelBox& box, Color color) {
    if (!(radius > 0) || std::isnan(centre.x) || std::isnan(centre.y)) return;
    // A circle wholly inside the box is drawn whole in one call.
    if (box.holds({centre.x - radius, centre.y - radius}) && box.holds({centre.x + radius, centre.y + radius})) {
        c.circle(centre.x, centre.y, radius, color);
        return;
    }
    // A circle that crosses no side lies wholly outside the box, or holds it inside.
    std::vector<double> cuts = CrossingAngles(centre, radius, box);
    if (cuts.empty()) return;
    // Appending the first angle plus 2 pi closes the last arc across angle 0.
    cuts.push_back(cuts.front() + 2 * kPi);
    // The arcs are drawn unfilled, and the caller's fill style is restored afterwards.
    const FillStyle fill = c.state().fillStyle;
    c.setFillStyle(FillStyle::transparent);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i], to = cuts[i + 1], middle = 0.5 * (from + to);
        const CanvasPoint probe{centre.x + radius * std::cos(middle), centre.y - radius * std::sin(middle)};
        // The probe at the arc's middle keeps only arcs inside the box; near-empty arcs from
        // duplicate angles are skipped.
        if (to - from < 1e-12 || !box.holds(probe)) continue;
        // An end past 2 pi, from the wrap entry, is brought back into range.
        c.arc(centre.x, centre.y, radius, from, to > 2 * kPi ? to - 2 * kPi : to, color);
    }
    c.setFillStyle(fill);
}

void DrawDotInBox(Canvas& c, CanvasPoint at, const PixelBox& box, Color color) {
    if (box.holds(at)) c.point(at.x, at.y, color);
}

void DrawDotInRange(Canvas& c, CanvasPoint at, Color color) {
    if (InRange(at)) c.point(at.x, at.y, color);
}

void DrawDisc(Canvas& c, PixelPoint at, std::int32_t radius, Color fill, Color outline) {
    // Leaves the canvas filling solid with this colour.
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(at.X, at.Y, radius, outline);
}

void DrawRing(Canvas& c, PixelPoint at, std::int32_t radius, Color color) {
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.X, at.Y, radius, color);
}

void DrawStarRays(Canvas& c, CanvasPoint at, const RayLengths& rays, std::int32_t innerAxial, Color color) {
    const double x = at.x, y = at.y;
    // Each ray runs from its outer length inward: axial ones to innerAxial, diagonal ones from
    // DiagonalOuter to DiagonalInner.
    const double la = rays.Axial, rh = innerAxial, d1 = rays.DiagonalOuter, d2 = rays.DiagonalInner;
    c.line(x - la, y, x - rh, y, color);
    c.line(x, y - la, x, y - rh, color);
    c.line(x + la, y, x + rh, y, color);
    c.line(x, y + la, x, y + rh, color);
    c.line(x - d1, y - d1, x - d2, y - d2, color);
    c.line(x - d1, y + d1, x - d2, y + d2, color);
    c.line(x + d1, y - d1, x + d2, y - d2, color);
    c.line(x + d1, y + d1, x + d2, y + d2, color);
}

bool DrawOsculatingConic(Canvas& c, const PaneMapping& m, const PhasePoint& body, const ConicDrawing& style) {
    PhasePoint upright = body;
    PaneMapping portrait = m;
    if (!m.Portrait) {
        // Turns the position and velocity by the same quarter turn, so the conic is worked in the
        // portrait frame and mapped with a portrait mapping.
        upright = {-body.y, body.x, -body.vy, body.vx};
        portrait.Portrait = true;
    }
    c.setDrawMode(DrawMode::copy);
    c.setFillColor(style.FocusFill);
    c.setFillStyle(style.FocusFilled ? FillStyle::solid : FillStyle::transparent);
    const std::optional<OsculatingConic> conic = ComputeOsculatingConic(upright, style.Limits);
    if (!conic) {
        // The fill style is left solid on both returns.
        c.setFillStyle(FillStyle::solid);
        return false;
    }
    const auto toPoint = [&](Vec2 w) { return portrait.ToPoint(w.x, w.y); };
    CanvasPoint previous = toPoint(conic->Points[0]);
    // Points[0] is the body itself; it is marked only within the 16-bit range.
    DrawDotInRange(c, previous, style.Dot);
    for (std::size_t k = 1; k < conic->Points.size(); ++k) {
        const CanvasPoint next = toPoint(conic->Points[k]);
        // Each of the 500 segments is clipped separately, so parts of the curve beyond the range
        // are cut away.
        DrawClippedSegment(c, previous, next, style.Curve);
        previous = next;
    }
    if (conic->HasApses) {
        DrawClippedSegment(c, toPoint(conic->Apocentre), toPoint(conic->Pericentre), style.Curve);
        const CanvasPoint focus = toPoint(conic->EmptyFocus);
        // The focus circle is drawn only when its centre is in range; the circle itself is not
        // clipped.
        if (InRange(focus)) c.circle(focus.x, focus.y, style.FocusRadius, style.Curve);
    }
    c.setFillStyle(FillStyle::solid);
    return true;
}

}  // namespace tessmoor
