#include "threebody/draw/figure_elements.h"

#include <algorithm>
#include <cmath>

#include "threebody/draw/conic.h"

namespace threebody {

void DrawAxesWithGap(tessmoor::Canvas& c, double w, double h, double cx, double cy, double gap) {
    constexpr tessmoor::Color axisColor = tessmoor::rgb(0, 128, 128);
    if (gap == 0) {
        c.line(0.02 * w, cy, 0.98 * w, cy, axisColor);
        c.line(cx, 0.02 * h, cx, 0.98 * h, axisColor);
        return;
    }
    c.line(0.02 * w, cy, cx - gap, cy, axisColor);
    c.line(cx + gap, cy, 0.98 * w, cy, axisColor);
    c.line(cx, 0.02 * h, cx, cy - gap, axisColor);
    c.line(cx, cy + gap, cx, 0.98 * h, axisColor);
}

namespace {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::Color;
using tessmoor::FillStyle;

constexpr double kLowest = -32768, kHighest = 32767;

bool InRange(CanvasPoint p) { return p.x >= kLowest && p.x <= kHighest && p.y >= kLowest && p.y <= kHighest; }

// Liang-Barsky: narrows [t0, t1] of from + t (to - from) to the part inside the 16-bit range.
bool ClipToRange(CanvasPoint& from, CanvasPoint& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, from.x - kLowest) || !edge(dx, kHighest - from.x) || !edge(-dy, from.y - kLowest) ||
        !edge(dy, kHighest - from.y)) {
        return false;
    }
    const CanvasPoint start = from;
    if (t0 > 0) from = {start.x + t0 * dx, start.y + t0 * dy};
    if (t1 < 1) to = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

void Dot(Canvas& c, CanvasPoint p, Color color) {
    if (InRange(p)) c.point(p.x, p.y, color);
}

// A curve of world points: the first a dot in OutlineColor, the rest joined in OrbitColor.
template <typename PointOf>
void DrawCurve(Canvas& c, const ThreeBodyState& s, const PaneMapping& m, int segments, PointOf pointOf) {
    c.setFillStyle(FillStyle::transparent);
    CanvasPoint previous = m.ToPoint(pointOf(0).x, pointOf(0).y);
    Dot(c, previous, s.OutlineColor);
    for (int k = 1; k <= segments; ++k) {
        const Vec2 w = pointOf(k);
        const CanvasPoint next = m.ToPoint(w.x, w.y);
        DrawClippedSegment(c, previous, next, s.OrbitColor);
        previous = next;
    }
    c.setFillStyle(FillStyle::solid);
}

constexpr int kOrbitSteps = 500;
double OrbitAngle(int k) { return k * 2 * kPi / kOrbitSteps; }

}  // namespace

void DrawClippedSegment(Canvas& c, CanvasPoint from, CanvasPoint to, Color color) {
    if (std::isnan(from.x) || std::isnan(from.y) || std::isnan(to.x) || std::isnan(to.y)) return;
    if (!ClipToRange(from, to)) return;
    c.line(from.x, from.y, to.x, to.y, color);
}

void DrawDisc(Canvas& c, PixelPoint at, std::int32_t radius, Color fill, Color outline) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(at.X, at.Y, radius, outline);
}

void DrawRing(Canvas& c, PixelPoint at, std::int32_t radius, Color color) {
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.X, at.Y, radius, color);
}

void DrawBinaryOrbit(Canvas& c, const ThreeBodyState& s, const PaneMapping& m, PaneFrame frame) {
    const double side = frame == PaneFrame::Light ? -1.0 : 1.0;
    DrawCurve(c, s, m, kOrbitSteps, [&](int k) {
        const double theta = side * OrbitAngle(k);
        const double rho = BinaryOrbitRadius(s, theta);
        return Vec2{rho * std::sin(theta), side * rho * std::cos(theta)};
    });
}

