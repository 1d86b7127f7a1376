/*
 * Draws the relative-motion window. redraw builds the whole picture; step, impulse and timeMark
 * then each erase the ship's exclusive-or marker, move it through moveShip, draw what belongs
 * beneath it, and draw the marker again. ship_ holds where the marker sits and previous_ where it
 * sat one move before. Each call computes its look once, so the erase and the redraw match. landed
 * draws solid copy-mode markers and does not erase the xor marker first.
 */
#include "maneuvers/draw/relative_picture.h"

#include <cmath>

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "maneuvers/draw/picture_parts.h"

namespace maneuvers {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

MarkerLook RelativePicture::shipLook(const ManeuverShared& s) const {
    return ShipMarker(palette_, sizes_, tessmoor::IsSet(s.BrightPointFlag));
}

void RelativePicture::redraw(const ManeuverShared& s, tessmoor::UniformRandom& random, int starPairs,
                             int traceWidth) {
    Canvas& c = canvas_;
    ClearSky(c, palette_, g_.Width, g_.Height, starPairs, random);
    const double r = g_.EarthRadiusPx;
    // An Earth of 10000 pixels or more is left out, and so is its sign.
    if (r < 10000) {
        c.setFillStyle(FillStyle::solid);
        c.setFillColor(palette_.Earth);
        c.circle(g_.OriginX, g_.OriginY, r, palette_.Foreground);
    }
    // The sign also needs an Earth wider than a twentieth of the picture; for example, width 400
    // needs r > 20, and the sign's arc then has radius round(0.7 r).
    if (r > 0.05 * g_.Width && r < 10000) {
        EarthTurnSign(c, {g_.OriginX, g_.OriginY}, tessmoor::roundToInt16(0.7 * r), sizes_.StationMarkRadius,
                      palette_.Foreground);
    }
    if (tessmoor::IsSet(s.DragActiveFlag)) {
        c.setFillStyle(FillStyle::transparent);
        c.setPenStyle(tessmoor::PenStyle::dotted);
        // The ring's radius is the Earth's pixel radius plus the atmosphere's height at the
        // picture's scale. The pen goes back to solid for the axes.
        c.circle(g_.OriginX, g_.OriginY, r + s.AtmosphereHeight * g_.Scale, kAtmosphereColor);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    tessmoor::DrawClippedSegment(c, {g_.OriginX, 0}, {g_.OriginX, static_cast<double>(g_.Height)}, kOrbitGrey);
    tessmoor::DrawClippedSegment(c, {0, g_.OriginY}, {static_cast<double>(g_.Width), g_.OriginY}, kOrbitGrey);
    // DrawRingTrace checks the ring's length against TraceX only, so the matching sizes of the xi
    // and eta rings are checked here.
    if (s.RevolutionTick > 0 && tessmoor::IsSet(s.TracesFlag) && s.TraceXi.size() == s.TraceEta.size()) {
        DrawRingTrace(
            c, s, [&](std::size_t i) { return g_.ToPoint(s.TraceXi.at(i), s.TraceEta.at(i)); }, palette_.ShipTrace,
            traceWidth);
    }
    // Both points start at the ship, so the first step's trace segment begins at the marker.
    ship_ = previous_ = g_.ToPoint(s.RelXi, s.RelEta);
    const bool bright = tessmoor::IsSet(s.BrightPointFlag);
    const MarkerLook station = StationMarker(palette_, sizes_, bright);
    // The station is drawn in copy mode; the ship's xor marker crossing it is removed by the
    // second draw and leaves it as it was.
    SolidMark(c, g_.Station(), station.Radius, station.Fill, station.Outline);
    if (station.RingRadius > 0) {
        c.setFillStyle(FillStyle::transparent);
        c.circle(g_.Station().x, g_.Station().y, station.RingRadius, station.Outline);
    }
    XorMarker(c, ship_, shipLook(s));
}

void RelativePicture::moveShip(const ManeuverShared& s) {
    previous_ = ship_;
    ship_ = g_.ToPoint(s.RelXi, s.RelEta);
}

void RelativePicture::step(const ManeuverShared& s, int traceWidth) {
    const MarkerLook look = shipLook(s);
    // The trace is drawn while the marker is erased, so the marker's second xor draw goes over the
    // finished trace and a later erase restores it.
    XorMarker(canvas_, ship_, look);
    moveShip(s);
    if (tessmoor::IsSet(s.TracesFlag)) {
        canvas_.setPenWidth(traceWidth);
        tessmoor::DrawClippedSegment(canvas_, previous_, ship_, palette_.ShipTrace);
        canvas_.setPenWidth(1);
    }
    XorMarker(canvas_, ship_, look);
}

void RelativePicture::impulse(const ManeuverShared& s, const ImpulseEvent& e) {
    // The impulse turned into the station's frame of the last drawing step.
    const double dxi = e.ImpulseX * s.StationCos - e.ImpulseY * s.StationSin;
    // For example, with StationCos 0 and StationSin 1, an impulse (1, 0) becomes (0, 1) in (xi,
    // eta).
    const double deta = e.ImpulseX * s.StationSin + e.ImpulseY * s.StationCos;
    // The arrow starts at the marker's point before the move and uses twice the main picture's
    // arrow scale.
    DrawArrow(canvas_, ship_, dxi, deta, 2.0 * sizes_.ArrowScale, sizes_.ArrowHead, sizes_.ArrowHalfWidth,
              palette_.Foreground);
    const MarkerLook look = shipLook(s);
    XorMarker(canvas_, ship_, look);
    moveShip(s);
    const CanvasPoint station = g_.Station();
    // The ship counts as on the station when its x rounds to the station's and its y lies within a
    // fifth of the mark radius. For example, mark radius 5 allows 1 pixel, and then no hollow mark
    // covers the station.
    const bool onStation = tessmoor::roundToInt16(ship_.x - station.x) == 0 &&
                           std::abs(ship_.y - station.y) <= 0.2 * sizes_.ShipMarkRadius;
    if (!onStation) SolidMark(canvas_, ship_, sizes_.ShipMarkRadius, palette_.Background, palette_.ShipBorder);
    XorMarker(canvas_, ship_, look);
}

void RelativePicture::timeMark(const ManeuverShared& s) {
    const MarkerLook look = shipLook(s);
    XorMarker(canvas_, ship_, look);
    moveShip(s);
    SolidMark(canvas_, ship_, sizes_.ShipMarkRadius, palette_.ShipMarkFill, palette_.ShipBorder);
    XorMarker(canvas_, ship_, look);
}

void RelativePicture::landed(const ManeuverShared& s) {
    const bool bright = tessmoor::IsSet(s.BrightPointFlag);
    // Copy-mode markers over the last xor one. Without the bright point, the ship also gets its
    // unfilled ring.
    SolidMark(canvas_, ship_, sizes_.ShipMarkerRadius, palette_.ShipFill, palette_.ShipBorder);
    SolidMark(canvas_, g_.Station(), sizes_.StationMarkerRadius, palette_.StationFill, palette_.Foreground);
    if (!bright) {
        canvas_.setFillStyle(FillStyle::transparent);
        canvas_.circle(ship_.x, ship_.y, sizes_.ShipRingRadius, palette_.ShipBorder);
    }
}

}  // namespace maneuvers
