#pragma once
// Fitting the view pictures to the planets' orbits, and the zoom steps.
//
// The extent E is the distance in AU that fits into half the picture's smaller side at zoom 0;
// the scale is 0.5 * smaller side / E * 1.25^ZoomExponent pixels per AU. The star's disc is
// sqrt(2 R0) * scale pixels within the screen's limits; a planet's follows from it by the square
// root of its radius ratio (or of its mass, when that is larger).

#include <array>

#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

// The largest distance a planet reaches, from its entered start: the apocentre
// r0 / (2 / q^2 - 1) when its speed q (circular speeds) lies strictly between 1 and `bound`,
// else r0.
float ApocentreEstimate(const PlanetStart& p, double bound = 1.35);

// Extents of the single frames: heliocentric, centre of mass, geocentric.
float HelioExtent(const PlanetarySim& s);
float CenterExtent(const PlanetarySim& s);
float GeoExtent(const PlanetarySim& s);

// Fits a single-frame window's picture of `width` x `height` pixels at the record's zoom
// exponent, with the view's marker sizes.
void ScaleSingleView(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& geometry,
                     std::int32_t width, std::int32_t height);

// Fits both panes of a two-frame window (panes of the frames the window shows, first pane first).
void ScaleTwinView(const PlanetarySim& s, PaneView& first, PaneView& second, ViewPixels& px, ViewGeometry& geometry,
                   std::int32_t width, std::int32_t height);

// A single-frame picture's scale and origin as the print fits its figure to them (the record's
// ViewNormScale): scale / smaller side, origin x / width, origin y / height.
std::array<float, 3> NormScale(const PaneView& pane, const ViewGeometry& geometry);

// The part of a zoom rectangle the zoom needs, in pixels.
struct ZoomRect {
    std::int32_t Left = 0, Top = 0, Right = 0;
};

enum class ZoomVerdict { Done, TooFar };

// Zooms a single-frame picture by 1.25 about its middle (no rectangle; the caller then raises
// the record's ZoomExponent by 1) or into `rect` so that it fills the picture. Refused, changing
// nothing, when the picture would be more than kMaxZoomedScale pixels per AU or its origin
// further than kMaxOriginOffset away.
ZoomVerdict ZoomSingleIn(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& geometry,
                         const ZoomRect* rect);
// Zooms out by 1.25 about the middle; the caller lowers ZoomExponent by 1.
void ZoomSingleOut(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& geometry);

// Two-frame windows: pane A is the pane the window zooms first (the centre-of-mass pane of
// Form_HelCen and Form_CenGeo, the heliocentric pane of Form_HelGeo). ZoomTwinIn done and
// ZoomTwinOut change ZoomExponent by +1 and -1 as the single zooms do.
ZoomVerdict ZoomPaneIntoRect(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& geometry,
                             const ZoomRect& rect);
ZoomVerdict ZoomTwinIn(const PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& geometry,
                       bool bTakesStarDisc);
void ZoomTwinOut(const PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& geometry);

inline constexpr double kMaxZoomedScale = 1e7;
inline constexpr double kMaxOriginOffset = 1e7;

}  // namespace planetsystem
