/*
 * Draws the parts of the three-body figure onto a canvas: the stars' relative orbit, each star's
 * orbit about the centre of mass, the planet's osculating conic and the star and planet symbols.
 * Both orbit drawers hand tessmoor::DrawWorldCurve a generator over kOrbitSteps steps that turns a
 * step into a world point by BinaryOrbitRadius, and the pane mapping turns it into pixels. The
 * symbol drawers take pixel positions and radii from FigurePixels and colours from the state.
 */
#include "threebody/draw/figure_elements.h"

#include <algorithm>
#include <cmath>

namespace threebody {

namespace {

using tessmoor::Canvas;
using tessmoor::FillStyle;

// Step k's angle, so k = kOrbitSteps is a full turn of 2 pi.
double OrbitAngle(int k) { return k * 2 * kPi / kOrbitSteps; }

}  // namespace

// At theta = 0 the radius is a(1 - e), at pi it is a(1 + e); StarSpeed 1 gives e = 0, a circle of
// radius a.
double BinaryOrbitRadius(const ThreeBodyState& s, double theta) {
    const double e = s.StarSpeed * s.StarSpeed - 1;
    const double p = s.BinarySemiMajor * (1 + e) * (1 - e);
    return p / (1 + e * std::cos(theta));
}

void DrawBinaryOrbit(Canvas& c, const ThreeBodyState& s, const PaneMapping& m, PaneFrame frame) {
    // In the Light pane both theta and y change sign; since the radius is even in theta the point
    // becomes (-rho sin t, -rho cos t), the orbit reflected through the origin.
    const double side = frame == PaneFrame::Light ? -1.0 : 1.0;
    tessmoor::DrawWorldCurve(
        c, m, kOrbitSteps,
        [&](int k) {
            const double theta = side * OrbitAngle(k);
            const double rho = BinaryOrbitRadius(s, theta);
            return Vec2{rho * std::sin(theta), side * rho * std::cos(theta)};
        },
        s.OutlineColor, s.OrbitColor);
}

void DrawStarOrbitsAboutCM(Canvas& c, const ThreeBodyState& s, const PaneMapping& m) {
    // Each star's orbit is the relative one scaled by its share; the light share is negated so its
    // orbit lies reflected through the centre of mass, opposite the heavy one.
    for (const double share : {s.HeavyShare, -s.LightShare}) {
        tessmoor::DrawWorldCurve(
            c, m, kOrbitSteps,
            [&](int k) {
                const double theta = OrbitAngle(k);
                const double rho = share * BinaryOrbitRadius(s, theta);
                return Vec2{rho * std::sin(theta), rho * std::cos(theta)};
            },
            s.OutlineColor, s.OrbitColor);
    }
}

bool DrawOsculatingOrbit(Canvas& c, const ThreeBodyState& s, const FigurePixels& px, const PaneMapping& m,
                         const ConicStyle& style,
                         const PhasePoint& planet) {
    tessmoor::ConicDrawing drawing;
    drawing.Limits = style.Limits;
    drawing.Dot = s.OutlineColor;
    drawing.Curve = s.OrbitColor;
    drawing.FocusFill = s.SkyColor;
    drawing.FocusFilled = style.FocusFilled;
    // The focus mark grows with the planet's disc but never past 4 pixels.
    drawing.FocusRadius = std::min(PixelValue(style.FocusFactor * px.PlanetDiscRadius), 4);
    return tessmoor::DrawOsculatingConic(c, m, planet, drawing);
}

HeavySymbolRadii HeavySymbolOf(const FigurePixels& px) {
    return {px.HeavyDiscRadius, px.HeavyRing2Radius, px.HeavyRing3Radius, px.HeavyCoreRadius};
}

void DrawHeavyStarSymbol(Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths& rays,
                         const HeavySymbolRadii& radii) {
    // Rings drawn with a transparent fill leave what lies inside them showing; the filled core
    // goes on last, over the rays' inner ends.
    c.setFillStyle(FillStyle::transparent);
    DrawStarRays(c, at, rays, radii.Disc, s.HeavyStarColor);
    for (const std::int32_t r : {radii.Disc, radii.Ring2, radii.Ring3}) c.circle(at.X, at.Y, r, s.HeavyStarColor);
    DrawDisc(c, at, radii.Core, s.PlanetColor, s.HeavyStarColor);
}

void DrawPaneLightStar(Canvas& c, const ThreeBodyState& s, const FigurePixels& px, PixelPoint at,
                       const RayLengths* rays) {
    DrawDisc(c, at, px.LightDiscRadius, s.LightStarColor, s.OutlineColor);
    DrawRing(c, at, px.LightRingRadius, s.OutlineColor);
    // Rays are drawn only when given, starting at the heavy star's disc radius.
    if (rays) DrawStarRays(c, at, *rays, px.HeavyDiscRadius, s.OutlineColor);
}

void DrawPlanetMarker(Canvas& c, const ThreeBodyState& s, PixelPoint at, std::int32_t disc, std::int32_t ring) {
    DrawDisc(c, at, disc, s.PlanetColor, s.OutlineColor);
    // The ring round the planet is left off when the bright point option is set.
    if (!IsSet(s.BrightPointFlag)) DrawRing(c, at, ring, s.OutlineColor);
}

void DrawPlanetTimeMark(Canvas& c, const ThreeBodyState& s, const FigurePixels& px, PixelPoint at) {
    DrawDisc(c, at, px.PlanetDiscRadius, s.MarkFillColor, s.MarkOutlineColor);
}

}  // namespace threebody
