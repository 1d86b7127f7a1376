/*
 * Lays out and draws the printed figure of a recorded flight in printer pixels.
 * LayoutPrintedFlight turns the recorded print extents into scales, origins and marker sizes, and
 * FlightPrint uses them to map orbit units to whole pixels. The constructor fixes each picture's
 * box and the bodies' first points, and background() then draws axes, orbits, Earth rings and
 * frames. The replay calls impulse, bodiesStep, landed and timeMarks. bodiesStep shifts the
 * current points into the "before" points, so each track is a segment from before to now, drawn
 * only once the step count reaches the start step.
 */
#include "maneuvers/draw/flight_print.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "maneuvers/draw/picture_parts.h"
#include "maneuvers/draw/ship_conic.h"

namespace maneuvers {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::FillStyle;
using tessmoor::roundToInt16;

namespace {

constexpr tessmoor::Color kInk = tessmoor::colors::black;
constexpr tessmoor::Color kPaper = tessmoor::colors::white;

// Rounds both coordinates to the nearest whole pixel, so every mapped point, and each segment
// joining such points, lands on the pixel grid.
CanvasPoint WholePixels(CanvasPoint p) { return {std::nearbyint(p.x), std::nearbyint(p.y)}; }

// The extent's size, never below 1e-9, so extents that collapse to a line or a point still give a
// finite scale instead of a division by zero.
double Span(float high, float low) { return std::max(static_cast<double>(high) - low, 1e-9); }

// A picture's box: its recorded extents grown by a tenth of their size on each side.
constexpr double kWidening = 0.1;
// The widened box's size relative to the extents it grows from: 1 + 2 × 0.1 = 1.2.
constexpr double kWidenedSpan = 1 + 2 * kWidening;

// A box of world coordinates grown by a tenth of its size on each side.
struct WorldBox {
    double left, right, bottom, top;
    // Inclusive on all four sides: a point exactly on an edge counts as inside.
    bool holds(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};
// Example: xmin −2 and xmax 2 give dx 0.4, so left −2.4 and right 2.4.
WorldBox Widened(double xmin, double xmax, double ymin, double ymax) {
    const double dx = kWidening * (xmax - xmin), dy = kWidening * (ymax - ymin);
    return {xmin - dx, xmax + dx, ymin - dy, ymax + dy};
}

void Circle(Canvas& c, CanvasPoint at, double radius, int width, FillStyle fill = FillStyle::transparent) {
    // The negated test also rejects a NaN radius; a zero or negative radius draws nothing.
    if (!(radius > 0)) return;
    // Widths below 1, as lw − 1 can give, are raised to 1.
    c.setPenWidth(std::max(1, width));
    c.setFillStyle(fill);
    c.setFillColor(kPaper);
    c.circle(at.x, at.y, radius, kInk);
}

// A circle of the inertial picture: only its part inside the picture's box.
void CircleInBox(Canvas& c, CanvasPoint at, double radius, int width, const tessmoor::PixelBox& box,
                 FillStyle fill = FillStyle::transparent) {
    c.setPenWidth(std::max(1, width));
    c.setFillStyle(fill);
    c.setFillColor(kPaper);
    tessmoor::DrawCircleInBox(c, at, radius, box, kInk);
}

// The frame along a picture's box, corner to corner.
void Frame(Canvas& c, const tessmoor::PixelBox& box) {
    c.setPenWidth(1);
    c.setFillStyle(FillStyle::transparent);
    c.box(box.Left, box.Top, box.Right, box.Bottom, tessmoor::BoxFill::outline, kInk);
}

}  // namespace

PrintLayoutValues LayoutPrintedFlight(const PrintFigureBox& box, const ManeuverShared& s) {
    PrintLayoutValues v;
    // The two pictures share the figure side by side only when both are asked for.
    const bool both = box.Inertial && box.Relative;
    // A picture's room is the figure, or a half of it when both are printed; its widened box,
    // framed, fills nine tenths of the room's limiting side about the room's centre, so that the
    // frame and everything in it stands inside the figure.
    const double across = 0.9 * (both ? 0.5 : 1) * box.Width / kWidenedSpan, down = 0.9 * box.Height / kWidenedSpan;
    const PlaneExtents& e = s.PrintInertialExtents;
    const PlaneExtents& r = s.PrintRelativeExtents;
    // Each scale is the smaller of the across and down fits, so x and y share one scale. Example:
    // a single 1000 × 800 figure gives across 750 and down 600; extents 4 wide and 3 high give
    // 187.5 and 200, so 187.5, and the widened box is then 4 × 1.2 × 187.5 = 900 pixels wide, nine
    // tenths of the figure.
    v.InertialScale = std::min(across / Span(e.xmax, e.xmin), down / Span(e.ymax, e.ymin));
    v.RelativeScale = std::min(across / Span(r.xmax, r.xmin), down / Span(r.ymax, r.ymin));
    // With both pictures, the inertial one is centred at a quarter of the width and the relative
    // one at three quarters; a lone picture is centred in the figure.
    const double inertialCentre = box.Left + (both ? 0.25 : 0.5) * box.Width;
    const double relativeCentre = box.Left + (both ? 0.75 : 0.5) * box.Width;
    // Places the midpoint of the extents on the room's centre; the y midpoint is added, not
    // subtracted, because world y grows upward while pixel y grows downward.
    v.OriginX = inertialCentre - 0.5 * (static_cast<double>(e.xmax) + e.xmin) * v.InertialScale;
    v.OriginY = box.Top + 0.5 * box.Height + 0.5 * (static_cast<double>(e.ymax) + e.ymin) * v.InertialScale;
    v.RelOriginX = relativeCentre - 0.5 * (static_cast<double>(r.xmax) + r.xmin) * v.RelativeScale;
    // The extra 2 is relative()'s eta + 1 counted at both ends, so the midpoint of eta + 1 over
    // the extents lands on the vertical centre.
    v.RelOriginY = box.Top + 0.5 * box.Height + 0.5 * (static_cast<double>(r.ymax) + r.ymin + 2) * v.RelativeScale;
    v.ArrowScale = (both ? 0.2 : 0.35) * box.Width;
    v.EarthRadiusPx = v.InertialScale * s.EarthRadius;
    v.RelEarthRadiusPx = v.RelativeScale * s.EarthRadius;
    // d is the station's height above the Earth in pixels, because the station's orbit of one unit
    // is drawn at InertialScale pixels.
    const double d = v.InertialScale - v.EarthRadiusPx;
    v.StationRadius = 0.06 * v.EarthRadiusPx;
    // The cap keeps the marker within the station's height. The floor applied after it takes
    // precedence, so a marker is never below 0.02 of the figure width.
    if (v.StationRadius > d) v.StationRadius = 0.9 * d;
    if (v.StationRadius < 0.02 * box.Width) v.StationRadius = 0.02 * box.Width;
    v.ShipRadius = 0.04 * v.EarthRadiusPx;
    // The ship's marker is sized in the same way, at 0.04 of the Earth's radius, capped to 0.7 d
    // and floored at 0.015 of the width.
    if (v.ShipRadius > d) v.ShipRadius = 0.7 * d;
    if (v.ShipRadius < 0.015 * box.Width) v.ShipRadius = 0.015 * box.Width;
    // Example: StationRadius 12 and ArrowScale 350 give a head of max(12, 21) = 21 and a half
    // width of 7.
    v.ArrowHead = std::max(roundToInt16(v.StationRadius), roundToInt16(0.06 * v.ArrowScale));
    v.ArrowHalfWidth = roundToInt16(v.ArrowHead / 3.0);
    return v;
}

FlightPrint::FlightPrint(Canvas& page, const ManeuverShared& s, const PrintFigureBox& box, std::int32_t startStep)
    : page_(page), s_(s), box_(box), startStep_(startStep), v_(LayoutPrintedFlight(box, s)) {
    const PlaneExtents& e = s_.PrintInertialExtents;
    const WorldBox b = Widened(e.xmin, e.xmax, e.ymin, e.ymax);
    // The world top maps to the smaller pixel y, so the box's top-left corner comes from (left,
    // top) and its bottom-right corner from (right, bottom).
    const CanvasPoint topLeft = inertial(b.left, b.top), bottomRight = inertial(b.right, b.bottom);
    inertialBox_ = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    const PlaneExtents& r = s_.PrintRelativeExtents;
    const WorldBox rb = Widened(r.xmin, r.xmax, r.ymin, r.ymax);
    const CanvasPoint relTopLeft = relative(rb.left, rb.top), relBottomRight = relative(rb.right, rb.bottom);
    relativeBox_ = {relTopLeft.x, relTopLeft.y, relBottomRight.x, relBottomRight.y};
    // Sets the current points; the "before" points stay at their zero defaults until placeBodies
    // runs again.
    placeBodies();
}

CanvasPoint FlightPrint::inertial(double x, double y) const {
    // x grows to the right and y grows upward, so y is subtracted from the origin.
    return WholePixels({v_.OriginX + x * v_.InertialScale, v_.OriginY - y * v_.InertialScale});
}

CanvasPoint FlightPrint::relative(double xi, double eta) const {
    // The station at xi 0, eta 0 maps to one RelativeScale above (RelOriginX, RelOriginY), the
    // Earth's centre at eta −1.
    return WholePixels({v_.RelOriginX + xi * v_.RelativeScale, v_.RelOriginY - (eta + 1) * v_.RelativeScale});
}

void FlightPrint::placeBodies() {
    // The current points become the "before" points first, so bodiesStep and landed can draw from
    // where the bodies were.
    stationBefore_ = station_;
    shipBefore_ = ship_;
    shipRelBefore_ = shipRel_;
    // The station lies on the unit orbit; angle 0 puts it at (0, 1), the start point that
    // inertialBackground marks.
    station_ = inertial(std::sin(s_.StationAngle), std::cos(s_.StationAngle));
    ship_ = inertial(s_.ShipX, s_.ShipY);
    shipRel_ = relative(s_.RelXi, s_.RelEta);
}

void FlightPrint::background() {
    page_.setScalePixels();
    page_.setDrawMode(tessmoor::DrawMode::copy);
    page_.setPenStyle(tessmoor::PenStyle::solid);
    if (box_.Inertial) inertialBackground();
    if (box_.Relative) relativeBackground();
    page_.setPenWidth(1);
    page_.setFillStyle(FillStyle::solid);
    page_.setFillColor(kPaper);
    // Two calls leave each "before" point equal to its current point, so bodiesStep's first
    // segment starts where the bodies stand rather than at the zero defaults.
    placeBodies();
    placeBodies();
}

void FlightPrint::inertialBackground() {
    Canvas& c = page_;
    const PlaneExtents& e = s_.PrintInertialExtents;
    const WorldBox b = Widened(e.xmin, e.xmax, e.ymin, e.ymax);
    const int lw = box_.LineWidth;
    // Thin lines are lw − 2 wide and never below 1: lw 2 gives 1, and lw 5 gives 3.
    c.setPenWidth(lw < 3 ? 1 : lw - 2);
    const tessmoor::PixelBox& clip = inertialBox_;
    tessmoor::DrawSegmentInBox(c, inertial(b.left, 0), inertial(b.right, 0), clip, kInk);
    tessmoor::DrawSegmentInBox(c, inertial(0, b.bottom), inertial(0, b.top), clip, kInk);
    const CanvasPoint centre = inertial(0, 0);
    // The station's orbit, one unit in radius, so InertialScale pixels.
    CircleInBox(c, centre, v_.InertialScale, lw < 3 ? 1 : lw - 2, clip);
    if (s_.AtmosphereHeight > 0.01) {
        c.setPenStyle(tessmoor::PenStyle::dotted);
        CircleInBox(c, centre, v_.EarthRadiusPx + s_.AtmosphereHeight * v_.InertialScale, 1, clip);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    // The Earth is up to four concentric rings, set in by 0.7, 1.5 and 2.3 ship radii and thinning
    // inward; the innermost ring is drawn only when the Earth's pixel radius exceeds four ship
    // radii.
    const double r = v_.EarthRadiusPx, ship = v_.ShipRadius;
    CircleInBox(c, centre, r, lw + 6, clip);
    CircleInBox(c, centre, r - 0.7 * ship, lw + 4, clip);
    CircleInBox(c, centre, r - 1.5 * ship, lw - 1, clip);
    if (r > 4 * ship) CircleInBox(c, centre, r - 2.3 * ship, 1, clip);
    // The station's start point: a station-sized circle with a ship-sized one inside it.
    const CanvasPoint start = inertial(0, 1);
    CircleInBox(c, start, v_.StationRadius, 2, clip);
    CircleInBox(c, start, ship, 1, clip);
    if (box_.Frame) Frame(c, inertialBox_);
}

void FlightPrint::relativeBackground() {
    Canvas& c = page_;
    const PlaneExtents& e = s_.PrintRelativeExtents;
    // The box in (xi, eta + 1): the Earth's centre at its origin.
    const WorldBox b = Widened(e.xmin, e.xmax, e.ymin + 1.0, e.ymax + 1.0);
    const int lw = box_.LineWidth;
    const int base = lw < 3 ? 1 : lw - 2;
    c.setPenWidth(base);
    auto at = [&](double x, double y) { return relative(x, y - 1); };
    // The horizontal axis through the Earth's centre is drawn only when the box reaches below that
    // centre.
    if (b.bottom < 0) tessmoor::DrawClippedSegment(c, at(b.left, 0), at(b.right, 0), kInk);
    tessmoor::DrawClippedSegment(c, at(0, b.bottom), at(0, b.top), kInk);
    const double er = s_.EarthRadius, s1 = v_.RelativeScale, ship = v_.ShipRadius;
    const CanvasPoint centre = at(0, 0);
    struct Ring {
        double radius;  // orbit units
        int width;
    };
    // Ring radii stay in orbit units, the pixel insets divided by the scale, so a cut Earth's
    // rings can be tested against the world box point by point.
    std::vector<Ring> rings{{er, lw + 3}, {er - 0.7 * ship / s1, lw + 1}, {er - 1.5 * ship / s1, lw - 1}};
    if (v_.RelEarthRadiusPx > 4 * ship) rings.push_back({er - 2.3 * ship / s1, 1});
    // Whole circles are drawn only when the Earth's bounding square lies strictly inside the box.
    const bool wholeEarth = b.right > er && b.left < -er && b.top > er && b.bottom < -er;
    if (wholeEarth) {
        if (s_.AtmosphereHeight > 0.01) {
            c.setPenStyle(tessmoor::PenStyle::dotted);
            Circle(c, centre, v_.RelEarthRadiusPx + s_.AtmosphereHeight * s1, 1);
            c.setPenStyle(tessmoor::PenStyle::solid);
        }
        for (const Ring& ring : rings) Circle(c, centre, ring.radius * s1, ring.width);
        // The turn sign's size is 0.3 × EarthRadiusPx when er exceeds 0.5, otherwise 1.2 ×
        // RelEarthRadiusPx, rounded.
        const double g = roundToInt16(er > 0.5 ? 0.3 * v_.EarthRadiusPx : 1.2 * v_.RelEarthRadiusPx);
        c.setPenWidth(2);
        EarthTurnSign(c, centre, g, roundToInt16(ship), kInk);
    } else {
        // Only the parts of the Earth inside the box: its rings chord by chord, the air dot by dot.
        constexpr int kChords = 3000;
        // 3000 chords give a step of 2π/3000, about 0.0021 radians.
        const double step = 2 * tessmoor::kPi / kChords;
        if (s_.AtmosphereHeight > 0.01) {
            c.setPenWidth(er > 0.5 ? 2 : 1);
            const double ra = er + s_.AtmosphereHeight;
            for (int i = 0; i < kChords; ++i) {
                const double x = ra * std::cos(i * step), y = ra * std::sin(i * step);
                // Points outside the box are skipped, so the dotted air shows only inside it.
                if (b.holds(x, y)) tessmoor::DrawDotInRange(c, at(x, y), kInk);
            }
        }
        for (const Ring& ring : rings) {
            c.setPenWidth(std::max(1, ring.width));
            // The chain starts at angle 0 and i runs up to kChords, so the last point, at 2π,
            // closes the ring where it began.
            CanvasPoint previous = at(ring.radius, 0);
            for (int i = 1; i <= kChords; ++i) {
                const double x = ring.radius * std::cos(i * step), y = ring.radius * std::sin(i * step);
                const CanvasPoint next = at(x, y);
                // A chord is drawn only when its far end lies in the box. previous still advances
                // on every step, so the chain continues unbroken where the ring re-enters the box.
                if (b.holds(x, y)) tessmoor::DrawClippedSegment(c, previous, next, kInk);
                previous = next;
            }
        }
    }
    // at(0, 1) is relative(0, 0), the station's fixed place in this picture.
    const CanvasPoint station = at(0, 1);
    Circle(c, station, v_.StationRadius, 2);
    Circle(c, station, ship, 1);
    if (box_.Frame) Frame(c, relativeBox_);
}

void FlightPrint::impulse(const ImpulseEvent& e) {
    Canvas& c = page_;
    const int lw = box_.LineWidth;
    c.setPenWidth(lw);
    // A zero impulse or a stopped ship has no direction: its arrow is left out.
    if (box_.Inertial && e.DeltaV > 0.09) {
        DrawArrow(c, ship_, e.OldVX, e.OldVY, v_.ArrowScale, v_.ArrowHead, v_.ArrowHalfWidth, kInk, 0, inertialBox_);
        DrawArrow(c, ship_, e.ImpulseX, e.ImpulseY, v_.ArrowScale, v_.ArrowHead, v_.ArrowHalfWidth, kInk, 0,
                  inertialBox_);
    }
    if (box_.Relative) {
        // Turns the impulse into the station's frame: up is its component along (StationSin,
        // StationCos), the station's direction from the centre, and along is the perpendicular
        // component. Example: StationSin 0 and StationCos 1 give along = ImpulseX and up =
        // ImpulseY.
        const double along = e.ImpulseX * s_.StationCos - e.ImpulseY * s_.StationSin;
        const double up = e.ImpulseX * s_.StationSin + e.ImpulseY * s_.StationCos;
        c.setPenWidth(lw);
        // Drawn at twice the inertial arrow scale, whatever the size of the impulse.
        DrawArrow(c, shipRel_, along, up, 2 * v_.ArrowScale, v_.ArrowHead, v_.ArrowHalfWidth, kInk, 0, relativeBox_);
    }
    // The new velocity, the osculating orbit and the ring round the ship belong to the inertial
    // picture only.
    if (!box_.Inertial) return;
    c.setPenWidth(lw);
    DrawArrow(c, ship_, s_.ShipVX, s_.ShipVY, v_.ArrowScale, v_.ArrowHead, v_.ArrowHalfWidth, kInk, 0, inertialBox_);
    if (tessmoor::IsSet(s_.TheoryCurveFlag)) osculatingOrbit();
    // A circle of 0.8 ship radius round the ship marks where the impulse was given.
    CircleInBox(c, ship_, 0.8 * v_.ShipRadius, 1, inertialBox_);
    c.setPenWidth(lw);
}

void FlightPrint::osculatingOrbit() {
    const std::optional<ShipConic> conic =
        OsculatingOrbit(s_.ShipX, s_.ShipY, s_.ShipVX, s_.ShipVY, ConicRule::anyBoundOrbit);
    // When no conic is returned for the ship's state, no orbit is drawn.
    if (!conic) return;
    Canvas& c = page_;
    const int lw = box_.LineWidth;
    // lw 2 or less gives a pen of 1; wider pens are thinned by 2.
    c.setPenWidth(lw <= 2 ? 1 : lw - 2);
    const tessmoor::PixelBox& clip = inertialBox_;
    CanvasPoint previous = inertial(conic->Points.front().x, conic->Points.front().y);
    // The first point is drawn as a dot, and each later point is joined to the one before, all
    // clipped to the inertial box.
    tessmoor::DrawDotInBox(c, previous, clip, kInk);
    for (std::size_t i = 1; i < conic->Points.size(); ++i) {
        const CanvasPoint next = inertial(conic->Points[i].x, conic->Points[i].y);
        tessmoor::DrawSegmentInBox(c, previous, next, clip, kInk);
        previous = next;
    }
    if (conic->HasApses) {
        tessmoor::DrawSegmentInBox(c, inertial(conic->Pericentre.x, conic->Pericentre.y),
                                   inertial(conic->Apocentre.x, conic->Apocentre.y), clip, kInk);
        const CanvasPoint focus = inertial(conic->EmptyFocus.x, conic->EmptyFocus.y);
        // The empty focus is filled solid at 0.6 ship radius, using the pen width set above.
        CircleInBox(c, focus, 0.6 * v_.ShipRadius, c.state().penWidth, clip, FillStyle::solid);
    }
    // Restores the fill and pen for later drawing, then dots the ship's point on top of the orbit.
    c.setFillStyle(FillStyle::transparent);
    c.setPenWidth(lw);
    tessmoor::DrawDotInBox(c, ship_, clip, kInk);
}

void FlightPrint::bodiesStep() {
    // The points advance on every step, even before recording starts, so the first recorded
    // segment begins at the previous step's point.
    placeBodies();
    if (!recording()) return;
    Canvas& c = page_;
    const int lw = box_.LineWidth;
    if (box_.Inertial) {
        // The station's track is drawn one pixel wider than the ship's.
        c.setPenWidth(lw + 1);
        tessmoor::DrawSegmentInBox(c, stationBefore_, station_, inertialBox_, kInk);
        c.setPenWidth(lw);
        tessmoor::DrawSegmentInBox(c, shipBefore_, ship_, inertialBox_, kInk);
    }
    if (box_.Relative) {
        c.setPenWidth(lw);
        tessmoor::DrawClippedSegment(c, shipRelBefore_, shipRel_, kInk);
    }
}

void FlightPrint::landed() {
    // No landing is marked before the start step.
    if (!recording()) return;
    if (box_.Inertial) {
        // Filled marks go at the "before" points, where the bodies stood one placing earlier; the
        // station's mark gets a ship-sized circle inside it, as at the start point.
        CircleInBox(page_, shipBefore_, v_.ShipRadius, 2, inertialBox_, FillStyle::solid);
        CircleInBox(page_, stationBefore_, v_.StationRadius, 2, inertialBox_, FillStyle::solid);
        CircleInBox(page_, stationBefore_, v_.ShipRadius, 1, inertialBox_, FillStyle::solid);
    }
    if (box_.Relative) Circle(page_, shipRelBefore_, v_.ShipRadius, 2, FillStyle::solid);
    // Restores the fill and pen so later tracks draw as outlines at the figure's line width.
    page_.setFillStyle(FillStyle::transparent);
    page_.setPenWidth(box_.LineWidth);
}

void FlightPrint::timeMarks() {
    // Marks the current points and, unlike tracks and landings, does not check the start step.
    if (box_.Inertial) CircleInBox(page_, ship_, v_.ShipRadius, 1, inertialBox_, FillStyle::solid);
    if (box_.Relative) Circle(page_, shipRel_, v_.ShipRadius, 1, FillStyle::solid);
    page_.setFillStyle(FillStyle::transparent);
    page_.setPenWidth(box_.LineWidth);
}

}  // namespace maneuvers
