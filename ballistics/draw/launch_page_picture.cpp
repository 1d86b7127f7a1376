/*
 * Draws the launch figure on a printed page in black printer pixels, clipped to the figure box,
 * and tees the sequential run's events to the screen, the page and the data rows. Arm binds a page
 * and frame, and every drawing method returns early while no page is armed. Conics, rim polygons
 * and the envelope go through beginCurve, curveTo and endCurve. addPiece clips each piece to the
 * figure box, and extendRun drops vertices that lie on a straight stretch. The trace uses the same
 * addPiece with its own buffers (trace_, traceMerged_). These are put on the page only by
 * FlushTrace, which each other drawing calls first so the trace keeps its place in the page's
 * drawing order.
 */
#include "ballistics/draw/launch_page_picture.h"

#include "ballistics/model/osculating_elements.h"
#include "ballistics/model/theory_curves.h"
#include "common/draw/figure_elements.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ballistics {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::Color;
using tessmoor::FillStyle;
using tessmoor::PenStyle;

namespace {

// Chords per osculating conic and sides per rim polygon; extendRun merges the nearly straight
// ones, so large counts cost little page size.
constexpr int kPageChords = 3000;
constexpr int kRimSides = 1000;
constexpr Color kPageInk = tessmoor::colors::black;
constexpr Color kPageWhite = tessmoor::colors::white;

// All six elements feed the conic's points, the apse line and the empty focus, so one non-finite
// value skips the whole conic.
bool FiniteElements(const ConicElements& c) {
    return std::isfinite(c.angle) && std::isfinite(c.eccentricity) && std::isfinite(c.parameter) &&
           std::isfinite(c.perigee) && std::isfinite(c.apogee) && std::isfinite(c.apsisAngle);
}

}  // namespace

void LaunchPagePicture::Arm(Canvas& page, const PageFrame& frame) {
    // Trace pieces pending for another page are dropped, not drawn; re-arming the same page keeps
    // them.
    if (page_ != &page) {
        trace_.clear();
        traceMerged_.clear();
    }
    page_ = &page;
    frame_ = frame;
    // The next traceStep only places the body, so no trace piece joins a point from before the
    // arming.
    placed_ = false;
    // Conics drawn on an earlier figure may be drawn again on this one.
    onPage_.clear();
    page.setScalePixels();
    page.setDrawMode(tessmoor::DrawMode::copy);
    page.setForeColor(kPageInk);
    page.setPenStyle(PenStyle::solid);
    page.setPenWidth(frame_.lineWidth);
}

// Example: screen landscape, page upright, model point (1, 0) becomes (0, -1), so the page pixel
// is (OriginX, OriginY + s).
CanvasPoint LaunchPagePicture::toPage(double x, double y) const {
    const PageGeometry& g = frame_.geometry;
    const bool screenUpright = tessmoor::IsSet(model_.run.PortraitLayout);
    const bool pageUpright = frame_.extent.PagePortraitLayout;
    double px = x, py = y;
    if (pageUpright && !screenUpright) {
        px = y;
        py = -x;
    } else if (screenUpright && !pageUpright) {
        px = -y;
        py = x;
    }
    const double s = g.OrbitScale;
    return {g.OriginX + s * px, g.OriginY - s * py};
}

// The thinner pen of marks, conics and axes: two pixels less than the figure's lines, at least 1.
int LaunchPagePicture::thinWidth() const { return frame_.lineWidth >= 3 ? frame_.lineWidth - 2 : 1; }

// The clip edges as doubles, in the form the box-clipping helpers take.
tessmoor::PixelBox LaunchPagePicture::figureBox() const {
    const PageGeometry& g = frame_.geometry;
    return {static_cast<double>(g.ClipLeft), static_cast<double>(g.ClipTop), static_cast<double>(g.ClipRight),
            static_cast<double>(g.ClipBottom)};
}

// A line reaching past the figure is drawn up to the figure's edge, as the screen shows it up to
// the picture's.
void LaunchPagePicture::segment(CanvasPoint a, CanvasPoint b) {
    tessmoor::DrawSegmentInBox(*page_, a, b, figureBox(), kPageInk);
}

// A mark whose circle reaches into the figure is drawn; the sheet cuts it at the figure's edge.
bool LaunchPagePicture::reachesFigure(CanvasPoint centre, double radius) const {
    // A bounding-square test: centre 3 px left of ClipLeft with radius 5 counts as reaching, and a
    // circle near a corner may pass without touching the box.
    const PageGeometry& g = frame_.geometry;
    return centre.x + radius > g.ClipLeft && centre.x - radius < g.ClipRight && centre.y + radius > g.ClipTop &&
           centre.y - radius < g.ClipBottom;
}

