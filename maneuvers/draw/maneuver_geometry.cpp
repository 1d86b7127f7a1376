/*
 * Works out where the main and relative pictures place things in pixels: size, dial, and a scale
 * and origin that come either from a default view or from a fit to recorded extents. Each placing
 * sets the size and scale first. Sizes or KeepingScale then derive the Earth's pixel radius and
 * the markers from the scale, which lets a picture keep its scale when the record changes.
 * ExtentsShowing turns a placing back into extents whose fit gives that same placing.
 */
#include "maneuvers/draw/maneuver_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace maneuvers {

using tessmoor::roundToInt16;

namespace {

// Example: an 800 × 600 picture gives a dial radius of 30, centred at (752, 48), 1.6 radii from
// the right and top edges.
void Dial(MainGeometry& g) {
    g.DialRadius = roundToInt16(0.05 * std::min(g.Width, g.Height));
    g.DialCenterX = roundToInt16(g.Width - 1.6 * g.DialRadius);
    g.DialCenterY = roundToInt16(1.6 * g.DialRadius);
}

MainGeometry Frame(int width, int height, const ManeuverShared& s) {
    MainGeometry g;
    // Sizes below 1 are raised to 1, so scales are never computed from a zero dimension.
    g.Width = std::max(1, width);
    g.Height = std::max(1, height);
    Dial(g);
    g.ShownRadius = static_cast<float>((1 + s.MaxHeight) / (1 + s.InitialHeight));
    return g;
}

void Sizes(MainGeometry& g, const ManeuverShared& s) {
    // The Earth's radius is 1/(1 + InitialHeight) orbit units: InitialHeight 0.25 with scale 250
    // gives 200 pixels.
    g.EarthRadiusPx = static_cast<float>(g.Scale * (1 / (1 + s.InitialHeight)));
    g.Sizes = MarkerSizesFor(g.Scale, g.EarthRadiusPx, g.Width, tessmoor::IsSet(s.BrightPointFlag));
}

}  // namespace

tessmoor::CanvasPoint MainGeometry::ToPoint(double x, double y) const {
    return {OriginX + x * Scale, OriginY - y * Scale};
}

tessmoor::CanvasPoint RelativeGeometry::ToPoint(double xi, double eta) const {
    return {OriginX + xi * Scale, OriginY - (eta + 1) * Scale};
}

MarkerSizes MarkerSizesFor(float scale, float earthRadiusPx, int width, bool brightPoint) {
    MarkerSizes m;
    const float d = scale - earthRadiusPx;  // the station's height in pixels
    // Example: width 800, Earth radius 200 px and scale 240 give d = 40. The station mark starts
    // at 14, is raised to the floor of 16 and clamped to 12. The ship mark starts at 10, is raised
    // to 12 and clamped to 8.
    int station = roundToInt16(0.07f * earthRadiusPx);
    if (static_cast<float>(station) > d) station = roundToInt16(0.9f * d);
    if (0.02f * static_cast<float>(width) > static_cast<float>(station)) station = roundToInt16(0.02 * width);
    m.StationMarkRadius = std::clamp(station, 5, 12);
    int ship = roundToInt16(0.05f * earthRadiusPx);
    if (static_cast<float>(ship) > d) ship = roundToInt16(0.7f * d);
    if (0.015f * static_cast<float>(width) > static_cast<float>(ship)) ship = roundToInt16(0.015 * width);
    m.ShipMarkRadius = std::clamp(ship, 4, 8);
    m.StationRingRadius = m.StationMarkRadius + 1;
    m.ShipRingRadius = m.ShipMarkRadius + 1;
    // The bright point shrinks the moving markers to three quarters: 12 becomes 9.
    m.StationMarkerRadius = brightPoint ? roundToInt16(0.75 * m.StationMarkRadius) : m.StationMarkRadius;
    m.ShipMarkerRadius = brightPoint ? roundToInt16(0.75 * m.ShipMarkRadius) : m.ShipMarkRadius;
    m.ArrowScale = 0.3f * static_cast<float>(width);
    // Continuing the example, ArrowScale 240 gives a head of max(18, 10) = 18 and a half width of
    // 6.
    m.ArrowHead = std::max(roundToInt16(1.5 * m.StationMarkRadius), roundToInt16(0.04f * m.ArrowScale));
    m.ArrowHalfWidth = roundToInt16(m.ArrowHead / 3.0);
    return m;
}

MainGeometry DefaultMainScale(int width, int height, const ManeuverShared& s) {
    MainGeometry g = Frame(width, height, s);
    // A circle of ShownRadius units then spans 0.8 of the smaller side.
    g.Scale = 0.4f * static_cast<float>(std::min(g.Width, g.Height)) / g.ShownRadius;
    g.OriginX = g.Width / 2.0f;
    g.OriginY = g.Height / 2.0f;
    Sizes(g, s);
    return g;
}

