#include "threebody/draw/printed_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/draw/conic.h"
#include "common/draw/figure_elements.h"
#include "threebody/draw/figure_elements.h"
#include "threebody/draw/view_scaling.h"
#include "threebody/model/step_counts.h"

namespace threebody {

namespace {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::FillStyle;
using tessmoor::PenStyle;

constexpr tessmoor::Color kInk = tessmoor::colors::black;
constexpr tessmoor::Color kPaper = tessmoor::colors::white;
constexpr std::int32_t kLargestRadius = 32767;
// Longer traces are drawn in pieces of this many points, so no single path grows without bound.
constexpr std::size_t kTracePiece = 4096;
// The light star's own osculating orbit is printed only for a light star of some mass.
constexpr double kLeastLightShare = 0.01;

enum TraceIndex { PlanetTrace = 0, LightTrace = 1, HeavyTrace = 2 };

CanvasPoint At(PixelPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

// Circles with a black outline, white inside.
void PaperFill(Canvas& page) {
    page.setFillStyle(FillStyle::solid);
    page.setFillColor(kPaper);
}

}  // namespace

std::optional<PaneFrame> PrintedFrameOf(const ThreeBodyState& s) {
    if (IsSet(s.ViewFlags[view::Cen])) return PaneFrame::Centre;
    if (IsSet(s.ViewFlags[view::Helio])) return PaneFrame::Heavy;
    if (IsSet(s.ViewFlags[view::Planet])) return PaneFrame::Light;
    return std::nullopt;
}

PrintedFigure::PrintedFigure(const ThreeBodyState& s, const tessmoor::PrintFigureBox& box) : s_(s), box_(box) {}

PixelPoint& PrintedFigure::OriginOnPage() {
    switch (frame_.value_or(PaneFrame::Heavy)) {
    case PaneFrame::Centre: return onPage_.Centre;
    case PaneFrame::Light: return onPage_.Light;
    case PaneFrame::Heavy: break;
    }
    return onPage_.Heavy;
}

PaneMapping PrintedFigure::PageMapping() const {
    PixelPoint origin = onPage_.Heavy;
    if (frame_ == PaneFrame::Centre) origin = onPage_.Centre;
    if (frame_ == PaneFrame::Light) origin = onPage_.Light;
    return {origin, figureScale_, extentsPortrait_ == boxPortrait_};
}

void PrintedFigure::FitScaleAndOrigin() {
    frame_ = PrintedFrameOf(s_);
    if (!frame_) return;
    const FrameExtents& e = s_.Extents[static_cast<std::size_t>(ExtentsSlot(*frame_))];
    double dX = double{e.MaxX} - e.MinX;
    double dY = double{e.MaxY} - e.MinY;
    // Extents of no size at all (a run that never moved) are taken as a unit square.
    if (!(dX > 0) && !(dY > 0)) dX = dY = 1;
    const double width = box_.PrintFigWidth, height = box_.PrintFigHeight;
    // k = dX/dY <= 1 and width/height <= 1, compared as products so that an extent of no size
    // in one direction gives no division by zero.
    extentsPortrait_ = dX <= dY;
    boxPortrait_ = width <= height;
    const double midX = (double{e.MaxX} + e.MinX) / 2, midY = (double{e.MaxY} + e.MinY) / 2;
    double x0 = 0, y0 = 0;
    if (extentsPortrait_ == boxPortrait_) {
        figureScale_ = static_cast<float>(width * dY >= dX * height ? 0.9 * height / dY : 0.9 * width / dX);
        x0 = box_.PrintFigLeft + 0.5 * width - midX * figureScale_;
        y0 = box_.PrintFigTop + 0.5 * height + midY * figureScale_;
    } else {
        figureScale_ = static_cast<float>(width * dX > dY * height ? 0.9 * height / dX : 0.9 * width / dY);
        x0 = box_.PrintFigLeft + 0.5 * width + midY * figureScale_;
        y0 = box_.PrintFigTop + 0.5 * height + midX * figureScale_;
    }
    OriginOnPage() = {PixelValue(x0), PixelValue(y0)};
    radii_.Heavy = RoundCount(HeavyMarkerShare() * figureScale_, 15, 80);
    radii_.Light = RoundCount(radii_.Heavy * s_.MassScale, 10, kLargestRadius);
    radii_.Planet = RoundCount(0.7 * radii_.Light, 7, kLargestRadius);
}

void PrintedFigure::MapBodiesToPage() {
    if (!frame_) return;
    const FrameBodies bodies = BodiesInFrame(s_, *frame_);
    const PaneMapping m = PageMapping();
    onPage_.Heavy = m.ToPixel(bodies.Heavy.x, bodies.Heavy.y);
    onPage_.Light = m.ToPixel(bodies.Light.x, bodies.Light.y);
    onPage_.Planet = m.ToPixel(bodies.Planet.x, bodies.Planet.y);
}

PhasePoint PrintedFigure::PlanetAboutHeavy() const {
    const double k = 1 / std::sqrt(s_.HeavyShare);
    const PhasePoint& q = s_.PlanetFromHeavy;
    return {q.x, q.y, q.vx * k, q.vy * k};
}

PhasePoint PrintedFigure::PlanetAboutLight() const {
    const double k = 1 / std::sqrt(s_.LightShare);
    const Vec2 u = PlanetVelocityFromLight(s_);
    return {s_.PlanetFromLight.x, s_.PlanetFromLight.y, u.x * k, u.y * k};
}

void PrintedFigure::StartFigureDrawing(Canvas& page) {
    page.setScalePixels();
    page.setDrawMode(tessmoor::DrawMode::copy);
    page.setForeColor(kInk);
    page.setPenStyle(PenStyle::solid);
    page.setPenWidth(1);
    PaperFill(page);
}

void PrintedFigure::PrintInitialScene(Canvas& page) {
    for (Trace& trace : traces_) trace.points.clear();
    if (!frame_) return;
    MapBodiesToPage();
    StartFigureDrawing(page);
    const PixelPoint origin = OriginOnPage();
    DrawAxes(page, origin);
    DrawSphereAndRadius(page);
    switch (*frame_) {
    case PaneFrame::Heavy:
        DrawConicOrbit(page, 1, false, origin);
        PrintOsculatingOrbit(page, origin, PlanetAboutHeavy());
        break;
    case PaneFrame::Centre:
        DrawConicOrbit(page, s_.HeavyShare, false, origin);
        DrawConicOrbit(page, s_.LightShare, true, origin);
        PrintStarSymbol(page, onPage_.Heavy, radii_.Heavy, 3);
        break;
    case PaneFrame::Light:
        DrawConicOrbit(page, 1, true, origin);
        if (s_.LightShare > kLeastLightShare) PrintOsculatingOrbit(page, origin, PlanetAboutLight());
        break;
    }
    PrintStarSymbol(page, onPage_.Heavy, radii_.Heavy, 3);
    DoubleCircle(page, onPage_.Planet, radii_.Planet);
    DoubleCircle(page, onPage_.Light, radii_.Light);
}

void PrintedFigure::DrawAxes(Canvas& page, PixelPoint through) {
    const double left = box_.PrintFigLeft, top = box_.PrintFigTop;
    page.setPenWidth(1);
    page.line(left, through.Y, left + box_.PrintFigWidth, through.Y, kInk);
    page.line(through.X, top, through.X, top + box_.PrintFigHeight, kInk);
}

// Dashed: the light star's sphere of influence (radius MassScale separations) for a light star
// well below the heavy one's mass, and the line from the origin body to the planet.
void PrintedFigure::DrawSphereAndRadius(Canvas& page) {
    page.setPenStyle(PenStyle::dashed);
    page.setFillStyle(FillStyle::transparent);
    if (s_.MassRatio < 0.25) {
        page.circle(onPage_.Light.X, onPage_.Light.Y, s_.MassScale * figureScale_, kInk);
    }
    const PixelPoint origin = OriginOnPage();
    page.line(origin.X, origin.Y, onPage_.Planet.X, onPage_.Planet.Y, kInk);
    page.setPenStyle(PenStyle::solid);
    PaperFill(page);
}

void PrintedFigure::DrawConicOrbit(Canvas& page, double k, bool mirrored, PixelPoint origin) {
    page.setPenWidth(1);
    PaperFill(page);
    const PaneMapping m{origin, figureScale_, PageMapping().Portrait};
    std::array<CanvasPoint, kOrbitSteps + 1> points;
    for (int i = 0; i <= kOrbitSteps; ++i) {
        const double theta = i * 2 * kPi / kOrbitSteps;
        const double rho = k * BinaryOrbitRadius(s_, mirrored ? theta + kPi : theta);
        points[static_cast<std::size_t>(i)] = m.ToPoint(rho * std::sin(theta), rho * std::cos(theta));
    }
    page.point(points[0].x, points[0].y, kInk);
    page.polyline(points, kInk);
}

PageBox PrintedFigure::OsculatingClipBox(CanvasPoint origin) const {
    const FrameExtents& e = s_.Extents[frame::Centre];
    const double k = 1.05 * figureScale_;
    PageBox clip;
    if (extentsPortrait_ == boxPortrait_) {
        clip = {origin.x + e.MinX * k, origin.y - e.MaxY * k, origin.x + e.MaxX * k, origin.y - e.MinY * k};
    } else {
        clip = {origin.x - e.MaxY * k, origin.y - e.MaxX * k, origin.x - e.MinY * k, origin.y - e.MinX * k};
    }
    // Nothing of the figure reaches past its box, where the caption or the next figure goes.
    clip.Left = std::max(clip.Left, static_cast<double>(box_.PrintFigLeft));
    clip.Top = std::max(clip.Top, static_cast<double>(box_.PrintFigTop));
    clip.Right = std::min(clip.Right, static_cast<double>(box_.PrintFigLeft) + box_.PrintFigWidth);
    clip.Bottom = std::min(clip.Bottom, static_cast<double>(box_.PrintFigTop) + box_.PrintFigHeight);
    return clip;
}

// The osculating conic of the screen (conic.h) with the printer's limits: no limit of distance
// or eccentricity, none with a semi-major axis above 10, the line of apses and the empty focus
// always; the chords and the line of apses up to the clip box's edge, the focus where it lies
// strictly inside the box. `planet` is relative to the body at `origin`, its velocity scaled to
// unit attraction.
void PrintedFigure::PrintOsculatingOrbit(Canvas& page, PixelPoint origin, const PhasePoint& planet) {
    const bool upright = extentsPortrait_ == boxPortrait_;
    const PhasePoint turned = upright ? planet : PhasePoint{-planet.y, planet.x, -planet.vy, planet.vx};
    const ConicLimits limits{std::numeric_limits<double>::infinity(), 10, std::numeric_limits<double>::infinity(),
                             0};
    const std::optional<OsculatingConic> conic = ComputeOsculatingConic(turned, limits);
    if (!conic) return;
    const PaneMapping m{origin, figureScale_, true};
    const auto toPage = [&](Vec2 w) { return m.ToPoint(w.x, w.y); };
    const PageBox clip = OsculatingClipBox(At(origin));
    page.setPenWidth(1);
    page.setPenStyle(PenStyle::solid);
    PaperFill(page);
    const CanvasPoint start = toPage(conic->Points[0]);
    page.circle(start.x, start.y, radii_.Planet, kInk);
    const tessmoor::PixelBox box{clip.Left, clip.Top, clip.Right, clip.Bottom};
    std::vector<CanvasPoint> run;
    const auto extend = [](std::vector<CanvasPoint>& r, CanvasPoint p) { r.push_back(p); };
    const auto drawRun = [&page](std::vector<CanvasPoint>& r) {
        if (r.size() >= 2) page.polyline(r, kInk);
        r.clear();
    };
    for (std::size_t i = 1; i < conic->Points.size(); ++i)
        tessmoor::AddPieceInBox(run, toPage(conic->Points[i - 1]), toPage(conic->Points[i]), box, extend, drawRun);
    drawRun(run);
    tessmoor::DrawSegmentInBox(page, toPage(conic->Pericentre), toPage(conic->Apocentre), box, kInk);
    const CanvasPoint focus = toPage(conic->EmptyFocus);
    if (clip.StrictlyInside(focus)) page.circle(focus.x, focus.y, 0.55 * radii_.Planet, kInk);
}

// Axial rays from R to 2R at pen width W, diagonal rays between round(0.5 b) and b = round(1.4 R)
// along both axes at W - 1, then the circles R + W and R + 1 (for W > 1), R and R - 2.
void PrintedFigure::PrintStarSymbol(Canvas& page, PixelPoint centre, std::int32_t radius, int width) {
    const RayLengths rays = RaysForHeavyDisc(radius);
    const double x = centre.X, y = centre.Y, r = radius, la = rays.Axial;
    const double b = rays.DiagonalOuter, c = rays.DiagonalInner;
    page.setPenStyle(PenStyle::solid);
    page.setPenWidth(width);
    page.line(x - r, y, x - la, y, kInk);
    page.line(x, y - r, x, y - la, kInk);
    page.line(x + r, y, x + la, y, kInk);
    page.line(x, y + r, x, y + la, kInk);
    page.setPenWidth(width > 1 ? width - 1 : width);
    page.line(x - c, y - c, x - b, y - b, kInk);
    page.line(x + c, y - c, x + b, y - b, kInk);
    page.line(x + c, y + c, x + b, y + b, kInk);
    page.line(x - c, y + c, x - b, y + b, kInk);
    page.setPenWidth(1);
    PaperFill(page);
    if (width > 1) {
        page.circle(x, y, r + width, kInk);
        page.circle(x, y, r + 1, kInk);
    }
    page.circle(x, y, r, kInk);
    page.circle(x, y, r - 2, kInk);
}

void PrintedFigure::DoubleCircle(Canvas& page, PixelPoint centre, std::int32_t radius) {
    page.setPenWidth(1);
    page.setPenStyle(PenStyle::solid);
    PaperFill(page);
    page.circle(centre.X, centre.Y, radius, kInk);
    page.circle(centre.X, centre.Y, radius - 2, kInk);
}

void PrintedFigure::ExtendTrace(Trace& trace, PixelPoint from, PixelPoint to, int penWidth) {
    if (trace.points.empty()) trace.points.push_back(At(from));
    trace.points.push_back(At(to));
    trace.penWidth = penWidth;
}

void PrintedFigure::FlushTraces(Canvas& page) {
    page.setPenStyle(PenStyle::solid);
    for (Trace& trace : traces_) {
        if (trace.points.size() >= 2) {
            page.setPenWidth(trace.penWidth);
            page.polyline(trace.points, kInk);
        }
        trace.points.clear();
    }
}

void PrintedFigure::DrawReplayTick(Canvas& page, bool atMark) {
    const BodiesOnPage before = onPage_;
    MapBodiesToPage();
    const int width = box_.PrintLineWidth;
    ExtendTrace(traces_[PlanetTrace], before.Planet, onPage_.Planet, width);
    if (s_.PeriodCount == 0) {
        if (*frame_ != PaneFrame::Light) ExtendTrace(traces_[LightTrace], before.Light, onPage_.Light, width + 1);
        if (*frame_ != PaneFrame::Heavy) ExtendTrace(traces_[HeavyTrace], before.Heavy, onPage_.Heavy, width + 1);
    }
    if (std::any_of(traces_.begin(), traces_.end(), [](const Trace& t) { return t.points.size() >= kTracePiece; })) {
        FlushTraces(page);
    }
    PrintSavedMomentOrbit(page);
    if (atMark && TimeMarksShown()) DrawTimeMark(page);
}

// The osculating orbit at the moment at which the user first started or paused the run. The
// moment is told by its ticks since time zero, which the replay counts as the run did.
void PrintedFigure::PrintSavedMomentOrbit(Canvas& page) {
    if (!IsSet(s_.OsculOrbitsFlag) || s_.TickCount != s_.SavedMoment.ticks) return;
    if (*frame_ == PaneFrame::Heavy) {
        FlushTraces(page);
        PrintOsculatingOrbit(page, onPage_.Heavy, PlanetAboutHeavy());
    } else if (*frame_ == PaneFrame::Light && s_.LightShare > kLeastLightShare) {
        FlushTraces(page);
        PrintOsculatingOrbit(page, onPage_.Light, PlanetAboutLight());
    }
}

void PrintedFigure::DrawTimeMark(Canvas& page) {
    FlushTraces(page);
    page.setPenWidth(1);
    MapBodiesToPage();
    const bool firstRevolution = s_.PeriodCount == 0;
    if (*frame_ == PaneFrame::Centre) {
        page.line(onPage_.Light.X, onPage_.Light.Y, onPage_.Heavy.X, onPage_.Heavy.Y, kInk);
    }
    if (*frame_ != PaneFrame::Light && firstRevolution) DoubleCircle(page, onPage_.Light, radii_.Light);
    if (*frame_ != PaneFrame::Heavy && firstRevolution) PrintStarSymbol(page, onPage_.Heavy, radii_.Heavy, 3);
    DoubleCircle(page, onPage_.Planet, radii_.Planet);
}

void PrintedFigure::PrintFinalScene(Canvas& page) {
    FlushTraces(page);
    if (!frame_) return;
    MapBodiesToPage();
    StartFigureDrawing(page);
    if (*frame_ != PaneFrame::Heavy) PrintStarSymbol(page, onPage_.Heavy, radii_.Heavy, 3);
    if (*frame_ == PaneFrame::Centre) {
        page.setPenWidth(1);
        page.line(onPage_.Light.X, onPage_.Light.Y, onPage_.Heavy.X, onPage_.Heavy.Y, kInk);
    }
    if (*frame_ != PaneFrame::Light) DoubleCircle(page, onPage_.Light, radii_.Light);
    DoubleCircle(page, onPage_.Planet, radii_.Planet);
}

}  // namespace threebody