void LaunchPagePicture::beginCurve() {
    run_.clear();
    merged_.clear();
    // The first curveTo of the new curve only records its point.
    curveStarted_ = false;
}

// A piece that crosses the figure's edge is drawn up to the edge.
void LaunchPagePicture::curveTo(CanvasPoint p) {
    // Each point after the first adds the piece from the previous point; endCurve is the callback
    // for a run that leaves the figure.
    if (curveStarted_) addPiece(run_, merged_, curveLast_, p, [this] { endCurve(); });
    curveLast_ = p;
    curveStarted_ = true;
}

template <typename EndRun>
void LaunchPagePicture::addPiece(std::vector<CanvasPoint>& run, std::vector<CanvasPoint>& merged, CanvasPoint from,
                                 CanvasPoint to, EndRun endRun) {
    tessmoor::AddPieceInBox(
        run, from, to, figureBox(),
        [&merged](std::vector<CanvasPoint>& r, CanvasPoint p) {
            // The first two points of a run are kept as they are, since extendRun measures against
            // run[size-2].
            if (r.size() < 2) {
                r.push_back(p);
            } else {
                extendRun(r, merged, p);
            }
        },
        [&endRun](std::vector<CanvasPoint>&) { endRun(); });
}

// A vertex that lies within a quarter printer pixel of the straight line past it, together with
// every vertex already merged into that line, is left out: the chords of a large conic are
// nearly straight, and the page keeps what the printer can show.
void LaunchPagePicture::extendRun(std::vector<CanvasPoint>& run, std::vector<CanvasPoint>& merged, CanvasPoint p) {
    // Tolerance in printer pixels; at most 64 merged vertices are rechecked for each new point,
    // which bounds the cost of a long straight stretch.
    constexpr double kTolerance = 0.25;
    constexpr std::size_t kMostMerged = 64;
    // a is the fixed start of the stretch that p may extend.
    const CanvasPoint a = run[run.size() - 2];
    const double dx = p.x - a.x, dy = p.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // |cross| / length <= tolerance, without the square root.
    const auto onLine = [&](CanvasPoint q) {
        const double qx = q.x - a.x, qy = q.y - a.y;
        // When p coincides with a, the test becomes the distance from a.
        if (lengthSquared == 0) return qx * qx + qy * qy <= kTolerance * kTolerance;
        const double cross = qx * dy - qy * dx;
        // Example: a = (0,0), p = (100,0), q = (50,0.2): cross = -20, 400 <= 0.0625 * 10000 = 625,
        // so q is on the line; at q.y = 0.3, 900 > 625 and it is not.
        return cross * cross <= kTolerance * kTolerance * lengthSquared;
    };
    // The vertex about to be dropped and every vertex dropped before it must all lie within
    // tolerance of the new chord a to p.
    bool straight = merged.size() < kMostMerged && onLine(run.back());
    for (std::size_t k = 0; straight && k < merged.size(); ++k) straight = onLine(merged[k]);
    if (straight) {
        merged.push_back(run.back());
        // The stretch's end moves to p, so the run keeps a single piece for it.
        run.back() = p;
    } else {
        // A bend starts a new stretch at the kept vertex.
        merged.clear();
        run.push_back(p);
    }
}

void LaunchPagePicture::endCurve() {
    // A run of fewer than two points has no line to draw.
    if (run_.size() >= 2) page_->polyline(run_, kPageInk);
    run_.clear();
    merged_.clear();
}

// ---- The fixed scene.

void LaunchPagePicture::PrintScene() {
    if (!page_) return;
    FlushTrace();
    Canvas& c = *page_;
    const PageGeometry& g = frame_.geometry;
    const FigureBox& box = frame_.box;
    const int w = frame_.lineWidth;
    c.setPenStyle(PenStyle::solid);
    // Example: w = 4 draws the axes and rim with width 2; w = 2 gives 1; w = 1 stays 1.
    c.setPenWidth(w >= 2 ? thinWidth() : w);
    const double X0 = g.OriginX, Y0 = g.OriginY;
    // Each axis is drawn only when the origin lies strictly inside the clip box.
    if (g.ClipTop < Y0 && Y0 < g.ClipBottom)
        c.line(box.Left, Y0, static_cast<double>(box.Left) + box.Width, Y0, kPageInk);
    if (g.ClipLeft < X0 && X0 < g.ClipRight)
        c.line(X0, box.Top, X0, static_cast<double>(box.Top) + box.Height, kPageInk);

    const SceneExtent& e = frame_.extent;
    const double s = g.OrbitScale;
    const double m = g.MarkRadius;
    const double H = model_.shared.AtmosphereHeight;
    // A scene box that passes the planet on every side shows it whole; any other shows part of
    // it (an edge exactly on the surface included), drawn in pieces cut at the figure's edges.
    if (e.Right > 1 && e.Left < -1 && e.Top > 1 && e.Bottom < -1) {
        // The planet's radius is one model unit, so its radius in pixels is the orbit scale s.
        rimCircles(s, m, s, H);
    } else {
        rimPolygons(m, s, H);
    }
    c.setPenStyle(PenStyle::solid);
}