MainGeometry MainScaleFromExtents(int width, int height, const ManeuverShared& s) {
    MainGeometry g = Frame(width, height, s);
    const PlaneExtents& e = s.InertialExtents;
    const float spanX = std::max(e.xmax - e.xmin, 1e-6f);
    const float spanY = std::max(e.ymax - e.ymin, 1e-6f);
    // Example: extents −2..2 by −1..1 in an 800 × 600 picture give 180 and 270, so 180; the
    // origins below centre the extents' midpoint.
    g.Scale = std::min(0.9f * g.Width / spanX, 0.9f * g.Height / spanY);
    g.OriginX = g.Width / 2.0f - (e.xmax + e.xmin) / 2 * g.Scale;
    g.OriginY = g.Height / 2.0f + (e.ymax + e.ymin) / 2 * g.Scale;
    Sizes(g, s);
    g.FromExtents = true;
    return g;
}

RelativeGeometry RelativeScaleDefault(int width, int height, const ManeuverShared& s, double relShownRadius) {
    if (tessmoor::IsSet(s.RelativeViewGlobal)) return RelativeScaleGlobalDefault(width, height, s, relShownRadius);
    RelativeGeometry g;
    g.Width = std::max(1, width);
    g.Height = std::max(1, height);
    // A span of InitialHeight units fills half the height, and the origin puts the ship's (RelXi,
    // RelEta) at the centre.
    g.Scale = static_cast<float>(0.5 * g.Height / s.InitialHeight);
    g.OriginX = static_cast<float>(g.Width / 2.0 - s.RelXi * g.Scale);
    g.OriginY = static_cast<float>(g.Height / 2.0 + (s.RelEta + 1) * g.Scale);
    return KeepingScale(g, s);
}

RelativeGeometry RelativeScaleGlobalDefault(int width, int height, const ManeuverShared& s, double relShownRadius) {
    RelativeGeometry g;
    g.Width = std::max(1, width);
    g.Height = std::max(1, height);
    g.Scale = static_cast<float>(0.4 * std::min(g.Width, g.Height) / relShownRadius);
    // Puts the relative origin at the picture's centre; that origin stands for eta −1, the Earth's
    // centre.
    g.OriginX = g.Width / 2.0f;
    g.OriginY = g.Height / 2.0f;
    return KeepingScale(g, s);
}

RelativeGeometry RelativeScaleFromExtents(int width, int height, const ManeuverShared& s, double relShownRadius) {
    // Only the global view fits the extents; the local view falls back to its default.
    if (!tessmoor::IsSet(s.RelativeViewGlobal)) return RelativeScaleDefault(width, height, s, relShownRadius);
    RelativeGeometry g;
    g.Width = std::max(1, width);
    g.Height = std::max(1, height);
    const PlaneExtents& e = s.RelativeExtents;
    const float spanXi = std::max(e.xmax - e.xmin, 1e-6f);
    const float spanEta = std::max(e.ymax - e.ymin, 1e-6f);
    g.Scale = std::min(0.9f * g.Width / spanXi, 0.9f * g.Height / spanEta);
    g.OriginX = g.Width / 2.0f - (e.xmax + e.xmin) / 2 * g.Scale;
    // The + 1 matches the eta + 1 of ToPoint.
    g.OriginY = g.Height / 2.0f + ((e.ymax + e.ymin) / 2 + 1) * g.Scale;
    g.FromExtents = true;
    return KeepingScale(g, s);
}

MainGeometry KeepingScale(MainGeometry g, const ManeuverShared& s) {
    Sizes(g, s);
    return g;
}

RelativeGeometry KeepingScale(RelativeGeometry g, const ManeuverShared& s) {
    g.EarthRadiusPx = static_cast<float>(g.Scale * s.EarthRadius);
    return g;
}

namespace {

// The square about (x, y) that the fit of the extents puts at a picture's centre with `scale`.
PlaneExtents SquareFitting(int width, int height, float scale, double x, double y) {
    // A square of side 0.9 min(w, h)/scale, fitted at 0.9 of the picture, gives min(w, h) × scale
    // / min(w, h), which is the same scale.
    const double half = 0.45 * std::min(width, height) / scale;
    return {static_cast<float>(x + half), static_cast<float>(x - half), static_cast<float>(y + half),
            static_cast<float>(y - half)};
}

}  // namespace

PlaneExtents ExtentsShowing(const MainGeometry& g) {
    // Inverts ToPoint at the picture's centre to get the world point shown there.
    return SquareFitting(g.Width, g.Height, g.Scale, (g.Width / 2.0 - g.OriginX) / g.Scale,
                         (g.OriginY - g.Height / 2.0) / g.Scale);
}

PlaneExtents ExtentsShowing(const RelativeGeometry& g) {
    // The − 1 undoes ToPoint's eta + 1.
    return SquareFitting(g.Width, g.Height, g.Scale, (g.Width / 2.0 - g.OriginX) / g.Scale,
                         (g.OriginY - g.Height / 2.0) / g.Scale - 1);
}

int StarPairs(int pictureWidth, int screenWidth) {
    if (screenWidth <= 0) return 1;
    // Example: a 400-pixel picture on a 1200-pixel screen gives 40 + 1 = 41 pairs; a screen width
    // of zero or less gives 1.
    return std::clamp<int>(roundToInt16(120.0 * pictureWidth / screenWidth), 0, 32766) + 1;
}

}  // namespace maneuvers
