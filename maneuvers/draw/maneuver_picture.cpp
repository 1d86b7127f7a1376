/*
 * Draws the on-screen main picture. The sky, Earth, atmosphere, orbits, axes and clock dial form
 * its background. The station and ship are XOR markers: each update erases them by drawing them
 * again at their old points, moves them, and then draws them at the new points. g_ maps orbit
 * units to pixels. station_, ship_ and their "before" copies hold the markers' pixel points, and
 * hand_ holds the clock hand's end, so each erase must be matched by a redraw at the same points.
 */
#include "maneuvers/draw/maneuver_picture.h"
#include "maneuvers/draw/pixel_rounding.h"

#include <cmath>

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"

namespace maneuvers {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;
using tessmoor::IsSet;


CanvasPoint ManeuverPicture::handEnd(double dialAngle) const {
    // Angle 0 points straight up and angles grow clockwise, since pixel y grows downward: π/2
    // gives the point DialRadius to the right of the centre.
    return Rounded({g_.DialCenterX + std::sin(dialAngle) * g_.DialRadius,
                    g_.DialCenterY - std::cos(dialAngle) * g_.DialRadius});
}

void ManeuverPicture::placeBodies(const ManeuverShared& s) {
    station_ = Rounded(g_.ToPoint(s.StationSin, s.StationCos));
    ship_ = Rounded(g_.ToPoint(s.ShipX, s.ShipY));
}

void ManeuverPicture::markers(const ManeuverShared& s) {
    const bool bright = IsSet(s.BrightPointFlag);
    // Drawn in XOR mode, so a second call at the same points restores the pixels beneath; step,
    // impulse and timeMarks erase the markers this way.
    XorMarker(canvas_, station_, StationMarker(palette_, g_.Sizes, bright));
    XorMarker(canvas_, ship_, ShipMarker(palette_, g_.Sizes, bright));
}

void ManeuverPicture::background(const ManeuverShared& s) {
    Canvas& c = canvas_;
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(palette_.Earth);
    c.circle(g_.OriginX, g_.OriginY, g_.EarthRadiusPx, palette_.Foreground);
    c.setFillStyle(FillStyle::transparent);
    // The atmosphere is shown only while drag is active.
    if (IsSet(s.DragActiveFlag)) {
        c.setPenStyle(tessmoor::PenStyle::dotted);
        c.circle(g_.OriginX, g_.OriginY, g_.EarthRadiusPx + s.AtmosphereHeight * g_.Scale, kAtmosphereColor);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    if (IsSet(s.TheoryCurveFlag)) {
        // The station's orbit, one unit in radius, so Scale pixels; the osculating orbit is added
        // only once the flight has taken a step.
        c.circle(g_.OriginX, g_.OriginY, g_.Scale, kOrbitGrey);
        if (s.StepCount > 0) osculatingOrbit(s);
    }
    hand_ = handEnd(s.DialAngle);
    // The dial's cross reaches 1.4 radii each way. The filled disc of 1.1 radii, drawn after the
    // axes, covers its middle and leaves four ticks round the face; the hand goes on top.
    const double cx = g_.DialCenterX, cy = g_.DialCenterY, stroke = 1.4 * g_.DialRadius;
    c.line(cx - stroke, cy, cx + stroke, cy, palette_.Foreground);
    c.line(cx, cy - stroke, cx, cy + stroke, palette_.Foreground);
    tessmoor::DrawClippedSegment(c, {g_.OriginX, 0}, {g_.OriginX, static_cast<double>(g_.Height)}, kOrbitGrey);
    tessmoor::DrawClippedSegment(c, {0, g_.OriginY}, {static_cast<double>(g_.Width), g_.OriginY}, kOrbitGrey);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(palette_.Background);
    c.circle(cx, cy, 1.1 * g_.DialRadius, palette_.Foreground);
    c.line(cx, cy, hand_.x, hand_.y, palette_.Foreground);
}

void ManeuverPicture::redraw(const ManeuverShared& s, tessmoor::UniformRandom& random, int starPairs,
                             int traceWidth, const std::string& statusText) {
    Canvas& c = canvas_;
    ClearSky(c, palette_, g_.Width, g_.Height, starPairs, random);
    background(s);
    // The trace is drawn only when both coordinate lists have the same length, so every index fits
    // both.
    if (s.RevolutionTick > 0 && IsSet(s.TracesFlag) && s.TraceX.size() == s.TraceY.size()) {
        DrawRingTrace(
            c, s, [&](std::size_t i) { return g_.ToPoint(s.TraceX.at(i), s.TraceY.at(i)); }, palette_.ShipTrace,
            traceWidth);
    }
    placeBodies(s);
    // "before" equals the current points, so the first trace segment of step starts at the
    // markers.
    shipBefore_ = ship_;
    stationBefore_ = station_;
    markers(s);
    // Zeroed sizes make statusLine print without first clearing a box.
    statusWidth_ = statusHeight_ = 0;
    statusLine(statusText);
}

void ManeuverPicture::step(const ManeuverShared& s, int traceWidth) {
    markers(s);  // erases them where they stand
    shipBefore_ = ship_;
    stationBefore_ = station_;
    // The order is erase at the old points, move, draw the traces from old to new, and then draw
    // the markers at the new points.
    placeBodies(s);
    if (IsSet(s.TracesFlag)) {
        canvas_.setPenWidth(traceWidth);
        tessmoor::DrawClippedSegment(canvas_, stationBefore_, station_, palette_.StationTrace);
        tessmoor::DrawClippedSegment(canvas_, shipBefore_, ship_, palette_.ShipTrace);
        canvas_.setPenWidth(1);
    }
    markers(s);
}

void ManeuverPicture::clockHand(const ManeuverShared& s) {
    const CanvasPoint before = hand_;
    hand_ = handEnd(s.DialAngle);
    // When the hand's end falls on the same pixel, nothing is redrawn.
    if (before == hand_) return;
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.setPenWidth(1);
    canvas_.line(g_.DialCenterX, g_.DialCenterY, before.x, before.y, palette_.Background);
    canvas_.line(g_.DialCenterX, g_.DialCenterY, hand_.x, hand_.y, palette_.Foreground);
}

std::optional<ShipConic> ManeuverPicture::osculatingOrbit(const ManeuverShared& s) {
    std::optional<ShipConic> conic = OsculatingOrbit(s.ShipX, s.ShipY, s.ShipVX, s.ShipVY);
    if (!conic) return conic;
    Canvas& c = canvas_;
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    CanvasPoint previous = Rounded(g_.ToPoint(conic->Points.front().x, conic->Points.front().y));
    // The first point is dotted in the border colour, and later points are chained in the orbit
    // colour.
    tessmoor::DrawDotInRange(c, previous, palette_.ShipBorder);
    for (std::size_t i = 1; i < conic->Points.size(); ++i) {
        const CanvasPoint next = Rounded(g_.ToPoint(conic->Points[i].x, conic->Points[i].y));
        tessmoor::DrawClippedSegment(c, previous, next, palette_.Orbit);
        previous = next;
    }
    if (conic->HasApses) {
        tessmoor::DrawClippedSegment(c, g_.ToPoint(conic->Apocentre.x, conic->Apocentre.y),
                                     g_.ToPoint(conic->Pericentre.x, conic->Pericentre.y), palette_.Orbit);
        const CanvasPoint focus = g_.ToPoint(conic->EmptyFocus.x, conic->EmptyFocus.y);
        // The empty-focus mark is filled with the Earth's colour when it falls on the Earth's
        // disc, and with the background colour elsewhere.
        const bool insideEarth = std::hypot(focus.x - g_.OriginX, focus.y - g_.OriginY) <= g_.EarthRadiusPx;
        // Marked only when both coordinates lie within ±32767 pixels.
        if (std::abs(focus.x) < 32767 && std::abs(focus.y) < 32767) {
            SolidMark(c, focus, g_.Sizes.ShipMarkRadius / 2, insideEarth ? palette_.Earth : palette_.Background,
                      palette_.Orbit);
        }
    }
    return conic;
}

std::optional<ShipConic> ManeuverPicture::impulse(const ManeuverShared& s, const ImpulseEvent& e) {
    const MarkerSizes& m = g_.Sizes;
    // The old velocity and the impulse are drawn only above a ΔV of 0.06; the new velocity arrow
    // is drawn always.
    if (e.DeltaV > 0.06) {
        DrawArrow(canvas_, ship_, e.OldVX, e.OldVY, m.ArrowScale, m.ArrowHead, m.ArrowHalfWidth, palette_.Foreground);
        DrawArrow(canvas_, ship_, e.ImpulseX, e.ImpulseY, m.ArrowScale, m.ArrowHead, m.ArrowHalfWidth,
                  palette_.Foreground);
    }
    DrawArrow(canvas_, ship_, s.ShipVX, s.ShipVY, m.ArrowScale, m.ArrowHead, m.ArrowHalfWidth, palette_.NewVelocity);
    std::optional<ShipConic> conic;
    // The conic is computed and returned only with the theory curve on and ΔV below 1; otherwise
    // the result is empty.
    if (IsSet(s.TheoryCurveFlag) && e.DeltaV < 1) conic = osculatingOrbit(s);
    // Erases the markers, moves only the ship while the station stays, rings the new point, then
    // draws the markers again.
    markers(s);
    shipBefore_ = ship_;
    stationBefore_ = station_;
    ship_ = Rounded(g_.ToPoint(s.ShipX, s.ShipY));
    SolidMark(canvas_, ship_, m.ShipMarkRadius, palette_.Background, palette_.NewVelocity);
    markers(s);
    return conic;
}

void ManeuverPicture::timeMarks(const ManeuverShared& s) {
    markers(s);
    shipBefore_ = ship_;
    stationBefore_ = station_;
    placeBodies(s);
    // The time marks go beneath the markers, which are drawn again on top.
    SolidMark(canvas_, ship_, g_.Sizes.ShipMarkRadius, palette_.ShipMarkFill, palette_.ShipBorder);
    SolidMark(canvas_, station_, g_.Sizes.StationMarkRadius, palette_.Earth, palette_.Foreground);
    markers(s);
}

void ManeuverPicture::landed(const ManeuverShared& s) {
    const MarkerSizes& m = g_.Sizes;
    // Painted over the markers without toggling them; the outline rings are added only without the
    // bright point.
    SolidMark(canvas_, ship_, m.ShipMarkerRadius, palette_.ShipFill, palette_.ShipBorder);
    SolidMark(canvas_, station_, m.StationMarkerRadius, palette_.StationFill, palette_.ShipBorder);
    if (!IsSet(s.BrightPointFlag)) {
        canvas_.setFillStyle(FillStyle::transparent);
        canvas_.circle(ship_.x, ship_.y, m.ShipRingRadius, palette_.ShipBorder);
        canvas_.circle(station_.x, station_.y, m.StationRingRadius, palette_.ShipBorder);
    }
}

void ManeuverPicture::statusLine(const std::string& text) {
    Canvas& c = canvas_;
    c.setDrawMode(DrawMode::copy);
    c.setFont(kStatusFont);
    // Clears the previous text's box, two pixels larger each way, before printing.
    if (statusWidth_ > 0) {
        c.setFillStyle(FillStyle::solid);
        c.setFillColor(palette_.Background);
        c.box(0, 0, statusWidth_ + 2, statusHeight_ + 2, tessmoor::BoxFill::filled, palette_.Background);
    }
    c.setForeColor(palette_.Foreground);
    c.setCurrentPosition(0, 0);
    if (!text.empty()) c.print(text);
    statusText_ = text;
    // Empty text records a zero size, so the next call skips the clearing.
    statusWidth_ = text.empty() ? 0 : c.textWidth(text);
    statusHeight_ = text.empty() ? 0 : c.textHeight(text);
}

}  // namespace maneuvers