void LaunchPagePicture::rimCircles(double R0, double m, double s, double H) {
    Canvas& c = *page_;
    const PageGeometry& g = frame_.geometry;
    const int w = frame_.lineWidth;
    if (H > 0) {
        c.setPenStyle(PenStyle::dotted);
        c.setPenWidth(1);
        c.setFillStyle(FillStyle::transparent);
        // The atmosphere's edge lies at 1 + H planet radii.
        c.circle(g.OriginX, g.OriginY, R0 + s * H, kPageInk);
        c.setPenStyle(PenStyle::solid);
    }
    c.setFillStyle(FillStyle::transparent);
    // Four rings stepping inward by fractions of the mark radius, each with a thinner pen, from w
    // + 3 down to 1.
    const double radii[] = {R0, R0 - 0.7 * m, R0 - 1.5 * m, R0 - 2.3 * m};
    const int widths[] = {w + 3, w + 1, w > 1 ? w - 1 : 1, 1};
    // Example: m = 10 and R0 = 30 give three rings, the innermost at 30 - 15 = 15; the fourth
    // appears only above R0 = 40.
    const int rings = R0 > 4 * m ? 4 : 3;
    for (int k = 0; k < rings; ++k) {
        c.setPenWidth(widths[k]);
        c.circle(g.OriginX, g.OriginY, radii[k], kPageInk);
    }
}

void LaunchPagePicture::rimPolygons(double m, double s, double H) {
    Canvas& c = *page_;
    const PageGeometry& g = frame_.geometry;
    const int w = frame_.lineWidth;
    const double X0 = g.OriginX, Y0 = g.OriginY;
    const float delta = static_cast<float>(2 * kPi / kRimSides);
    if (H > 0) {
        // The cut atmosphere edge is dotted by hand, one point per side inside the figure, 2 px
        // wide above 1000 px per planet radius.
        c.setPenWidth(s > 1000 ? 2 : 1);
        const float q = static_cast<float>(1 + H);
        float phi = 0;
        for (int k = 0; k < kRimSides; ++k) {
            const CanvasPoint p{X0 + q * std::cos(phi) * s, Y0 + q * std::sin(phi) * s};
            if (inside(p)) c.point(p.x, p.y, kPageInk);
            phi += delta;
        }
    }
    // The same ring offsets as rimCircles, in planet radii.
    const double radii[] = {1, 1 - 0.7 * m / s, 1 - 1.5 * m / s, 1 - 2.3 * m / s};
    const int widths[] = {w + 3, w + 1, w > 1 ? w - 1 : 1, 1};
    const int rings = s > 4 * m ? 4 : 3;
    const auto vertex = [&](double r, float phi) {
        // Vertices fall on whole printer pixels.
        return CanvasPoint{std::nearbyint(X0 + r * s * std::cos(phi)), std::nearbyint(Y0 - r * s * std::sin(phi))};
    };
    for (int k = 0; k < rings; ++k) {
        c.setPenWidth(widths[k]);
        float phi = 0;
        beginCurve();
        // One vertex at phi = 0 and kRimSides more take the polygon once around, back to its
        // start.
        curveTo(vertex(radii[k], phi));
        for (int j = 0; j < kRimSides; ++j) {
            phi += delta;
            curveTo(vertex(radii[k], phi));
        }
        endCurve();
    }
}

// ---- Osculating conics and the envelope.

