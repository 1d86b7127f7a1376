/*
 * Draws lindaro's two magnified side windows, one about the light star and one about the heavy
 * star, on top of the shared MagnifiedFigures machinery. The free functions choose the divisor
 * that sizes each star's disc: the pane scale of the selected view when it rounds to a nonzero
 * pixel value, otherwise the single-view scale. Each redraw stores the pixel sizes and satellite
 * positions into Pixels(), paints the background items in copy mode and the discs and markers in
 * exclusive-or mode, then returns both modes to solid fill and copy. It also builds the window's
 * caption.
 */
#include "threebody/lindaro/draw/lindaro_magnified_figures.h"

#include <cmath>
#include <limits>

#include "threebody/draw/view_figure.h"

namespace threebody {

namespace {

using tessmoor::Canvas;
using tessmoor::DrawMode;

bool Selected(const ThreeBodyState& s, int viewIndex) { return IsSet(s.ViewFlags[static_cast<std::size_t>(viewIndex)]); }

// A pane scale that rounds to zero pixels is passed over as a divisor, so the choice falls to the
// next view or to the single-view scale.
bool RoundsToSomething(float scale) { return PixelValue(scale) != 0; }

// When HelGeo is selected, the caption scales by the pane scale the caller passes (light or
// heavy). Otherwise it scales by the single-view scale.
double LabelDivisor(const ThreeBodyState& s, const FigurePixels& px, float pairViewScale) {
    return Selected(s, view::HelGeo) ? pairViewScale : px.SingleViewScale;
}

}  // namespace

// The first match wins, in this order: HelGeo uses the light pane, HelCen the heavy pane, GeoCen
// the centre pane. Each applies only if its scale rounds to something. For example, HelGeo
// selected with LightPaneScale rounding to 0 goes on to test HelCen.
double LightWindowDivisor(const ThreeBodyState& s, const FigurePixels& px) {
    if (Selected(s, view::HelGeo) && RoundsToSomething(px.LightPaneScale)) return px.LightPaneScale;
    if (Selected(s, view::HelCen) && RoundsToSomething(px.HeavyPaneScale)) return px.HeavyPaneScale;
    if (Selected(s, view::GeoCen) && RoundsToSomething(px.CentrePaneScale)) return px.CentrePaneScale;
    return px.SingleViewScale;
}

// Unlike the light window, HelGeo or HelCen returns HeavyPaneScale even when it rounds to zero.
// Only the GeoCen case requires it to round to something.
double HeavyWindowDivisor(const ThreeBodyState& s, const FigurePixels& px) {
    if (Selected(s, view::HelGeo) || Selected(s, view::HelCen) ||
        (Selected(s, view::GeoCen) && RoundsToSomething(px.HeavyPaneScale))) {
        return px.HeavyPaneScale;
    }
    return px.SingleViewScale;
}

// The radius grows with the square root of zoom over divisor: radius 10, zoom 4 and divisor 1 give
// 20. The !(divisor > 0) test also catches NaN, so a NaN, zero, negative or infinite divisor
// leaves the radius as given.
std::int32_t MagnifiedRadius(std::int32_t radius, float zoom, double divisor) {
    if (!(divisor > 0) || !std::isfinite(divisor)) return radius;
    return PixelValue(radius * std::sqrt(static_cast<double>(zoom) / divisor));
}

LindaroMagnifiedFigures::LindaroMagnifiedFigures(Canvas& light, Canvas& heavy, tessmoor::UniformRandom& random,
                                                 const LindaroState& lindaro)
    : MagnifiedFigures(light, heavy, random), lindaro_(lindaro) {}

// The start mark shows only before the first tick of a run, and only while time marks are switched
// on.
bool LindaroMagnifiedFigures::StartMarkShown(const ThreeBodyState& s) const {
    return s.TickCount == 0 && IsSet(lindaro_.TimeMarksFlag);
}

void LindaroMagnifiedFigures::FitLightStarWindow(const ThreeBodyState& s) {
    MagnifiedFigures::FitLightStarWindow(s);
    // The negated comparison also takes this branch when the distance is NaN. The zoom offered
    // here is HeavyShare·0.7·height/HeavyFrameStart.Distance: for example, 0.5, a 200-pixel height
    // and distance 1 give 70.
    if (!(s.LightFrameStart.Distance > 0.01)) {
        KeepZoomIfUsable(Pixels().LightWinZoom, s.HeavyShare * 0.7 * Pixels().LightWinSize.Height / s.HeavyFrameStart.Distance);
    }
}

std::string LindaroMagnifiedFigures::RedrawLightStarWindow(const ThreeBodyState& s) {
    Canvas& c = Picture(AuxStar::Light);
    const std::int32_t planet = MagnifiedRadius(Pixels().LightDiscRadius, Pixels().LightWinZoom, LightWindowDivisor(s, Pixels()));
    Pixels().LightWinSphereRadius = PixelValue(s.MassScale * Pixels().LightWinZoom);
    const PixelPoint satellite = Mapping(AuxStar::Light).ToPixel(s.PlanetFromLight.x, s.PlanetFromLight.y);
    // Current and previous satellite positions are set to the same point, so the picture starts
    // with no step between them.
    Pixels().LightWinPlanet = Pixels().LightWinPlanetPrev = satellite;
    StartRedraw(c, s, Pixels().LightWinSize);
    DrawCrossLines(c, Pixels().LightWinSize, Pixels().LightWinCentre, 0);
    // The ring radius is MassScale times the window zoom, stored above. The pen goes back to solid
    // right after the dashed ring.
    if (s.MassRatio < 0.25) {
        // The planet's sphere of influence, (m/M)^0.4 of the star-planet distance.
        c.setPenStyle(tessmoor::PenStyle::dashed);
        DrawRing(c, Pixels().LightWinCentre, Pixels().LightWinSphereRadius, kSphereColor);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    if (IsSet(s.OsculOrbitsFlag)) {
        if (const auto arguments = OsculatingArguments(s, PaneFrame::Light)) DrawOsculatingOrbitLight(s, *arguments);
    }
    std::string caption = LabelLightStarWindow(s);
    // The time mark is drawn in copy mode, before the switch to exclusive-or for the discs.
    if (StartMarkShown(s)) DrawPlanetTimeMark(c, s, Pixels(), satellite);
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawDisc(c, Pixels().LightWinCentre, planet, s.LightStarColor, s.OutlineColor);
    DrawDisc(c, satellite, Pixels().PlanetDiscRadius, s.PlanetColor, s.OutlineColor);
    DrawRing(c, Pixels().LightWinCentre, planet + 1, s.OutlineColor);
    if (!IsSet(s.BrightPointFlag)) DrawRing(c, satellite, Pixels().PlanetRingRadius, s.OutlineColor);
    c.setFillStyle(tessmoor::FillStyle::solid);
    c.setDrawMode(DrawMode::copy);
    return caption;
}

std::string LindaroMagnifiedFigures::RedrawHeavyStarWindow(const ThreeBodyState& s) {
    Canvas& c = Picture(AuxStar::Heavy);
    const std::int32_t f = MagnifiedRadius(Pixels().HeavyDiscRadius, Pixels().HeavyWinZoom, HeavyWindowDivisor(s, Pixels()));
    // The four symbol radii come from one disc radius: f = 8 gives 8, 9, 6 and 4.
    const HeavySymbolRadii symbol{f, f + 1, PixelValue(0.75 * f), PixelValue(0.5 * f)};
    Pixels().HeavyWinSymbol = {symbol.Disc, symbol.Ring2, symbol.Ring3, symbol.Core};
    const PixelPoint satellite = Mapping(AuxStar::Heavy).ToPixel(s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    Pixels().HeavyWinPlanet = Pixels().HeavyWinPlanetPrev = satellite;
    StartRedraw(c, s, Pixels().HeavyWinSize);
    DrawCrossLines(c, Pixels().HeavyWinSize, Pixels().HeavyWinCentre, 2 * f);
    if (IsSet(s.OsculOrbitsFlag)) {
        if (const auto arguments = OsculatingArguments(s, PaneFrame::Heavy)) DrawOsculatingOrbitHeavy(s, *arguments);
    }
    std::string caption = LabelHeavyStarWindow(s);
    c.setDrawMode(DrawMode::exclusiveOr);
    // Here the star symbol is drawn in exclusive-or first. The time mark follows in copy mode, and
    // the planet marker comes last in exclusive-or again.
    DrawHeavyStarSymbol(c, s, Pixels().HeavyWinCentre, RaysForHeavyDisc(f), symbol);
    c.setDrawMode(DrawMode::copy);
    if (StartMarkShown(s)) DrawPlanetTimeMark(c, s, Pixels(), satellite);
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawPlanetMarker(c, s, satellite, Pixels().PlanetDiscRadius, Pixels().PlanetRingRadius);
    c.setFillStyle(tessmoor::FillStyle::solid);
    c.setDrawMode(DrawMode::copy);
    return caption;
}

std::string LindaroMagnifiedFigures::LabelLightStarWindow(const ThreeBodyState& s) {
    // When HelGeo is selected, the long title has two blanks before the parenthesis, otherwise
    // one. The short title is passed alongside, and the text height of "R" plus 3 goes along with
    // them.
    const std::string_view title =
        Selected(s, view::HelGeo) ? "Геоцентрическая система  (" : "Геоцентрическая система (";
    return Label(s, AuxStar::Light, LabelDivisor(s, Pixels(), Pixels().LightPaneScale), "Геоцентрич. система (", title,
                 Picture(AuxStar::Light).textHeight("R") + 3, s.PenColor);
}

std::string LindaroMagnifiedFigures::LabelHeavyStarWindow(const ThreeBodyState& s) {
    return Label(s, AuxStar::Heavy, LabelDivisor(s, Pixels(), Pixels().HeavyPaneScale), "Гелиоцентрич. система (",
                 "Гелиоцентрическая система (", Picture(AuxStar::Heavy).textHeight("R") + 3, s.PenColor);
}

ConicStyle LindaroMagnifiedFigures::AuxConicStyle() const {
    return {ConicLimits{std::numeric_limits<double>::infinity(), 10, 0.9, 0.01}, 0.65, true};
}

}  // namespace threebody
