/*
 * Draws the main window's picture from a window state and shared flags, which it only reads.
 * FitScale and ApplySkyColors set the geometry and palette. DrawStartState paints the still parts
 * of a reset, DrawStartMarkers puts both markers down, and the sink callbacks move them. The
 * Now/Before points and markersShown_ record where exclusive-or markers stand, so each marker is
 * erased by repeating the same figure before its fill, radius or place changes.
 */
#include "thirdlaw/draw/period_law_picture.h"

#include "common/draw/star_field.h"
#include "common/draw/sun_and_axes.h"
#include "common/core/numbers.h"

#include <cmath>
#include <vector>

namespace thirdlaw {

using tessmoor::roundToInt16;
using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

int StarPairsFor(double windowWidthTwips, double windowHeightTwips, double screenWidthTwips) {
    return tessmoor::StarPairsForWindow(windowWidthTwips, windowHeightTwips, screenWidthTwips);
}

PeriodLawPicture::PeriodLawPicture(Canvas& canvas, const PeriodLawWindowState& state, const PeriodLawShared& shared)
    : canvas_(canvas), state_(state), shared_(shared), palette_(PeriodLawPalette::forSky(true)) {}

void PeriodLawPicture::ApplySkyColors() {
    // markerStyle runs again with the kept style so that the marker fills come from the new
    // palette.
    palette_ = PeriodLawPalette::forSky(tessmoor::IsSet(shared_.DarkSkyFlag));
    canvas_.setForeColor(palette_.foreground);
    canvas_.setBackColor(palette_.background);
    markerStyle(brightPoint_);
}

void PeriodLawPicture::FitScale() {
    canvas_.setScalePixels();
    geometry_ = FitPeriodLawScale(canvas_.pixelWidth(), canvas_.pixelHeight(), state_,
                                  tessmoor::IsSet(shared_.BrightPointFlag));
    // geometry_ is replaced whole, so markerStyle must follow. It reads the new PlanetRadius and
    // stores the flag that marker() uses to decide on the ring.
    markerStyle(tessmoor::IsSet(shared_.BrightPointFlag));
}

void PeriodLawPicture::markerStyle(bool brightPoint) {
    brightPoint_ = brightPoint;
    geometry_.MarkerRadius = MarkerRadiusFor(geometry_.PlanetRadius, brightPoint);
    planetFill_ = brightPoint ? palette_.brightFill : palette_.planetMarker;
    referenceFill_ = brightPoint ? palette_.brightFill : palette_.referenceMarker;
}

ScreenPoint PeriodLawPicture::planetScreenPoint() const { return geometry_.toScreen(state_.planet.x, state_.planet.y); }

ScreenPoint PeriodLawPicture::referenceScreenPoint() const {
    // Phase 0 is (0, 1), straight above the sun, and phase pi/2 is (1, 0) to its right, so a
    // growing phase turns the body clockwise on screen.
    return geometry_.toScreen(std::sin(state_.ReferencePhase), std::cos(state_.ReferencePhase));
}

void PeriodLawPicture::DrawStarField(tessmoor::UniformRandom& random, int starPairs) {
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.clear();
    const double W = geometry_.width;
    const double H = geometry_.height;
    // The bound is inclusive, so 54 gives 55 pairs, or 110 points. Each point takes five draws in
    // a fixed order, so a generator in the same state redraws the same field.
    for (int i = 0; i <= starPairs; ++i) {
        for (int width : {2, 1}) {
            const double x = W * random.next();
            const double y = H * random.next();
            const int r = roundToInt16(255 * random.next());
            const int g = roundToInt16(255 * random.next());
            const int b = roundToInt16(255 * random.next());
            canvas_.setPenWidth(width);
            canvas_.point(x, y, tessmoor::rgb(r, g, b));
        }
    }
    canvas_.setPenWidth(1);
}

void PeriodLawPicture::DrawPredictedOrbits() {
    // The reference circle, then the orbit's focal equation rho = v^2/(1 + e cos theta) with the
    // start point at theta = 0; theta is one 32-bit sum over both curves, as the figure was drawn.
    const double S = geometry_.S;
    const double cx = geometry_.cx;
    const double cy = geometry_.cy;
    const double v2 = state_.StartSpeed * state_.StartSpeed;
    const double e = state_.Eccentricity;
    constexpr float dTheta = 0.0062831854f;
    std::vector<CanvasPoint> points;
    points.reserve(2001);
    // The curve opens at the start ring, and theta's first point is dTheta; 1 + 2000 points fill
    // the reserve.
    points.push_back({static_cast<double>(planetNow_.x), static_cast<double>(planetNow_.y)});
    float theta = 0;
    auto add = [&](double rho) {
        const double c = std::cos(static_cast<double>(theta));
        const double s = std::sin(static_cast<double>(theta));
        // Portrait puts theta = 0 straight above the sun and landscape puts it to the left; both
        // turn clockwise on screen.
        if (geometry_.landscape) {
            points.push_back({double(roundToInt16(cx - rho * c * S)), double(roundToInt16(cy - rho * s * S))});
        } else {
            points.push_back({double(roundToInt16(cx + rho * s * S)), double(roundToInt16(cy - rho * c * S))});
        }
    };
    // dTheta is 2 pi / 1000 in float, so the circle closes near the start after 1000 steps, and
    // the orbit then runs from about 2 pi to 4 pi.
    for (int i = 0; i < 1000; ++i) {
        theta += dTheta;
        add(1);
    }
    for (int i = 0; i < 1000; ++i) {
        theta += dTheta;
        const float cosTheta = static_cast<float>(std::cos(static_cast<double>(theta)));
        add(v2 / (1 + e * static_cast<double>(cosTheta)));
    }
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.polyline(points, palette_.predicted);
}

void PeriodLawPicture::drawVelocityArrow(ScreenPoint p) {
    const double vx = state_.planet.vx;
    const double vy = state_.planet.vy;
    const double A = geometry_.A;
    // (ux, uy) is the unit velocity. base lies ArrowHead pixels back from the tip, and j and k lie
    // ArrowHalfWidth to either side of it (k is j mirrored through base), giving the shaft and two
    // barbs.
    const ScreenPoint d{roundToInt16(p.x + vx * A), roundToInt16(p.y - vy * A)};
    const float s = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    const double ux = static_cast<float>(vx / s);
    const double uy = static_cast<float>(vy / s);
    const ScreenPoint base{roundToInt16(d.x - geometry_.ArrowHead * ux), roundToInt16(d.y + geometry_.ArrowHead * uy)};
    const ScreenPoint j{roundToInt16(base.x - geometry_.ArrowHalfWidth * uy), roundToInt16(base.y - geometry_.ArrowHalfWidth * ux)};
    const ScreenPoint k{2 * base.x - j.x, 2 * base.y - j.y};
    canvas_.line(p.x, p.y, d.x, d.y, palette_.sunEdge);
    canvas_.line(d.x, d.y, j.x, j.y, palette_.sunEdge);
    canvas_.line(d.x, d.y, k.x, k.y, palette_.sunEdge);
}

void PeriodLawPicture::DrawStartState(tessmoor::UniformRandom& random, int starPairs) {
    if (tessmoor::IsSet(shared_.StarsFlag)) {
        DrawStarField(random, starPairs);
    } else {
        canvas_.setDrawMode(DrawMode::copy);
        canvas_.clear();
    }
    tessmoor::DrawSunAndAxes(canvas_, geometry_.cx, geometry_.cy, geometry_.SunRadius, palette_.sunFill,
                             palette_.sunEdge);
    // The clear has wiped any marker, so nothing is left to erase; both reference points start at
    // the planet's start point.
    planetNow_ = planetBefore_ = planetScreenPoint();
    referenceNow_ = referenceBefore_ = planetNow_;
    markersShown_ = false;
    startMarkersDrawn_ = false;
    if (tessmoor::IsSet(state_.TheorFlag)) DrawPredictedOrbits();
    canvas_.setDrawMode(DrawMode::copy);
    // The start ring goes on after the curves, so its solid background fill covers them inside it.
    disc(planetNow_, geometry_.PlanetRadius, palette_.background, palette_.outline);
    if (state_.StartSpeed > 0.6) drawVelocityArrow(planetNow_);
}

void PeriodLawPicture::disc(ScreenPoint at, int radius, Color fill, Color edge) {
    canvas_.setFillStyle(FillStyle::solid);
    canvas_.setFillColor(fill);
    canvas_.circle(at.x, at.y, radius, edge);
}

void PeriodLawPicture::marker(ScreenPoint at, Color fill) {
    disc(at, geometry_.MarkerRadius, fill, palette_.outline);
    // Here MarkerRadius is PlanetRadius - 1, so the unfilled ring sits just outside the disc.
    if (!brightPoint_) {
        canvas_.setFillStyle(FillStyle::transparent);
        canvas_.circle(at.x, at.y, geometry_.PlanetRadius, palette_.outline);
    }
}

void PeriodLawPicture::xorMarker(ScreenPoint at, Color fill) {
    canvas_.setDrawMode(DrawMode::exclusiveOr);
    marker(at, fill);
    canvas_.setDrawMode(DrawMode::copy);
}

void PeriodLawPicture::paintMarker(ScreenPoint at, Color fill) {
    canvas_.setDrawMode(DrawMode::copy);
    marker(at, fill);
}

void PeriodLawPicture::DrawStartMarkers() {
    xorMarker(planetNow_, planetFill_);
    xorMarker(referenceNow_, referenceFill_);
    markersShown_ = true;
    startMarkersDrawn_ = true;
}

void PeriodLawPicture::SwapMarkerStyle(bool brightPoint) {
    const bool shown = markersShown_;
    // Erasing must come before markerStyle, while the fills and radius still match what was drawn;
    // afterwards it would XOR a different figure and leave both.
    if (shown) {
        xorMarker(planetNow_, planetFill_);
        xorMarker(referenceNow_, referenceFill_);
    }
    markerStyle(brightPoint);
    if (shown) {
        xorMarker(planetNow_, planetFill_);
        xorMarker(referenceNow_, referenceFill_);
    }
}

void PeriodLawPicture::bodiesStep() {
    planetBefore_ = planetNow_;
    referenceBefore_ = referenceNow_;
    planetNow_ = planetScreenPoint();
    referenceNow_ = referenceScreenPoint();
    // Old markers are erased first so that the copy-pen traces land on real background; the new
    // markers are then XORed over the fresh trace ends.
    if (markersShown_) {
        xorMarker(planetBefore_, planetFill_);
        xorMarker(referenceBefore_, referenceFill_);
    }
    if (tessmoor::IsSet(shared_.TracesFlag)) {
        canvas_.setDrawMode(DrawMode::copy);
        canvas_.setPenWidth(state_.LineWidth);
        canvas_.line(planetBefore_.x, planetBefore_.y, planetNow_.x, planetNow_.y, palette_.planetTrace);
        canvas_.line(referenceBefore_.x, referenceBefore_.y, referenceNow_.x, referenceNow_.y, palette_.referenceTrace);
        canvas_.setPenWidth(1);
    }
    xorMarker(referenceNow_, referenceFill_);
    xorMarker(planetNow_, planetFill_);
    markersShown_ = true;
    startMarkersDrawn_ = false;
}

void PeriodLawPicture::timeMark() {
    // Only the planet moves here; the reference keeps its Now point and marker for the next
    // bodiesStep to erase.
    planetBefore_ = planetNow_;
    planetNow_ = planetScreenPoint();
    if (markersShown_) xorMarker(planetBefore_, planetFill_);
    canvas_.setDrawMode(DrawMode::copy);
    // The time mark is a permanent copy-pen disc beneath the new XOR marker, and erasing that
    // marker later restores it.
    disc(planetNow_, geometry_.PlanetRadius, palette_.timeMark, palette_.outline);
    xorMarker(planetNow_, planetFill_);
}

void PeriodLawPicture::endRevolutionMarker() {
    planetBefore_ = planetNow_;
    planetNow_ = planetScreenPoint();
    xorMarker(planetBefore_, planetFill_);
    // The planet's marker is painted for good at the start; the reference marker stays where
    // the reference body stopped, drawn with the exclusive-or pen.
    paintMarker(planetNow_, planetFill_);
}

}  // namespace thirdlaw