void LaunchPagePicture::DrawOsculatingEllipse(int i, const BodyState& body) {
    if (!page_) return;
    FlushTrace();
    const LaunchRecord& launch = model_.shared.Launch(i);
    // A launch stored as escaping (a of 60 or more) has no conic on the screen either.
    if (!(launch.Eccentricity < 1) || launch.SemiMajorAxis >= 60) return;
    // The conic of a state already on this figure (a launch's start, drawn with the list and again
    // at its first start) would be the same curve again.
    const std::pair<int, BodyState> key{i, BodyState{body.X, body.Y, body.Vx, body.Vy, 0, 0}};
    // The key holds position and velocity with the two other fields zeroed, so only those four
    // decide a repeat.
    if (std::find(onPage_.begin(), onPage_.end(), key) != onPage_.end()) return;
    onPage_.push_back(key);
    const double sense = SenseOfFlight(launch.DirectionDegrees);
    const ConicElements el = ConicElementsOf(body, sense);
    // A state at rest, or exactly parabolic, has no conic to draw.
    if (!FiniteElements(el)) return;
    Canvas& c = *page_;
    if (frame_.lineWidth >= 2) c.setPenWidth(thinWidth());
    beginCurve();
    for (const tessmoor::Vec2& v : ConicPoints(el, sense, kPageChords)) curveTo(toPage(v.x, v.y));
    endCurve();
    // The apse line and empty focus are drawn only for e above 0.001.
    if (el.eccentricity > 0.001) {
        const double apse = el.angle - el.apsisAngle;
        const tessmoor::Vec2 p = PointAtAngle(el.perigee, apse);
        const tessmoor::Vec2 a = PointAtAngle(el.apogee, apse + kPi);
        segment(toPage(p.x, p.y), toPage(a.x, a.y));
        c.setFillStyle(FillStyle::solid);
        c.setFillColor(kPageWhite);
        // The foci lie apogee - perigee apart on the apse line: perigee 1 and apogee 3 put the
        // empty focus 2 from the centre, on the apogee side.
        const tessmoor::Vec2 f = PointAtAngle(el.apogee - el.perigee, apse + kPi);
        const CanvasPoint F = toPage(f.x, f.y);
        const double focusRadius = 0.6 * frame_.geometry.MarkRadius;
        // A white fill hides the apse line under the focus mark.
        if (reachesFigure(F, focusRadius)) c.circle(F.x, F.y, focusRadius, kPageInk);
        c.setFillStyle(FillStyle::transparent);
    }
    c.setPenWidth(frame_.lineWidth);
    // The body's point is drawn again over the conic just drawn.
    if (inside(pagePos_)) c.point(pagePos_.x, pagePos_.y, kPageInk);
}

void LaunchPagePicture::DrawAllOsculatingEllipses() {
    if (!page_) return;
    const BallisticShared& shared = model_.shared;
    const bool portrait = tessmoor::IsSet(model_.run.PortraitLayout);
    // Launches are numbered from 1.
    for (int i = 1; i <= shared.LaunchCount(); ++i) {
        const LaunchRecord& launch = shared.Launch(i);
        if (launch.SemiMajorAxis >= 60) continue;
        DrawOsculatingEllipse(i, InitialBodyState(launch, portrait));
    }
    if (!tessmoor::IsSet(shared.EnvelopeCase)) return;
    Canvas& c = *page_;
    const EnvelopeCurves curves = EnvelopeOfFamily(model_);
    c.setPenWidth(1);
    beginCurve();
    for (const tessmoor::Vec2& v : curves.envelope) curveTo(toPage(v.x, v.y));
    endCurve();
    const CanvasPoint centre = toPage(curves.launchPoint.x, curves.launchPoint.y);
    const double radius = curves.fociRadius * frame_.geometry.OrbitScale;
    // The circle of empty foci is drawn only with a finite positive radius that reaches the
    // figure.
    if (std::isfinite(radius) && radius > 0 && reachesFigure(centre, radius)) {
        c.setPenStyle(PenStyle::dashed);
        c.setFillStyle(FillStyle::transparent);
        c.circle(centre.x, centre.y, radius, kPageInk);
    }
    c.setPenStyle(PenStyle::solid);
    c.setPenWidth(frame_.lineWidth);
}

// ---- The sequential launch.

void LaunchPagePicture::startMarker() {
    Canvas& c = *page_;
    c.setPenWidth(frame_.lineWidth);
    // The white fill hides the radius and the trace under the marker.
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(kPageWhite);
    if (reachesFigure(pagePos_, frame_.geometry.MarkRadius))
        c.circle(pagePos_.x, pagePos_.y, frame_.geometry.MarkRadius, kPageInk);
    c.setFillStyle(FillStyle::transparent);
}

void LaunchPagePicture::SequentialPrepared() {
    if (!page_) return;
    FlushTrace();
    Canvas& c = *page_;
    const BodyState& body = model_.run.Body;
    pagePos_ = toPage(body.X, body.Y);
    // The next traceStep goes on from this start.
    placed_ = true;
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::dashed);
    segment(CanvasPoint{frame_.geometry.OriginX, frame_.geometry.OriginY}, pagePos_);
    c.setPenStyle(PenStyle::solid);
    startMarker();
}

