/*
 * Draws and updates two magnified pictures, each centred on one star and showing the planet
 * relative to it. The Fit methods set each picture's size, centre and zoom. A Redraw stores the
 * symbol radii and planet pixel in the shared FigurePixels, paints the background, axes and
 * optional conic, writes the label, and ends with the star marker and planet drawn in
 * exclusive-or. Later steps depend on that exclusive-or: a marker is erased by drawing it again at
 * the same pixel. So MapPlanet must refresh the current pixel before Step, and the previous pixel
 * must still be the one last drawn.
 */
#include "threebody/draw/magnified_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/numbers.h"
#include "common/draw/star_field.h"

namespace threebody {

namespace {

using tessmoor::Canvas;
using tessmoor::DrawMode;
using tessmoor::FillStyle;



// Returns a reference so MapPlanet can write the window's current planet pixel in place.
PixelPoint& PlanetNow(FigurePixels& px, AuxStar star) {
    return star == AuxStar::Light ? px.LightWinPlanet : px.HeavyWinPlanet;
}
PixelPoint PlanetBefore(const FigurePixels& px, AuxStar star) {
    return star == AuxStar::Light ? px.LightWinPlanetPrev : px.HeavyWinPlanetPrev;
}

// Only x and y of the four-component PlanetFromHeavy are kept; PlanetFromLight already holds just
// a position.
Vec2 PlanetFrom(const ThreeBodyState& s, AuxStar star) {
    return star == AuxStar::Light ? s.PlanetFromLight : Vec2{s.PlanetFromHeavy.x, s.PlanetFromHeavy.y};
}

// Sets the fill back to solid after every marker, so each caller sees the same fill state whatever
// the marker left.
void DrawPlanet(Canvas& c, const ThreeBodyState& s, const FigurePixels& px, PixelPoint at) {
    DrawPlanetMarker(c, s, at, px.PlanetDiscRadius, px.PlanetRingRadius);
    c.setFillStyle(FillStyle::solid);
}

// At least one and at most two decimals, with a decimal comma when the print settings ask for it;
// e.g. 3.14159 gives "3.14" and 2 gives "2.0".
std::string Ratio(const ThreeBodyState& s, double q) {
    return tessmoor::formatNumber(q, "0.0#", s.Print.DecimalCommaFlag);
}

// The negated test also rejects a NaN share; at 0.01 or below no arguments are given, since
// dividing by the square root of a tiny share would make the scaled velocity huge.
std::optional<PhasePoint> LightArguments(const ThreeBodyState& s) {
    if (!(s.LightShare > 0.01)) return std::nullopt;
    const Vec2 w = PlanetVelocityFromLight(s);
    const double root = std::sqrt(s.LightShare);
    // Example: LightShare 0.25 gives root 0.5, so a relative velocity (0.3, -0.1) becomes (0.6,
    // -0.2).
    return PhasePoint{s.PlanetFromLight.x, s.PlanetFromLight.y, w.x / root, w.y / root};
}

// Always yields arguments, with no share test; PlanetFromHeavy must be current.
PhasePoint HeavyArguments(const ThreeBodyState& s) {
    const double root = std::sqrt(s.HeavyShare);
    const PhasePoint& q = s.PlanetFromHeavy;
    return {q.x, q.y, q.vx / root, q.vy / root};
}

// Pixel size and centre of a magnified picture.
void SetSizeAndCentre(const Canvas& c, PixelSize& size, PixelPoint& centre) {
    // The centre is half the size, rounded half to even; e.g. a 301 x 200 picture gives (150,
    // 100).
    size = {c.pixelWidth(), c.pixelHeight()};
    centre = {PixelValue(0.5 * size.Width), PixelValue(0.5 * size.Height)};
}

}  // namespace

// Only an exactly zero scale is guarded; e.g. zoom 40 over a view scale of 16 gives 2.5.
double Magnification(float zoom, float viewScale) {
    return viewScale != 0 ? static_cast<double>(zoom) / static_cast<double>(viewScale) : 0.0;
}

// The float cast can overflow to infinity or underflow to 0, and NaN or negative candidates fail
// the test; in all those cases the old zoom stays.
void MagnifiedFigures::KeepZoomIfUsable(float& zoom, double candidate) {
    const auto z = static_cast<float>(candidate);
    if (std::isfinite(z) && z > 0) zoom = z;
}

// Holds references only, so both canvases and the random source must outlive this object.
MagnifiedFigures::MagnifiedFigures(Canvas& light, Canvas& heavy, tessmoor::UniformRandom& random)
    : light_(light), heavy_(heavy), random_(random) {}

PaneMapping MagnifiedFigures::Mapping(AuxStar star) const {
    // Both windows follow the orientation last chosen by the main view's scaling.
    const bool portrait = IsSet(Pixels().PortraitFlag);
    if (star == AuxStar::Light) return {Pixels().LightWinCentre, Pixels().LightWinZoom, portrait};
    return {Pixels().HeavyWinCentre, Pixels().HeavyWinZoom, portrait};
}

void MagnifiedFigures::FitLightStarWindow(const ThreeBodyState& s) {
    SetSizeAndCentre(light_, Pixels().LightWinSize, Pixels().LightWinCentre);
    const double w = Pixels().LightWinSize.Width, h = Pixels().LightWinSize.Height;
    const double dL = s.LightFrameStart.Distance, dH = s.HeavyFrameStart.Distance;
    // Example: a 400 x 300 picture, HeavyShare 0.9 and dL 0.3 give 0.9 x 0.4 x 300 / 0.3 = 360
    // pixels per unit. The fallback uses the height alone and needs the planet more than 0.1 from
    // the heavy star at the start.
    if (dL > 0.01) {
        KeepZoomIfUsable(Pixels().LightWinZoom, s.HeavyShare * 0.4 * std::min(w, h) / dL);
    } else if (dH > 0.1) {
        KeepZoomIfUsable(Pixels().LightWinZoom, s.HeavyShare * 0.7 * h / dH);
    }
}

void MagnifiedFigures::FitHeavyStarWindow(const ThreeBodyState& s) {
    SetSizeAndCentre(heavy_, Pixels().HeavyWinSize, Pixels().HeavyWinCentre);
    const double side = std::min(Pixels().HeavyWinSize.Width, Pixels().HeavyWinSize.Height);
    const double dL = s.LightFrameStart.Distance, dH = s.HeavyFrameStart.Distance;
    // Unlike the light window, the fallback uses the smaller side and accepts any positive dH.
    if (dL > 0.05) {
        KeepZoomIfUsable(Pixels().HeavyWinZoom, s.HeavyShare * 0.4 * side / dL);
    } else if (dH > 0) {
        KeepZoomIfUsable(Pixels().HeavyWinZoom, s.HeavyShare * 0.7 * side / dH);
    }
}

void MagnifiedFigures::StartRedraw(Canvas& c, const ThreeBodyState& s, PixelSize size) {
    // Resets scale, mode, pen and font, so state left by earlier exclusive-or steps or labels does
    // not leak into the redraw.
    c.setScalePixels();
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setPenStyle(tessmoor::PenStyle::solid);
    c.setFontBold(false);
    c.setBackColor(s.SkyColor);
    if (IsSet(s.StarsFlag)) {
        const std::array<Canvas*, 1> picture{&c};
        // The star field is sized from the picture's width in twips together with the screen
        // width.
        DrawStarField(picture, size.Width, size.Height,
                      tessmoor::StarPairsFor(size.Width * c.twipsPerPixelX(), s.ScreenWidth), random_);
    } else {
        c.clear();
    }
}

void MagnifiedFigures::DrawCrossLines(Canvas& c, PixelSize size, PixelPoint centre, std::int32_t gap) const {
    DrawAxesWithGap(c, size.Width, size.Height, centre.X, centre.Y, gap);
}

std::string MagnifiedFigures::RedrawLightStarWindow(const ThreeBodyState& s) {
    Canvas& c = light_;
    const std::int32_t rl = Pixels().LightDiscRadius;
    // Radii a and a + 1 for DrawLightStarMarker; e.g. a disc radius of 4 gives {4, 5}.
    Pixels().LightWinSymbol = {rl, rl + 1};
    // The sphere ring's pixel radius is the mass scale times the zoom; e.g. 0.05 at zoom 360 gives
    // 18.
    Pixels().LightWinSphereRadius = PixelValue(s.MassScale * Pixels().LightWinZoom);
    // Current and previous pixels start equal, so the first Step erases the marker exactly where
    // EndRedraw drew it.
    Pixels().LightWinPlanet = Pixels().LightWinPlanetPrev = Mapping(AuxStar::Light).ToPixel(s.PlanetFromLight.x, s.PlanetFromLight.y);
    StartRedraw(c, s, Pixels().LightWinSize);
    DrawCrossLines(c, Pixels().LightWinSize, Pixels().LightWinCentre, 2 * rl);
    // The dashed sphere ring appears only for mass ratios below 0.25; the pen goes back to solid
    // afterwards.
    if (s.MassRatio < 0.25) {
        c.setPenStyle(tessmoor::PenStyle::dashed);
        DrawRing(c, Pixels().LightWinCentre, Pixels().LightWinSphereRadius, kSphereColor);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    if (IsSet(s.OsculOrbitsFlag)) {
        // Drawn before EndRedraw, so the conic lies under the exclusive-or markers; skipped when
        // the light star's share is too small.
        if (const auto planet = LightArguments(s)) DrawOsculatingOrbitLight(s, *planet);
    }
    std::string caption = LabelLightStarWindow(s);
    EndRedraw(c, s, AuxStar::Light, Pixels().LightWinPlanet);
    return caption;
}

std::string MagnifiedFigures::RedrawHeavyStarWindow(const ThreeBodyState& s) {
    Canvas& c = heavy_;
    const std::int32_t rh = Pixels().HeavyDiscRadius;
    // Example: a disc radius of 6 gives {6, 7, 4, 3}, since 0.75 x 6 = 4.5 rounds half to even to
    // 4.
    Pixels().HeavyWinSymbol = {rh, rh + 1, PixelValue(0.75 * rh), PixelValue(0.5 * rh)};
    Pixels().HeavyWinPlanet = Pixels().HeavyWinPlanetPrev =
        Mapping(AuxStar::Heavy).ToPixel(s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    StartRedraw(c, s, Pixels().HeavyWinSize);
    DrawCrossLines(c, Pixels().HeavyWinSize, Pixels().HeavyWinCentre, 2 * rh);
    if (IsSet(s.OsculOrbitsFlag)) DrawOsculatingOrbitHeavy(s, HeavyArguments(s));
    std::string caption = LabelHeavyStarWindow(s);
    EndRedraw(c, s, AuxStar::Heavy, Pixels().HeavyWinPlanet);
    return caption;
}

void MagnifiedFigures::EndRedraw(Canvas& c, const ThreeBodyState& s, AuxStar star, PixelPoint planet) {
    // At time zero, when marks are on, the time mark goes down in copy mode before the
    // exclusive-or markers are laid over it.
    if (s.TickCount == 0 && s.MarksStyle != 0) DrawPlanetTimeMark(c, s, Pixels(), planet);
    // Everything from here to the end is toggled, so Step and DrawTimeMark can erase it by drawing
    // it again.
    c.setDrawMode(DrawMode::exclusiveOr);
    if (star == AuxStar::Light) {
        DrawLightStarMarker(c, s);
    } else {
        DrawHeavyStarMarker(c, s);
    }
    DrawPlanet(c, s, Pixels(), planet);
    c.setDrawMode(DrawMode::copy);
}

std::string MagnifiedFigures::Label(const ThreeBodyState& s, AuxStar star, double viewScale,
                                    std::string_view caption, std::string_view title, double stripHeight,
                                    tessmoor::Color titleColor) {
    Canvas& c = Picture(star);
    const float zoom = star == AuxStar::Light ? Pixels().LightWinZoom : Pixels().HeavyWinZoom;
    const std::string q = Ratio(s, Magnification(zoom, static_cast<float>(viewScale)));
    const PixelSize size = star == AuxStar::Light ? Pixels().LightWinSize : Pixels().HeavyWinSize;
    c.setDrawMode(DrawMode::copy);
    // Blanks a sky strip across the top in copy mode, so the new title does not overprint the old
    // one.
    c.box(0, 0, size.Width, stripHeight, tessmoor::BoxFill::filled, s.SkyColor);
    c.setForeColor(titleColor);
    c.setCurrentPosition(5, 0);
    // Both strings end with the ratio and " : 1)"; e.g. a ratio of 2.5 ends them with "2.5 : 1)".
    c.print(std::string(title) + q + " : 1)");
    return std::string(caption) + q + " : 1)";
}

std::string MagnifiedFigures::LabelLightStarWindow(const ThreeBodyState& s) {
    // In the pair view the light window is compared with the light pane's scale, otherwise with
    // the single view's scale.
    const bool pairView = IsSet(s.ViewFlags[view::HelGeo]);
    // The strip is one text height plus 3 pixels; the heavy window uses a fixed 20.
    const double strip = light_.textHeight("R") + 3;
    return Label(s, AuxStar::Light, pairView ? Pixels().LightPaneScale : Pixels().SingleViewScale, "Система 2-й звезды (",
                 "Система легкой звезды (", strip, s.OutlineColor);
}

std::string MagnifiedFigures::LabelHeavyStarWindow(const ThreeBodyState& s) {
    const bool pairView = IsSet(s.ViewFlags[view::HelGeo]);
    return Label(s, AuxStar::Heavy, pairView ? Pixels().HeavyPaneScale : Pixels().SingleViewScale, "Система 1-й звезды (",
                 "Система тяжелой звезды (", 20, s.OutlineColor);
}

ConicStyle MagnifiedFigures::AuxConicStyle() const { return {ConicLimits{2.5, 10, 0.9, 0.01}, 0.5, true}; }

void MagnifiedFigures::DrawOsculatingOrbitLight(const ThreeBodyState& s, const PhasePoint& planet) {
    DrawOsculatingOrbit(light_, s, Pixels(), Mapping(AuxStar::Light), AuxConicStyle(), planet);
}

void MagnifiedFigures::DrawOsculatingOrbitHeavy(const ThreeBodyState& s, const PhasePoint& planet) {
    DrawOsculatingOrbit(heavy_, s, Pixels(), Mapping(AuxStar::Heavy), AuxConicStyle(), planet);
}

bool MagnifiedFigures::DrawCurrentOsculatingOrbit(const ThreeBodyState& s, AuxStar star) {
    const std::optional<PhasePoint> planet = star == AuxStar::Light ? LightArguments(s) : HeavyArguments(s);
    if (!planet) return false;
    // g = v² r is below 2 exactly when v²/2 - 1/r < 0 for a unit gravitational parameter, that is,
    // a closed orbit. E.g. r 1 and speed 1.2 give g 1.44 and a conic is drawn; speed 1.5 gives
    // 2.25 and nothing is drawn. A NaN value also fails.
    const double g = (planet->vx * planet->vx + planet->vy * planet->vy) * std::hypot(planet->x, planet->y);
    if (!(g < 2)) return false;
    Canvas& c = Picture(star);
    // The conic starts at the planet, inside its exclusive-or marker: lift the marker first.
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawPlanet(c, s, Pixels(), PlanetNow(Pixels(), star));
    if (star == AuxStar::Light) {
        DrawOsculatingOrbitLight(s, *planet);
    } else {
        DrawOsculatingOrbitHeavy(s, *planet);
    }
    // DrawOsculatingOrbit leaves copy mode, so exclusive-or is set again; otherwise the marker
    // would be copied rather than toggled back over the conic.
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawPlanet(c, s, Pixels(), PlanetNow(Pixels(), star));
    c.setDrawMode(DrawMode::copy);
    return true;
}

void MagnifiedFigures::MapPlanet(const ThreeBodyState& s) {
    // Only the current pixels change; the previous ones stay for Step to erase.
    for (const AuxStar star : {AuxStar::Light, AuxStar::Heavy}) {
        const Vec2 q = PlanetFrom(s, star);
        PlanetNow(Pixels(), star) = Mapping(star).ToPixel(q.x, q.y);
    }
}

void MagnifiedFigures::Step(const ThreeBodyState& s, AuxStar star) {
    Canvas& c = Picture(star);
    const PixelPoint before = PlanetBefore(Pixels(), star), now = PlanetNow(Pixels(), star);
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setPenWidth(1);
    // Redrawing at the previous pixel in exclusive-or with pen width 1 erases the marker exactly
    // as it was drawn.
    DrawPlanet(c, s, Pixels(), before);
    if (IsSet(s.TracesFlag)) {
        // The trace is copied between the erase and the redraw, so later toggles of the new marker
        // leave the trace beneath it intact.
        c.setDrawMode(DrawMode::copy);
        c.setPenWidth(s.TraceWidth);
        c.line(before.X, before.Y, now.X, now.Y, s.PlanetTraceColor);
        // Back to width 1 and exclusive-or, so the new marker matches the one the next step will
        // erase.
        c.setPenWidth(1);
        c.setDrawMode(DrawMode::exclusiveOr);
    }
    DrawPlanet(c, s, Pixels(), now);
    c.setDrawMode(DrawMode::copy);
}

void MagnifiedFigures::StepLightStarWindow(const ThreeBodyState& s) { Step(s, AuxStar::Light); }
void MagnifiedFigures::StepHeavyStarWindow(const ThreeBodyState& s) { Step(s, AuxStar::Heavy); }

void MagnifiedFigures::DrawTimeMark(const ThreeBodyState& s, AuxStar star) {
    Canvas& c = Picture(star);
    const PixelPoint now = PlanetNow(Pixels(), star);
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawPlanet(c, s, Pixels(), now);
    c.setDrawMode(DrawMode::copy);
    // Erasing first and redrawing after puts the copied time mark beneath the marker, so the
    // marker's later erase leaves the mark in place.
    DrawPlanetTimeMark(c, s, Pixels(), now);
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawPlanet(c, s, Pixels(), now);
    c.setDrawMode(DrawMode::copy);
}

void MagnifiedFigures::DrawHitMark(const ThreeBodyState& s, AuxStar star, tessmoor::Color outline) {
    Canvas& c = Picture(star);
    const PixelPoint now = PlanetNow(Pixels(), star);
    // Copy mode makes the hit mark permanent; it stays after the marker moves on.
    c.setDrawMode(DrawMode::copy);
    if (!IsSet(s.BrightPointFlag)) DrawRing(c, now, Pixels().PlanetRingRadius, s.PenColor);
    DrawDisc(c, now, Pixels().PlanetDiscRadius, s.HitColor, outline);
}

void MagnifiedFigures::Zoom(const ThreeBodyState&, AuxStar star, ZoomDirection direction) {
    float& zoom = star == AuxStar::Light ? Pixels().LightWinZoom : Pixels().HeavyWinZoom;
    // Example: zoom 100 becomes 125 zooming in and 80 zooming out; since 1.25 x 0.8 = 1, in then
    // out comes back to about the start.
    KeepZoomIfUsable(zoom, zoom * (direction == ZoomDirection::In ? 1.25f : 0.8f));
}

void MagnifiedFigures::DrawLightStarMarker(Canvas& c, const ThreeBodyState& s) const {
    const std::int32_t a = Pixels().LightWinSymbol[0];
    // Rays are sized from the light symbol's radius a by the same rule as the heavy star's; the
    // disc is one pixel wider than the ring drawn over it.
    DrawStarRays(c, Pixels().LightWinCentre, RaysForHeavyDisc(a), a, s.OutlineColor);
    DrawDisc(c, Pixels().LightWinCentre, a + 1, s.LightStarColor, s.OutlineColor);
    DrawRing(c, Pixels().LightWinCentre, a, s.OutlineColor);
    c.setFillStyle(FillStyle::solid);
}

void MagnifiedFigures::DrawHeavyStarMarker(Canvas& c, const ThreeBodyState& s) const {
    const auto& r = Pixels().HeavyWinSymbol;
    DrawStarRays(c, Pixels().HeavyWinCentre, RaysForHeavyDisc(r[0]), r[0], s.OutlineColor);
    for (const std::int32_t radius : {r[0], r[1], r[2]}) DrawRing(c, Pixels().HeavyWinCentre, radius, s.HeavyStarColor);
    DrawDisc(c, Pixels().HeavyWinCentre, r[3], s.PlanetColor, s.HeavyStarColor);
}

}  // namespace threebody