void DrawStarOrbitsAboutCM(Canvas& c, const ThreeBodyState& s, const PaneMapping& m) {
    for (const double share : {s.HeavyShare, -s.LightShare}) {
        DrawCurve(c, s, m, kOrbitSteps, [&](int k) {
            const double theta = OrbitAngle(k);
            const double rho = share * BinaryOrbitRadius(s, theta);
            return Vec2{rho * std::sin(theta), rho * std::cos(theta)};
        });
    }
}

bool DrawOsculatingOrbit(Canvas& c, const ThreeBodyState& s, const PaneMapping& m, const ConicStyle& style,
                         const PhasePoint& planet) {
    const std::int32_t focusRadius = std::min(PixelValue(style.FocusFactor * s.PlanetDiscRadius), 4);
    PhasePoint upright = planet;
    PaneMapping portrait = m;
    if (!m.Portrait) {
        upright = {-planet.y, planet.x, -planet.vy, planet.vx};
        portrait.Portrait = true;
    }
    c.setDrawMode(tessmoor::DrawMode::copy);
    c.setFillColor(s.SkyColor);
    c.setFillStyle(style.FocusFilled ? FillStyle::solid : FillStyle::transparent);
    const std::optional<OsculatingConic> conic = ComputeOsculatingConic(upright, style.Limits);
    if (!conic) {
        c.setFillStyle(FillStyle::solid);
        return false;
    }
    const auto toPoint = [&](Vec2 w) { return portrait.ToPoint(w.x, w.y); };
    CanvasPoint previous = toPoint(conic->Points[0]);
    Dot(c, previous, s.OutlineColor);
    for (std::size_t k = 1; k < conic->Points.size(); ++k) {
        const CanvasPoint next = toPoint(conic->Points[k]);
        DrawClippedSegment(c, previous, next, s.OrbitColor);
        previous = next;
    }
    if (conic->HasApses) {
        DrawClippedSegment(c, toPoint(conic->Apocentre), toPoint(conic->Pericentre), s.OrbitColor);
        const CanvasPoint focus = toPoint(conic->EmptyFocus);
        if (InRange(focus)) c.circle(focus.x, focus.y, focusRadius, s.OrbitColor);
    }
    c.setFillStyle(FillStyle::solid);
    return true;
}

void DrawStarRays(Canvas& c, PixelPoint at, const RayLengths& rays, std::int32_t innerAxial, Color color) {
    const double x = at.X, y = at.Y;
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

HeavySymbolRadii HeavySymbolOf(const ThreeBodyState& s) {
    return {s.HeavyDiscRadius, s.HeavyRing2Radius, s.HeavyRing3Radius, s.HeavyCoreRadius};
}

void DrawHeavyStarSymbol(Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths& rays,
                         const HeavySymbolRadii& radii) {
    c.setFillStyle(FillStyle::transparent);
    DrawStarRays(c, at, rays, radii.Disc, s.HeavyStarColor);
    for (const std::int32_t r : {radii.Disc, radii.Ring2, radii.Ring3}) c.circle(at.X, at.Y, r, s.HeavyStarColor);
    DrawDisc(c, at, radii.Core, s.PlanetColor, s.HeavyStarColor);
}

void DrawPaneLightStar(Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths* rays) {
    DrawDisc(c, at, s.LightDiscRadius, s.LightStarColor, s.OutlineColor);
    DrawRing(c, at, s.LightRingRadius, s.OutlineColor);
    if (rays) DrawStarRays(c, at, *rays, s.HeavyDiscRadius, s.OutlineColor);
}

void DrawPlanetMarker(Canvas& c, const ThreeBodyState& s, PixelPoint at, std::int32_t disc, std::int32_t ring) {
    DrawDisc(c, at, disc, s.PlanetColor, s.OutlineColor);
    if (!IsSet(s.BrightPointFlag)) DrawRing(c, at, ring, s.OutlineColor);
}

void DrawPlanetTimeMark(Canvas& c, const ThreeBodyState& s, PixelPoint at) {
    DrawDisc(c, at, s.PlanetDiscRadius, s.MarkFillColor, s.MarkOutlineColor);
}

}  // namespace threebody
