/*
 * Draws the launch scene on one canvas and keeps the moving heads in step with the model's run as
 * the tick calls in. FitScale or SetGeometry must come before anything else, since toPixel and
 * every shape read geometry_. DrawScene then paints the background; the prepare and start methods
 * lay out the sequential body or the simultaneous bodies; the sink callbacks move them step by
 * step. Because a head is drawn with exclusive-or, the picture keeps each head's last pixel (now_,
 * bodiesNow_) and whether it stands (headShown_, bodyHeadShown_). It erases a head by drawing it
 * again at that pixel, before drawing it at the new one.
 */
#include "ballistics/draw/launch_scene_picture.h"

#include "ballistics/model/magnifier_scale.h"
#include "ballistics/model/theory_curves.h"
#include "common/draw/figure_elements.h"
#include "common/draw/star_field.h"

#include <array>
#include <cmath>

namespace ballistics {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;
using tessmoor::nearestInteger;
using tessmoor::PenStyle;

namespace {

// A pixel beyond this distance from the picture is off any screen, and a circle wider than it
// is drawn as the part of it that the picture shows.
constexpr double kFarPixels = 1.0e6;

// Rejects a point if either coordinate is infinite or NaN, before it can reach the canvas.
bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

// The palette starts as the dark-sky one until ApplySkyColors reads the option.
LaunchScenePicture::LaunchScenePicture(Canvas& canvas, const BallisticModel& model, const SceneOptions& options)
    : canvas_(canvas), model_(model), options_(options), palette_(SkyPalette::forSky(true)) {}

// Model y grows upward and pixel y downward, hence the minus. With origin (400, 300) and scale
// 100, the point (1, 0.5) lands on (500, 250). Rounding clamps to kPixelLow..kPixelHigh, so a
// point far outside still gives an int.
Pixel LaunchScenePicture::toPixel(double x, double y) const {
    const double s = geometry_.OrbitScale;
    return {nearestInteger(geometry_.OriginX + s * x, kPixelLow, kPixelHigh),
            nearestInteger(geometry_.OriginY - s * y, kPixelLow, kPixelHigh)};
}

// Clearing wipes every head, so the shown flags are reset; a stale flag would make the next
// exclusive-or "erase" draw a head instead.
void LaunchScenePicture::ApplySkyColors() {
    palette_ = SkyPalette::forSky(tessmoor::IsSet(options_.DarkSky));
    canvas_.setForeColor(palette_.Fore);
    canvas_.setBackColor(palette_.Sky);
    canvas_.clear();
    headShown_ = false;
    bodyHeadShown_.assign(bodyHeadShown_.size(), 0);
}

// Replaces the whole geometry, including the dial, arrow and mark sizes, so DrawScene has to
// follow.
void LaunchScenePicture::FitScale(const SceneExtent& extent) {
    geometry_ = FitSceneGeometry(canvas_.pixelWidth(), canvas_.pixelHeight(), extent);
}

void LaunchScenePicture::DrawStars(tessmoor::UniformRandom& random, int starPairs) {
    // DrawStarField takes an array of canvases; only this picture's is passed.
    Canvas* pictures[] = {&canvas_};
    tessmoor::DrawStarField(pictures, geometry_.Width, geometry_.Height, starPairs, random);
}

// Goes through DrawClippedSegment with double endpoints. It is used for axes, traces and start
// lines, whose ends may lie far outside the picture.
void LaunchScenePicture::line(double x1, double y1, double x2, double y2, Color color) {
    tessmoor::DrawClippedSegment(canvas_, CanvasPoint{x1, y1}, CanvasPoint{x2, y2}, color);
}

void LaunchScenePicture::DrawScene(tessmoor::UniformRandom& random, int starPairs) {
    canvas_.setDrawMode(DrawMode::copy);
    if (tessmoor::IsSet(options_.StarsOn)) {
        DrawStars(random, starPairs);
    } else {
        canvas_.clear();
    }
    // Stars or the clear have wiped any heads, so none count as shown.
    headShown_ = false;
    bodyHeadShown_.assign(bodyHeadShown_.size(), 0);
    const SceneGeometry& g = geometry_;
    const double S = g.OrbitScale;
    canvas_.setPenWidth(1);
    // In the magnifier, past kMagnifierPlanetLimit pixels per radius, nothing more is drawn: no
    // ring, planet or axes.
    if (g.Magnifier && S > kMagnifierPlanetLimit) return;

    // The atmosphere's dotted ring at r = 1 + H / ln 2 (1.4427 H above the surface).
    const double H = model_.shared.AtmosphereHeight;
    if (H > 0) {
        canvas_.setPenStyle(PenStyle::dotted);
        canvas_.setFillStyle(FillStyle::transparent);
        // For H = 0.1 the ring lies at 1 + 0.1 / 0.6931 = 1.144 radii, 114 pixels at S = 100. It
        // is skipped once it would pass kFarPixels.
        if ((1 + H / std::log(2.0)) * S < kFarPixels)
            canvas_.circle(g.OriginX, g.OriginY, (1 + H / std::log(2.0)) * S, kAtmosphereColor);
    }
    canvas_.setPenStyle(PenStyle::solid);
    canvas_.setFillStyle(FillStyle::solid);
    canvas_.setFillColor(palette_.PlanetFill);
    // The planet has radius 1 in model units, so S pixels on the picture.
    if (S < kFarPixels) {
        canvas_.circle(g.OriginX, g.OriginY, S, palette_.PlanetEdge);
    } else {
        hugeDisc(g.OriginX, g.OriginY, S, palette_.PlanetFill, palette_.PlanetEdge);
    }

    const double R = g.DialRadius, cx = g.DialCentreX, cy = g.DialCentreY;
    if (!g.Magnifier) {
        // The cross arms reach 1.4 R, and the 1.1 R face drawn below covers their middle, leaving
        // 0.3 R ticks at the four quarters.
        canvas_.line(cx - 1.4 * R, cy, cx + 1.4 * R, cy, palette_.Dial);
        canvas_.line(cx, cy - 1.4 * R, cx, cy + 1.4 * R, palette_.Dial);
    }
    line(g.OriginX, 0, g.OriginX, g.Height, kAxesColor);
    line(0, g.OriginY, g.Width, g.OriginY, kAxesColor);
    // The magnifier has no dial; the fill colour is left at the head fill on return.
    if (g.Magnifier) {
        canvas_.setFillColor(palette_.HeadFill);
        return;
    }
    canvas_.setFillColor(palette_.Sky);
    canvas_.circle(cx, cy, 1.1 * R, palette_.Dial);
    // A fresh scene always shows the hand at twelve.
    hand_ = dialTop();
    hand({g.DialCentreX, g.DialCentreY}, hand_, palette_.Dial);
}

// Each row's chord half-width is sqrt(r² − dy²). A row with a negative or NaN value under the root
// misses the circle. The chord is cut to −1..Width, so only the visible part is drawn. The two rim
// points mark the edge on rows where it falls inside. For example, with r = 2e6 and the row
// through the centre, the chord spans the whole row.
void LaunchScenePicture::hugeDisc(double cx, double cy, double r, Color fill, Color edge) {
    // Row by row, the part of each picture row that lies inside the circle.
    for (int y = 0; y < geometry_.Height; ++y) {
        const double dy = y - cy;
        const double across = r * r - dy * dy;
        if (!(across >= 0)) continue;
        const double half = std::sqrt(across);
        const double from = std::max(-1.0, cx - half), to = std::min<double>(geometry_.Width, cx + half);
        if (from > to) continue;
        canvas_.line(from, y, to, y, fill);
        canvas_.point(from, y, edge);
        canvas_.point(to, y, edge);
    }
}

// Twelve o'clock is the centre moved up by the dial radius.
Pixel LaunchScenePicture::dialTop() const {
    return {geometry_.DialCentreX, geometry_.DialCentreY - geometry_.DialRadius};
}

// The magnifier has no dial, so it never draws a hand. Callers erase the old hand by drawing it in
// the sky colour with the copy mode.
void LaunchScenePicture::hand(Pixel from, Pixel to, Color color) {
    if (geometry_.Magnifier) return;
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.line(from.x, from.y, to.x, to.y, color);
}

// Leaves the fill style solid and the fill colour set for whatever draws next.
void LaunchScenePicture::disc(Pixel at, int radius, Color fill, Color edge) {
    canvas_.setFillStyle(FillStyle::solid);
    canvas_.setFillColor(fill);
    canvas_.circle(at.x, at.y, radius, edge);
}

void LaunchScenePicture::marker(Pixel at, int radius, Color fill) {
    canvas_.setDrawMode(DrawMode::copy);
    disc(at, radius, fill, palette_.HeadEdge);
}

void LaunchScenePicture::styleHeads(double factor) {
    const bool bright = tessmoor::IsSet(model_.shared.BrightPointFlag);
    headFill_ = bright ? palette_.BrightHead : palette_.HeadFill;
    headRadius_ =
        bright ? nearestInteger(geometry_.MarkRadius * factor, kPixelLow, kPixelHigh) : geometry_.MarkRadius - 1;
    ring_ = !bright;
}

// A second identical call at the same pixel restores what lay beneath. So the style must not
// change between drawing a head and erasing it, which is why RestyleHeads exists. The mode is set
// back to copy for the draws that follow.
void LaunchScenePicture::head(Pixel at) {
    canvas_.setDrawMode(DrawMode::exclusiveOr);
    canvas_.setPenWidth(1);
    if (ring_) {
        canvas_.setFillStyle(FillStyle::transparent);
        canvas_.circle(at.x, at.y, geometry_.MarkRadius, palette_.HeadEdge);
    }
    disc(at, headRadius_, headFill_, palette_.HeadEdge);
    canvas_.setDrawMode(DrawMode::copy);
}

// The first pass erases the standing heads in the old style; styleHeads, with the 0.85 factor,
// then switches style; the second pass draws the same heads in the new style.
void LaunchScenePicture::RestyleHeads() {
    // The heads standing now are in the style before the option changed.
    const auto eraseOrDraw = [this] {
        if (headShown_) head(now_);
        for (std::size_t i = 0; i < bodyHeadShown_.size(); ++i)
            if (bodyHeadShown_[i]) head(bodiesNow_[i]);
    };
    eraseOrDraw();
    styleHeads(0.85);
    eraseOrDraw();
}

// The tip is from + ArrowScale × v, with y flipped. The head's base lies ArrowHeadLength back
// along the unit direction; one barb is offset from the base by the half-width at right angles,
// and the other is its mirror 2b − h. For v = (1, 0), ArrowScale 100, from (10, 10), length 9 and
// half-width 3: tip (110, 10), base (101, 10), barbs (101, 7) and (101, 13). A zero speed divides
// by zero, so callers draw an arrow only above a speed threshold. `rounded` snaps every point to
// whole pixels.
void LaunchScenePicture::arrow(Pixel from, double vx, double vy, bool rounded) {
    const double speed = std::hypot(vx, vy);
    const double dx = vx / speed, dy = -vy / speed;
    const auto round = [rounded](double v) {
        return rounded ? static_cast<double>(nearestInteger(v, kPixelLow, kPixelHigh)) : v;
    };
    const double tipX = round(from.x + geometry_.ArrowScale * vx);
    const double tipY = round(from.y - geometry_.ArrowScale * vy);
    const double bx = round(tipX - geometry_.ArrowHeadLength * dx);
    const double by = round(tipY - geometry_.ArrowHeadLength * dy);
    const double hx = round(bx + geometry_.ArrowHalfWidth * dy);
    const double hy = round(by - geometry_.ArrowHalfWidth * dx);
    canvas_.setDrawMode(DrawMode::copy);
    line(from.x, from.y, tipX, tipY, palette_.Arrow);
    line(tipX, tipY, hx, hy, palette_.Arrow);
    line(tipX, tipY, 2 * bx - hx, 2 * by - hy, palette_.Arrow);
}

// Every standing head is erased with the style it was drawn in, before styleHeads changes it.
void LaunchScenePicture::TrackSequentialBody() {
    if (headShown_) head(now_);
    for (std::size_t i = 0; i < bodyHeadShown_.size(); ++i)
        if (bodyHeadShown_[i]) head(bodiesNow_[i]);
    bodyHeadShown_.assign(bodyHeadShown_.size(), 0);
    headShown_ = false;
    styleHeads(0.85);
    const BodyState& body = model_.run.Body;
    // before_ equals now_, so nothing is yet drawn to erase or trace from.
    now_ = before_ = toPixel(body.X, body.Y);
}

// The sky disc, drawn with the copy mode, wipes whatever lies under the head. The exclusive-or
// head then lands on plain sky and can later be erased cleanly.
void LaunchScenePicture::RenewBodyMarks(bool fresh) {
    const BodyState& body = model_.run.Body;
    now_ = before_ = toPixel(body.X, body.Y);
    if (std::hypot(body.Vx, body.Vy) > 0.125) arrow(now_, body.Vx, body.Vy, true);
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.setPenWidth(1);
    disc(now_, headRadius_, palette_.Sky, palette_.HeadEdge);
    if (fresh) {
        canvas_.setPenStyle(PenStyle::dashed);
        line(geometry_.OriginX, geometry_.OriginY, now_.x, now_.y, palette_.Theory);
        canvas_.setPenStyle(PenStyle::solid);
        head(now_);
    } else {
        // The ring around the head stays as it stood; only the head is drawn again.
        canvas_.setDrawMode(DrawMode::exclusiveOr);
        disc(now_, headRadius_, headFill_, palette_.HeadEdge);
        canvas_.setDrawMode(DrawMode::copy);
    }
    headShown_ = true;
}

void LaunchScenePicture::SequentialPrepared() {
    // TrackSequentialBody has to run first, as it sets now_, which the start line ends at.
    TrackSequentialBody();
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.setPenWidth(1);
    canvas_.setPenStyle(PenStyle::solid);
    line(geometry_.OriginX, geometry_.OriginY, now_.x, now_.y, palette_.Theory);
    const Pixel centre{geometry_.DialCentreX, geometry_.DialCentreY};
    // The old hand is painted over in the sky colour before the hand at twelve is drawn.
    hand(centre, hand_, palette_.Sky);
    hand_ = dialTop();
    hand(centre, hand_, palette_.Dial);
}

void LaunchScenePicture::DrawSequentialStart() {
    const BallisticRun& run = model_.run;
    // The sky-coloured marker, drawn with the copy mode, clears the start pixel before the head is
    // drawn with exclusive-or.
    if (run.StartSpeed > 0.125) arrow(now_, run.Body.Vx, run.Body.Vy, true);
    marker(now_, geometry_.MarkRadius, palette_.Sky);
    if (headShown_) head(now_);
    head(now_);
    headShown_ = true;
    // The conic through the body's start is drawn in the osculating colour only when the theory
    // flag is set.
    if (tessmoor::IsSet(model_.shared.TheoreticalFlag))
        DrawTheoreticalTrajectory(model_.shared.CurrentLaunch, run.Body, palette_.Oscul);
}

// i is 1-based. An i of 0 or less wraps to a huge index and gives false, as does any i past the
// end.
bool LaunchScenePicture::inFlight(int i) const {
    const auto k = static_cast<std::size_t>(i - 1);
    return k < model_.run.BodyEnded.size() && !model_.run.BodyEnded[k];
}

void LaunchScenePicture::SimultaneousPrepared() {
    // Old heads must be erased while their pixels and flags still exist, before the arrays are
    // resized and the flags cleared.
    if (headShown_) head(now_);
    headShown_ = false;
    for (std::size_t i = 0; i < bodyHeadShown_.size(); ++i)
        if (bodyHeadShown_[i]) head(bodiesNow_[i]);
    styleHeads(0.75);
    const std::vector<BodyState>& bodies = model_.run.Bodies;
    bodiesNow_.resize(bodies.size());
    bodiesBefore_.resize(bodies.size());
    bodyHeadShown_.assign(bodies.size(), 0);
    canvas_.setDrawMode(DrawMode::copy);
    canvas_.setPenWidth(1);
    canvas_.setPenStyle(PenStyle::solid);
    // All start lines are drawn first, so the arrows and markers of the second loop sit on top of
    // every line end.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodiesNow_[i] = toPixel(bodies[i].X, bodies[i].Y);
        line(geometry_.OriginX, geometry_.OriginY, bodiesNow_[i].x, bodiesNow_[i].y, palette_.Theory);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (std::hypot(bodies[i].Vx, bodies[i].Vy) > 0.25) arrow(bodiesNow_[i], bodies[i].Vx, bodies[i].Vy, false);
        marker(bodiesNow_[i], geometry_.MarkRadius, palette_.MarkFill);
    }
}

void LaunchScenePicture::DrawSimultaneousStart(bool dialAtTwelve, bool heads) {
    if (dialAtTwelve) {
        const Pixel centre{geometry_.DialCentreX, geometry_.DialCentreY};
        hand(centre, hand_, palette_.Sky);
        hand_ = dialTop();
        hand(centre, hand_, palette_.Dial);
    }
    if (!heads) return;
    for (std::size_t i = 0; i < bodiesNow_.size(); ++i) {
        // A head already standing is skipped, since drawing it again would erase it.
        if (bodyHeadShown_[i]) continue;
        head(bodiesNow_[i]);
        bodyHeadShown_[i] = 1;
    }
}

// The angle runs clockwise from twelve. With angle π/2, R = 20 and centre (760, 32), the hand ends
// at (780, 32), three o'clock.
void LaunchScenePicture::dialMoved() {
    const double angle = model_.run.DialAngle;
    const double x = geometry_.DialCentreX + std::sin(angle) * geometry_.DialRadius;
    const double y = geometry_.DialCentreY - std::cos(angle) * geometry_.DialRadius;
    const Pixel next{nearestInteger(x, kPixelLow, kPixelHigh), nearestInteger(y, kPixelLow, kPixelHigh)};
    const Pixel centre{geometry_.DialCentreX, geometry_.DialCentreY};
    hand(centre, hand_, palette_.Sky);
    hand_ = next;
    hand(centre, hand_, palette_.Dial);
}

void LaunchScenePicture::timeMark() {
    // The head is erased at its old pixel; a lasting marker is left at the new one, with the head
    // on top.
    before_ = now_;
    now_ = toPixel(model_.run.Body.X, model_.run.Body.Y);
    if (headShown_) head(before_);
    marker(now_, geometry_.MarkRadius, palette_.MarkFill);
    head(now_);
    headShown_ = true;
}

void LaunchScenePicture::traceStep() {
    before_ = now_;
    now_ = toPixel(model_.run.Body.X, model_.run.Body.Y);
    if (headShown_) head(before_);
    // The trace runs from the old pixel to the new one in the launch's colour, at the option's
    // width. The pen is set back to 1 so that heads and markers stay one pixel wide.
    if (tessmoor::IsSet(options_.TracesFlag)) {
        canvas_.setPenWidth(options_.TraceWidth);
        line(before_.x, before_.y, now_.x, now_.y, palette_.traceOf(model_.shared.CurrentLaunch));
        canvas_.setPenWidth(1);
    }
    head(now_);
    headShown_ = true;
}

// The head is taken away, and a lasting head-filled marker is left at the last pixel.
void LaunchScenePicture::launchEnded(LaunchEnd) {
    if (headShown_) head(now_);
    headShown_ = false;
    marker(now_, geometry_.MarkRadius, palette_.HeadFill);
}

// i is 1-based. The old pixel is kept so the head can be erased there. The cleared flag keeps any
// later pass from touching this body's head.
void LaunchScenePicture::bodyEnded(int i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const BodyState& body = model_.run.Bodies[k];
    const Pixel before = bodiesNow_[k];
    bodiesNow_[k] = toPixel(body.X, body.Y);
    if (bodyHeadShown_[k]) head(before);
    bodyHeadShown_[k] = 0;
    marker(bodiesNow_[k], geometry_.MarkRadius, palette_.HeadFill);
}

void LaunchScenePicture::bodiesTimeMark() {
    // Ended bodies are skipped, so their end markers stay as drawn.
    for (std::size_t k = 0; k < bodiesNow_.size(); ++k) {
        if (!inFlight(static_cast<int>(k) + 1)) continue;
        const BodyState& body = model_.run.Bodies[k];
        const Pixel before = bodiesNow_[k];
        bodiesNow_[k] = toPixel(body.X, body.Y);
        if (bodyHeadShown_[k]) head(before);
        marker(bodiesNow_[k], geometry_.MarkRadius, palette_.MarkFill);
        head(bodiesNow_[k]);
        bodyHeadShown_[k] = 1;
    }
}

// Erasing a head restores its pixels only if nothing was drawn over them since. So all old heads
// go first, then every trace, then every new head.
void LaunchScenePicture::bodiesMoved() {
    const std::vector<BodyState>& bodies = model_.run.Bodies;
    for (std::size_t k = 0; k < bodiesNow_.size(); ++k) {
        if (!inFlight(static_cast<int>(k) + 1)) continue;
        bodiesBefore_[k] = bodiesNow_[k];
        bodiesNow_[k] = toPixel(bodies[k].X, bodies[k].Y);
        if (bodyHeadShown_[k]) head(bodiesBefore_[k]);
    }
    if (tessmoor::IsSet(options_.TracesFlag)) {
        canvas_.setPenWidth(options_.TraceWidth);
        for (std::size_t k = 0; k < bodiesNow_.size(); ++k) {
            if (!inFlight(static_cast<int>(k) + 1)) continue;
            line(bodiesBefore_[k].x, bodiesBefore_[k].y, bodiesNow_[k].x, bodiesNow_[k].y,
                 palette_.traceOf(static_cast<int>(k) + 1));
        }
        canvas_.setPenWidth(1);
    }
    for (std::size_t k = 0; k < bodiesNow_.size(); ++k) {
        if (!inFlight(static_cast<int>(k) + 1)) continue;
        head(bodiesNow_[k]);
        bodyHeadShown_[k] = 1;
    }
}

void LaunchScenePicture::runPrepared() { SimultaneousPrepared(); }

// A launch with no conic draws nothing. The focus marker's radius is round(0.7 × MarkRadius)
// capped at 4: MarkRadius 7 gives 4.9, so 5, so 4.
void LaunchScenePicture::DrawTheoreticalTrajectory(int i, const BodyState& body, Color color) {
    const std::optional<TheoryConic> conic = TheoreticalTrajectory(model_, i, body);
    if (!conic) return;
    const SceneGeometry& g = geometry_;
    const double S = g.OrbitScale;
    const auto at = [&](const tessmoor::Vec2& p) { return CanvasPoint{g.OriginX + S * p.x, g.OriginY - S * p.y}; };
    const int rm = std::min(4, nearestInteger(0.7 * g.MarkRadius, kPixelLow, kPixelHigh));
    // The marker is filled with the sky or the planet colour, whichever it sits on, and is skipped
    // when non-finite or past kFarPixels.
    const auto focusMarker = [&](const tessmoor::Vec2& p, bool outside) {
        const CanvasPoint c = at(p);
        if (!finite(c.x, c.y) || std::abs(c.x) > kFarPixels || std::abs(c.y) > kFarPixels) return;
        canvas_.setFillStyle(FillStyle::solid);
        canvas_.setFillColor(outside ? palette_.Sky : palette_.PlanetFill);
        canvas_.circle(c.x, c.y, rm, color);
    };
    canvas_.setDrawMode(DrawMode::copy);
    // A radial path is a segment from the planet's centre to its top point.
    if (conic->radial) {
        const CanvasPoint top = at(conic->top);
        tessmoor::DrawClippedSegment(canvas_, CanvasPoint{g.OriginX, g.OriginY}, top, color);
        focusMarker(conic->top, conic->markerOutsidePlanet);
        return;
    }
    if (conic->points.empty()) return;
    CanvasPoint previous = at(conic->points.front());
    // The first point gets a dot in the head-edge colour; the rest are joined segment by segment.
    tessmoor::DrawDotInRange(canvas_, previous, palette_.HeadEdge);
    for (std::size_t k = 1; k < conic->points.size(); ++k) {
        const CanvasPoint next = at(conic->points[k]);
        tessmoor::DrawClippedSegment(canvas_, previous, next, color);
        previous = next;
    }
    // The apsis line is drawn from apogee to perigee, with a marker at the empty focus.
    if (conic->hasAxis) {
        tessmoor::DrawClippedSegment(canvas_, at(conic->apogeePoint), at(conic->perigeePoint), color);
        focusMarker(conic->emptyFocus, conic->markerOutsidePlanet);
    }
}

void LaunchScenePicture::DrawAllTheoreticalTrajectories() {
    const BallisticShared& shared = model_.shared;
    const bool portrait = tessmoor::IsSet(model_.run.PortraitLayout);
    // Launches are numbered from 1. Each is drawn from its own start state in the layout's frame;
    // those with a semi-major axis of 60 or more are skipped.
    for (int i = 1; i <= shared.LaunchCount(); ++i) {
        const LaunchRecord& launch = shared.Launch(i);
        if (launch.SemiMajorAxis >= 60) continue;
        DrawTheoreticalTrajectory(i, InitialBodyState(launch, portrait), palette_.Theory);
    }
    if (!tessmoor::IsSet(shared.EnvelopeCase)) return;
    const EnvelopeCurves curves = EnvelopeOfFamily(model_);
    const SceneGeometry& g = geometry_;
    const double S = g.OrbitScale;
    // The envelope is a polyline through consecutive points.
    for (std::size_t k = 1; k < curves.envelope.size(); ++k) {
        const tessmoor::Vec2 a = curves.envelope[k - 1], b = curves.envelope[k];
        line(g.OriginX + S * a.x, g.OriginY - S * a.y, g.OriginX + S * b.x, g.OriginY - S * b.y, kEnvelopeColor);
    }
    const double cx = g.OriginX + S * curves.launchPoint.x, cy = g.OriginY - S * curves.launchPoint.y;
    const double radius = curves.fociRadius * S;
    // The foci circle is centred on the launch point and drawn hollow, then the fill style is set
    // back to solid.
    if (finite(cx, cy) && std::isfinite(radius) && radius < kFarPixels) {
        canvas_.setFillStyle(FillStyle::transparent);
        canvas_.circle(cx, cy, radius, kFociCircleColor);
        canvas_.setFillStyle(FillStyle::solid);
    }
}

}  // namespace ballistics