void LaunchPagePicture::DrawSequentialStart() {
    if (!page_) return;
    FlushTrace();
    Canvas& c = *page_;
    const BallisticRun& run = model_.run;
    const BodyState& body = run.Body;
    pagePos_ = toPage(body.X, body.Y);
    placed_ = true;
    const double speed = std::hypot(body.Vx, body.Vy);
    // Dividing by speed below needs it nonzero; starts at 0.125 or slower get no arrow.
    if (run.StartSpeed > 0.125 && speed > 0) {
        const bool screenUpright = tessmoor::IsSet(run.PortraitLayout);
        const bool pageUpright = frame_.extent.PagePortraitLayout;
        // Page y grows downward, so vy is negated; the rotations match toPage's with that flip.
        double vx = body.Vx, vy = -body.Vy;
        if (pageUpright && !screenUpright) {
            vx = body.Vy;
            vy = body.Vx;
        } else if (screenUpright && !pageUpright) {
            vx = -body.Vy;
            vy = -body.Vx;
        }
        const PageGeometry& g = frame_.geometry;
        const double dx = vx / speed, dy = vy / speed;
        // The arrow's length is the velocity times ArrowScale; its head is fixed in pixels.
        const CanvasPoint tip{pagePos_.x + g.ArrowScale * vx, pagePos_.y + g.ArrowScale * vy};
        const CanvasPoint base{tip.x - g.ArrowHeadLength * dx, tip.y - g.ArrowHeadLength * dy};
        const CanvasPoint barb{base.x + g.ArrowHalfWidth * dy, base.y - g.ArrowHalfWidth * dx};
        c.setPenWidth(frame_.lineWidth);
        segment(pagePos_, tip);
        segment(tip, barb);
        // The second barb is the first one mirrored through the head's base.
        segment(tip, CanvasPoint{2 * base.x - barb.x, 2 * base.y - barb.y});
    }
    startMarker();
    if (inside(pagePos_)) c.point(pagePos_.x, pagePos_.y, kPageInk);
    // The conic drawn here is the start state's, keyed so that a conic already drawn for it with
    // the list is not drawn twice.
    if (tessmoor::IsSet(model_.shared.TheoreticalFlag)) DrawOsculatingEllipse(model_.shared.CurrentLaunch, body);
}

// Time and end marks share this white-filled mark with the thin pen; it also places the body, so
// the trace goes on from the mark.
void LaunchPagePicture::printerMark() {
    FlushTrace();
    Canvas& c = *page_;
    const BodyState& body = model_.run.Body;
    c.setPenWidth(thinWidth());
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(kPageWhite);
    pagePos_ = toPage(body.X, body.Y);
    placed_ = true;
    if (reachesFigure(pagePos_, frame_.geometry.MarkRadius))
        c.circle(pagePos_.x, pagePos_.y, frame_.geometry.MarkRadius, kPageInk);
    c.setFillStyle(FillStyle::transparent);
    c.setPenWidth(frame_.lineWidth);
}

void LaunchPagePicture::timeMark() {
    if (page_) printerMark();
}

void LaunchPagePicture::launchEnded(LaunchEnd) {
    if (page_) printerMark();
}

void LaunchPagePicture::traceStep() {
    if (!page_) return;
    const BodyState& body = model_.run.Body;
    const CanvasPoint old = pagePos_;
    pagePos_ = toPage(body.X, body.Y);
    // A page armed on the way has no trace point yet to go on from.
    if (std::exchange(placed_, true)) addPiece(trace_, traceMerged_, old, pagePos_, [this] { FlushTrace(); });
}

void LaunchPagePicture::FlushTrace() {
    // A single pending point is dropped, since it has no piece.
    if (page_ && trace_.size() >= 2) page_->polyline(trace_, kPageInk);
    trace_.clear();
    traceMerged_.clear();
}

// ---- The tee of the run.

void PrintedLaunchSink::timeMark() {
    // The screen always gets the event first; the page and rows only while they are attached.
    screen_.timeMark();
    if (page_) page_->timeMark();
}

void PrintedLaunchSink::traceStep() {
    screen_.traceStep();
    if (page_) page_->traceStep();
}

void PrintedLaunchSink::launchEnded(LaunchEnd how) {
    screen_.launchEnded(how);
    if (page_) page_->launchEnded(how);
}

}  // namespace ballistics
