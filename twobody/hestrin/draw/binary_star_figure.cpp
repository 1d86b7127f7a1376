/*
 * Lays out and draws hestrin's two-star figure on the screen picture, on an optional
 * relative-orbit picture and on an optional printed page. The free layout functions turn the
 * shared settings and the run state into one FigureGeometry per surface, holding its pixel mapping
 * and its arrow and disc sizes. BinaryStarFigure keeps those geometries and the last drawn
 * positions. layout() must run before any drawing. drawSky and drawInitialScene then build the
 * still picture, and drawStartImages puts up the exclusive-or moving images. Each drawStep and
 * timeMark erases and redraws those images around a position update, and runEnded takes them down
 * for good. Nothing is erased on the page, so its lines build up over the run.
 */
#include "twobody/hestrin/draw/binary_star_figure.h"

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "common/draw/star_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace hestrin {

using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::Color;
using tessmoor::IsSet;
using tessmoor::PixelPoint;
using tessmoor::PixelValue;
using tessmoor::rgb;
using tessmoor::Vec2;

namespace {

// The initial speed of the faster star about the centre of mass.
double fasterStarSpeed(const BinaryStarShared& s, const BinaryStarRun& run) {
    // Each star's distance from the centre of mass is its share of the relative vector, so its
    // speed is RelativeSpeed times that share. The share picked here belongs to star 1 when
    // MassRatio is below 1 and to star 2 otherwise.
    return s.RelativeSpeed * (s.MassRatio < 1 ? run.Share1 : run.Share2);
}

// The rules of the screen and the page, which differ only in their factors.
struct LayoutRules {
    double arrowFactor;   // arrow length of the faster star over the reference length
    double headFactor;    // head length over the faster star's arrow
    double radiusFactor;  // the two radii together over the reference length
    // Lower bound on each star radius after rounding: 8 on the screen, 0 on the page, where radii
    // may shrink freely.
    std::int32_t leastRadius;
    double arrowScaleLimit;  // 0: none
};

// Fits the figure's extent into the area (left, top, w, h) at 90% of the tighter direction. It
// turns the figure so that its longer side runs along the area's longer side, then sizes the
// arrows and discs from a reference length.
FigureGeometry layoutIn(const BinaryStarShared& s, const BinaryStarRun& run, double left, double top, double w,
                        double h, const LayoutRules& rules, bool referenceIsDiagonal) {
    FigureGeometry g;
    const FigureExtent e = ExtentOf(s, run);
    // The figure is turned when its long side would otherwise lie across the area's long side.
    // Example: at 620 x 700, w > h is false, so an extent of 3 x 2 has width >= height and is
    // turned.
    const bool turned = w > h ? e.width <= e.height : e.width >= e.height;
    double scale;
    if (!turned) {
        scale = e.width / e.height > w / h ? 0.9 * w / e.width : 0.9 * h / e.height;
    } else {
        // When turned, the extent's width lies along h. For the 3 x 2 extent in 620 x 700: 3/2 =
        // 1.5 exceeds 700/620, about 1.13, so scale = 0.9 * 700 / 3 = 210.
        scale = e.width / e.height > h / w ? 0.9 * h / e.width : 0.9 * w / e.height;
    }
    const double T = run.Period;
    double ox, oy;
    if (!turned) {
        // The origin sits at the area's centre, moved back by the extent's offset and by one
        // period of drift. In the turned case the x and y terms swap axes.
        ox = w / 2 - (e.offsetX + run.DriftVX * T) * scale;
        oy = h / 2 + run.DriftVY * T * scale;
    } else {
        ox = w / 2 + run.DriftVY * T * scale;
        oy = h / 2 + (e.offsetX + run.DriftVX * T) * scale;
    }
    g.map.Origin = {PixelValue(left + ox), PixelValue(top + oy)};
    g.map.Scale = scale;
    g.map.Portrait = !turned;

    // The screen measures from the diagonal, and the page from the side that the figure's width
    // runs along.
    const double reference = referenceIsDiagonal ? std::sqrt(w * w + h * h) : (turned ? w : h);
    const double vf = fasterStarSpeed(s, run);
    // With this scale the faster star's arrow is arrowFactor * reference long. On a 620 x 700
    // screen the diagonal is about 935, so the arrow is about 280 and the head is 0.075 of that,
    // about 21, with a half width of about 7. A speed of 0 gives scale 0 and no arrows.
    g.arrowScale = vf > 0 ? rules.arrowFactor * reference / vf : 0;
    g.arrowHead = rules.headFactor * vf * g.arrowScale;
    g.arrowHalfWidth = g.arrowHead / 3;
    // The limit is applied after the head size is taken, so a clamped arrow keeps its full-size
    // head. Example: vf = 0.5 gives about 561, clamped to 300, so the arrow is 150 long with a
    // head of about 21.
    if (rules.arrowScaleLimit > 0) g.arrowScale = std::min(g.arrowScale, rules.arrowScaleLimit);

    // The radii split radiusFactor * reference in the ratio root : 1, and the clamp keeps that
    // ratio between 1:2 and 5:1. Example: q = 4 on the 935 diagonal gives root 2, so r1 is about
    // 18.7 and r2 about 9.4 before rounding and the lower bound.
    const double root = std::clamp(std::sqrt(s.MassRatio), 0.5, 5.0);
    g.starRadius1 = std::max(rules.leastRadius, PixelValue(rules.radiusFactor * reference * root / (1 + root)));
    g.starRadius2 = std::max(rules.leastRadius, PixelValue(rules.radiusFactor * reference / (1 + root)));
    g.halfRadius1 = g.starRadius1 / 2;
    g.halfRadius2 = g.starRadius2 / 2;
    g.ringRadius1 = g.starRadius1 + 1;
    g.ringRadius2 = g.starRadius2 + 1;
    // The centre-of-mass disc stays inside the smaller half disc, so it never hides either star's
    // bright point.
    g.centreRadius = PixelValue(0.85 * std::min(g.halfRadius1, g.halfRadius2));
    return g;
}

CanvasPoint mapped(const FigureGeometry& g, Vec2 p) { return g.map.ToPoint(p.x, p.y); }
CanvasPoint asPoint(PixelPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

}  // namespace

FigureExtent ExtentOf(const BinaryStarShared& s, const BinaryStarRun& run) {
    const double q = s.MassRatio;
    const double e = s.Eccentricity;
    // Eccentricity must be below 1. Example: e = 0.5 gives R = 3.
    const double R = (1 + e) / (1 - e);  // the other apsis; the start is at distance 1
    FigureExtent x;
    // The extent before drift. Example: q = 0.5 and e = 0.5 give width (1.5 + 3) / 1.5 = 3, height
    // 2 * 1.732 / 1.5, about 2.31, and offsetX (3 - 1.5) / 3 = 0.5. With q = 1 and e = 0, all
    // three are 1, 1 and 0.
    const double ew = (std::max(1.0, R * q) + std::max(R, q)) / (1 + q);
    const double eh = 2 * std::sqrt(R) * std::max(1.0, q) / (1 + q);
    x.offsetX = (std::max(R, q) - std::max(1.0, R * q)) / (2 * (1 + q));
    // Drift over one period is added on both sides of each axis.
    x.width = ew + 2 * std::abs(run.DriftVX) * run.Period;
    x.height = eh + 2 * std::abs(run.DriftVY) * run.Period;
    return x;
}

FigureGeometry ScreenLayout(const BinaryStarShared& s, const BinaryStarRun& run, double width, double height) {
    // Screen: the arrow is 0.3 of the diagonal, the head 0.075 of the arrow, the radii 0.03 of the
    // diagonal, with at least 8 each and an arrow scale of at most 300.
    return layoutIn(s, run, 0, 0, width, height, LayoutRules{0.3, 0.075, 0.03, 8, 300}, true);
}

FigureGeometry PageLayout(const BinaryStarShared& s, const BinaryStarRun& run, const tessmoor::PrintFigureBox& p) {
    // Page: the figure box's own offset, larger factors, no least radius and no arrow limit,
    // measured from a side rather than the diagonal.
    return layoutIn(s, run, p.PrintFigLeft, p.PrintFigTop, p.PrintFigWidth, p.PrintFigHeight,
                    LayoutRules{0.4, 0.1, 0.05, 0, 0}, false);
}

// Fits the relative orbit: 45% of the picture along the semi-major axis, shrunk if the semi-minor
// axis would pass 45% across. The origin shifts by (a - 1) so that the whole ellipse, which starts
// at distance 1, sits centred.
tessmoor::PaneMapping RelativeLayout(const BinaryStarShared& s, bool turned, double width, double height) {
    const double a = s.SemiMajorAxis, b = s.SemiMinorAxis;
    const double sign = IsSet(s.Star2Frame) ? -1 : 1;  // the frame of m unless that of M
    tessmoor::PaneMapping m;
    m.Portrait = !turned;
    if (!turned) {
        m.Scale = 0.45 * width / a;
        if (b * m.Scale > 0.45 * height) m.Scale = 0.45 * height / b;
        // Example: width 400, height 300, a = 2, b = 1.5 give scale 90. b * 90 = 135 does not
        // exceed 135, so the scale stays, and the origin x is 200 ± 90.
        m.Origin = {PixelValue(width / 2 + sign * (a - 1) * m.Scale), PixelValue(height / 2)};
    } else {
        m.Scale = 0.45 * height / a;
        if (0.45 * width < b * m.Scale) m.Scale = 0.45 * width / b;
        m.Origin = {PixelValue(width / 2), PixelValue(height / 2 - sign * (a - 1) * m.Scale)};
    }
    return m;
}

SkyPalette SkyColors(bool dark) {
    const Color grey = rgb(128, 128, 128);
    // Each list fills SkyPalette's members in their order, so reordering that struct changes which
    // colour each part of the figure gets.
    if (dark) {
        return {tessmoor::colors::black, rgb(255, 0, 0), rgb(0, 0, 255), tessmoor::colors::white,
                tessmoor::colors::white, rgb(0, 255, 255), rgb(255, 255, 0), rgb(0, 255, 0),
                tessmoor::colors::white, grey, tessmoor::colors::white};
    }
    return {tessmoor::colors::white, rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 0, 0),
            tessmoor::colors::black, rgb(0, 0, 255), rgb(128, 128, 0), tessmoor::colors::black, grey,
            tessmoor::colors::black};
}

// Starts with the dark palette. layout() replaces it from DarkSkyFlag and must run before anything
// is drawn, because it sets the geometries and the picture size.
BinaryStarFigure::BinaryStarFigure(Canvas& picture, const BinaryStarShared& s, const BinaryStarRun& run)
    : picture_(picture), s_(s), run_(run), palette_(SkyColors(true)) {}

void BinaryStarFigure::layout(double pictureWidth, double pictureHeight) {
    // The sizes are truncated to whole pixels for the axes and the star field.
    width_ = static_cast<int>(pictureWidth);
    height_ = static_cast<int>(pictureHeight);
    palette_ = SkyColors(IsSet(s_.DarkSkyFlag));
    screen_ = ScreenLayout(s_, run_, pictureWidth, pictureHeight);
    // The page geometry is refreshed only while a page is attached, and it uses box_, which must
    // be set whenever page_ is.
    if (page_) printed_ = PageLayout(s_, run_, *box_);
    // The relative picture is turned together with the screen figure.
    if (relativeShown()) relMap_ = RelativeLayout(s_, !screen_.map.Portrait, rel_->pixelWidth(), rel_->pixelHeight());
}

// A relative picture is drawn only when one is attached and its window is flagged as shown. Every
// rel_ use below is guarded by this.
bool BinaryStarFigure::relativeShown() const { return rel_ && IsSet(s_.RelWindowShown); }

Vec2 BinaryStarFigure::otherStar() const {
    // In star 2's frame the other star lies along +rel, otherwise along -rel. RelativeLayout
    // shifts its origin with the opposite sign.
    const double sign = IsSet(s_.Star2Frame) ? 1 : -1;
    return {sign * run_.rel.x, sign * run_.rel.y};
}

void BinaryStarFigure::drawSky(bool stars, std::int32_t starPairs, tessmoor::UniformRandom& random) {
    picture_.setScalePixels();
    picture_.setBackColor(palette_.sky);
    picture_.setForeColor(palette_.fore);
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    if (relativeShown()) {
        rel_->setScalePixels();
        rel_->setBackColor(palette_.sky);
        rel_->setForeColor(palette_.fore);
        rel_->setDrawMode(tessmoor::DrawMode::copy);
    }
    if (stars) {
        // rel_ is in the array but is counted only when shown, so a null rel_ never reaches
        // DrawStarField. Both canvases use the main picture's size.
        Canvas* both[] = {&picture_, rel_};
        tessmoor::DrawStarField(std::span<Canvas* const>(both, relativeShown() ? 2 : 1), width_, height_, starPairs,
                                random);
    } else {
        picture_.clear();
        if (relativeShown()) rel_->clear();
    }
}

void BinaryStarFigure::updatePositions() {
    const StarPositions p = PositionsOf(run_);
    centre_ = screen_.map.ToPixel(p.centre.x, p.centre.y);
    star1_ = screen_.map.ToPixel(p.star1.x, p.star1.y);
    star2_ = screen_.map.ToPixel(p.star2.x, p.star2.y);
    if (relativeShown()) {
        const Vec2 other = otherStar();
        // The relative mapping gives canvas coordinates, which are converted to pixels so that
        // they match the screen star positions.
        const tessmoor::CanvasPoint at = relMap_.ToPoint(other.x, other.y);
        relOther_ = {PixelValue(at.x), PixelValue(at.y)};
    }
}

// Both discs in the relative picture, and the joining line of `lineWidth` under them.
void BinaryStarFigure::drawRelativeDiscs(int lineWidth) {
    Canvas& r = *rel_;
    r.setDrawMode(tessmoor::DrawMode::copy);
    r.setPenWidth(lineWidth);
    // The line is drawn before the discs so that they cover its ends. The discs use the screen
    // radii, so each star is the same size in both pictures.
    tessmoor::DrawClippedSegment(r, asPoint(relativeReference()), asPoint(relOther_), palette_.grey);
    r.setPenWidth(1);
    const bool frameOfM = IsSet(s_.Star2Frame);
    const Color referenceFill = frameOfM ? palette_.star2 : palette_.star1;
    const Color otherFill = frameOfM ? palette_.star1 : palette_.star2;
    const std::int32_t referenceRadius = frameOfM ? screen_.starRadius2 : screen_.starRadius1;
    const std::int32_t otherRadius = frameOfM ? screen_.starRadius1 : screen_.starRadius2;
    tessmoor::DrawDisc(r, relativeReference(), referenceRadius, referenceFill, palette_.outline);
    tessmoor::DrawDisc(r, relOther_, otherRadius, otherFill, palette_.outline);
}

void BinaryStarFigure::updatePagePositions() {
    const StarPositions p = PositionsOf(run_);
    // Page positions are kept as canvas points, not pixels, so page lines are not snapped to the
    // screen's grid.
    pageCentre_ = mapped(printed_, p.centre);
    page1_ = mapped(printed_, p.star1);
    page2_ = mapped(printed_, p.star2);
}

void BinaryStarFigure::drawDiscs(Color outline) {
    tessmoor::DrawDisc(picture_, star1_, screen_.starRadius1, palette_.star1, outline);
    tessmoor::DrawDisc(picture_, star2_, screen_.starRadius2, palette_.star2, outline);
}

// The moving images in exclusive-or: drawn a second time at the same place they are gone.
void BinaryStarFigure::drawMovingImages() {
    // Erasing works only if the second call repeats the first exactly. The positions, TraceWidth,
    // the flags and the palette must not change between two calls that pair up.
    picture_.setDrawMode(tessmoor::DrawMode::exclusiveOr);
    picture_.setPenWidth(run_.TraceWidth);
    tessmoor::DrawClippedSegment(picture_, asPoint(star1_), asPoint(star2_), palette_.grey);
    picture_.setPenWidth(1);
    if (!IsSet(run_.CentreFrameFlag)) {
        tessmoor::DrawDisc(picture_, centre_, screen_.centreRadius, palette_.sky, palette_.centre);
    }
    const bool bright = IsSet(run_.BrightPointFlag);
    if (bright) {
        tessmoor::DrawDisc(picture_, star1_, screen_.halfRadius1, palette_.head, palette_.outline);
        tessmoor::DrawDisc(picture_, star2_, screen_.halfRadius2, palette_.head, palette_.outline);
    } else {
        tessmoor::DrawDisc(picture_, star1_, screen_.starRadius1, palette_.star1, palette_.outline);
        tessmoor::DrawDisc(picture_, star2_, screen_.starRadius2, palette_.star2, palette_.outline);
        tessmoor::DrawRing(picture_, star1_, screen_.ringRadius1, palette_.outline);
        tessmoor::DrawRing(picture_, star2_, screen_.ringRadius2, palette_.outline);
    }
    // Copy mode is restored so that later drawing is permanent.
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    if (!relativeShown()) return;
    Canvas& r = *rel_;
    const bool frameOfM = IsSet(s_.Star2Frame);
    r.setDrawMode(tessmoor::DrawMode::exclusiveOr);
    r.setPenWidth(run_.TraceWidth);
    tessmoor::DrawClippedSegment(r, asPoint(relativeReference()), asPoint(relOther_), palette_.grey);
    r.setPenWidth(1);
    if (bright) {
        tessmoor::DrawDisc(r, relOther_, frameOfM ? screen_.halfRadius1 : screen_.halfRadius2, palette_.head,
                           palette_.outline);
    } else {
        tessmoor::DrawDisc(r, relOther_, frameOfM ? screen_.starRadius1 : screen_.starRadius2,
                           frameOfM ? palette_.star1 : palette_.star2, palette_.outline);
        tessmoor::DrawRing(r, relOther_, frameOfM ? screen_.ringRadius1 : screen_.ringRadius2, palette_.outline);
    }
    r.setDrawMode(tessmoor::DrawMode::copy);
}

void BinaryStarFigure::drawArrow(Canvas& c, const FigureGeometry& g, Vec2 at, Vec2 velocity) {
    const double speed = std::hypot(velocity.x, velocity.y);
    // A speed of 0.1 or less draws no arrow.
    if (speed <= 0.1) return;
    // Example: arrowScale 150 px per unit speed at map scale 210 px per unit gives about 0.71
    // world units per unit of speed, so the mapped arrow is 150 px long per unit speed.
    const double length = g.arrowScale / g.map.Scale;  // world units per unit of speed
    const Vec2 tip{at.x + velocity.x * length, at.y + velocity.y * length};
    const CanvasPoint from = mapped(g, at);
    const CanvasPoint to = mapped(g, tip);
    c.line(from.x, from.y, to.x, to.y);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double d = std::hypot(dx, dy);
    if (d <= 0) return;
    const double ux = dx / d, uy = dy / d;
    // The barbs start from a point arrowHead back from the tip and spread sideways by the half
    // width. Example: a shaft from (0,0) to (100,0) with head 21 and half width 7 gives barbs to
    // (79, 7) and (79, -7).
    const double bx = to.x - ux * g.arrowHead, by = to.y - uy * g.arrowHead;
    c.line(to.x, to.y, bx - uy * g.arrowHalfWidth, by + ux * g.arrowHalfWidth);
    c.line(to.x, to.y, bx + uy * g.arrowHalfWidth, by - ux * g.arrowHalfWidth);
}

void BinaryStarFigure::drawPageStars() {
    Canvas& page = *page_;
    const int w = box_->PrintLineWidth;
    page.setForeColor(tessmoor::colors::black);
    page.setFillStyle(tessmoor::FillStyle::solid);
    page.setFillColor(tessmoor::colors::white);
    // Star 1 is drawn with a pen one wider than star 2 and gets an inner ring at 0.75 of its
    // radius, so the two stars stay apart in black and white.
    page.setPenWidth(w + 1);
    page.circle(page1_.x, page1_.y, printed_.starRadius1, tessmoor::colors::black);
    page.setPenWidth(1);
    page.setFillStyle(tessmoor::FillStyle::transparent);
    page.circle(page1_.x, page1_.y, 0.75 * printed_.starRadius1, tessmoor::colors::black);
    page.setFillStyle(tessmoor::FillStyle::solid);
    page.setPenWidth(w);
    page.circle(page2_.x, page2_.y, printed_.starRadius2, tessmoor::colors::black);
    page.setPenWidth(1);
    // The dashed joining line is drawn after both discs, so it runs over their fill. The method
    // leaves pen width 1 and transparent fill, and callers set their own pen.
    page.setPenStyle(tessmoor::PenStyle::dashed);
    page.line(page1_.x, page1_.y, page2_.x, page2_.y, tessmoor::colors::black);
    page.setPenStyle(tessmoor::PenStyle::solid);
    page.setFillStyle(tessmoor::FillStyle::transparent);
}

void BinaryStarFigure::drawAxes() {
    picture_.setPenWidth(1);
    const PixelPoint o = screen_.map.Origin;
    picture_.line(o.X, 0, o.X, height_, palette_.grey);
    picture_.line(0, o.Y, width_, o.Y, palette_.grey);
    if (relativeShown()) {
        rel_->setPenWidth(1);
        const PixelPoint ro = relativeReference();
        rel_->line(ro.X, 0, ro.X, rel_->pixelHeight(), palette_.grey);
        rel_->line(0, ro.Y, rel_->pixelWidth(), ro.Y, palette_.grey);
    }
    if (!page_) return;
    const tessmoor::PrintFigureBox& p = *box_;
    const int w = p.PrintLineWidth;
    // Page axes are 2 narrower than the line width but at least 1. The width is set back to
    // PrintLineWidth afterwards.
    page_->setPenWidth(w <= 2 ? 1 : w - 2);
    const PixelPoint po = printed_.map.Origin;
    page_->line(p.PrintFigLeft, po.Y, p.PrintFigLeft + p.PrintFigWidth, po.Y, tessmoor::colors::black);
    page_->line(po.X, p.PrintFigTop, po.X, p.PrintFigTop + p.PrintFigHeight, tessmoor::colors::black);
    page_->setPenWidth(w);
}

// r(theta) = v^2 (cos theta, sin theta) / (1 - e cos theta), through the start (-1, 0) at
// theta = -pi; 500 segments with theta and its step held in single precision.
void BinaryStarFigure::drawTheoreticalOrbits() {
    constexpr int kSegments = 500;
    // theta runs from -pi down through one full turn in float steps. The last point is set to
    // exactly the first angle so that the curve closes despite float drift.
    const float delta = static_cast<float>(2 * tessmoor::kPi / kSegments);
    const double v2 = s_.RelativeSpeed * s_.RelativeSpeed;
    const double e = s_.Eccentricity;
    std::array<CanvasPoint, kSegments + 1> orbit1{}, orbit2{}, page1{}, page2{}, relative{};
    const double otherSign = IsSet(s_.Star2Frame) ? 1 : -1;
    float theta = static_cast<float>(-tessmoor::kPi);
    for (int i = 0; i <= kSegments; ++i) {
        const double th = i == kSegments ? static_cast<double>(static_cast<float>(-tessmoor::kPi)) : theta;
        const double f = v2 / (1 - e * std::cos(th));
        const Vec2 r{f * std::cos(th), f * std::sin(th)};
        const Vec2 m{run_.Share1 * r.x, run_.Share1 * r.y};
        const Vec2 M{-run_.Share2 * r.x, -run_.Share2 * r.y};
        orbit1[i] = mapped(screen_, m);
        orbit2[i] = mapped(screen_, M);
        if (page_) {
            page1[i] = mapped(printed_, m);
            page2[i] = mapped(printed_, M);
        }
        // The relative points are computed even when no relative picture is shown; they are drawn
        // only when one is.
        relative[i] = relMap_.ToPoint(otherSign * r.x, otherSign * r.y);
        theta -= delta;
    }
    picture_.setPenWidth(1);
    picture_.polyline(orbit1, palette_.grey);
    picture_.polyline(orbit2, palette_.grey);
    if (relativeShown()) {
        rel_->setPenWidth(1);
        rel_->polyline(relative, palette_.grey);
    }
    if (page_) {
        page_->setPenWidth(1);
        page_->polyline(page1, tessmoor::colors::black);
        page_->polyline(page2, tessmoor::colors::black);
        // The page pen is set back to PrintLineWidth for the traces that drawStep draws later.
        page_->setPenWidth(box_->PrintLineWidth);
    }
}

void BinaryStarFigure::drawInitialScene() {
    updatePositions();
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    picture_.setPenWidth(run_.TraceWidth + 1);
    tessmoor::DrawClippedSegment(picture_, asPoint(star1_), asPoint(star2_), palette_.grey);
    picture_.setPenWidth(1);
    drawDiscs(palette_.outline);
    if (relativeShown()) drawRelativeDiscs(run_.TraceWidth + 1);
    const StarPositions p = PositionsOf(run_);
    const double v = s_.RelativeSpeed;
    // Each star starts moving perpendicular to the start line with its share of the relative
    // speed, in opposite directions, plus the common drift.
    const Vec2 velocity1{run_.DriftVX, v * run_.Share1 + run_.DriftVY};
    const Vec2 velocity2{run_.DriftVX, -v * run_.Share2 + run_.DriftVY};
    picture_.setForeColor(palette_.arrow);
    drawArrow(picture_, screen_, p.star1, velocity1);
    drawArrow(picture_, screen_, p.star2, velocity2);
    picture_.setForeColor(palette_.fore);
    if (page_) {
        updatePagePositions();
        drawPageStars();
        page_->setPenWidth(box_->PrintLineWidth);
        page_->setForeColor(tessmoor::colors::black);
        drawArrow(*page_, printed_, p.star1, velocity1);
        drawArrow(*page_, printed_, p.star2, velocity2);
    }
    drawAxes();
    drawAxes();
    // The orbits are drawn over the axes, and the discs are drawn again last so that they sit on
    // top of both.
    if (IsSet(run_.TheorFlag)) drawTheoreticalOrbits();
    drawDiscs(palette_.outline);
}

// Must run before the first drawStep: its closing drawMovingImages puts up the exclusive-or images
// that drawStep erases first. Without MarksFlag the start places are marked by sky-filled
// outlines.
void BinaryStarFigure::drawStartImages() {
    updatePositions();
    if (IsSet(run_.MarksFlag)) {
        drawDiscs(palette_.outline);
    } else {
        tessmoor::DrawDisc(picture_, star1_, screen_.starRadius1, palette_.sky, palette_.outline);
        tessmoor::DrawDisc(picture_, star2_, screen_.starRadius2, palette_.sky, palette_.outline);
    }
    if (relativeShown()) {
        const bool frameOfM = IsSet(s_.Star2Frame);
        const Color fill = IsSet(run_.MarksFlag) ? (frameOfM ? palette_.star1 : palette_.star2) : palette_.sky;
        tessmoor::DrawDisc(*rel_, relOther_, frameOfM ? screen_.starRadius1 : screen_.starRadius2, fill,
                           palette_.outline);
    }
    drawMovingImages();
}

void BinaryStarFigure::drawStep() {
    // The old positions are kept so that the traces can join old to new after updatePositions
    // moves the stars.
    const PixelPoint from1 = star1_, from2 = star2_, fromCentre = centre_, fromOther = relOther_;
    drawMovingImages();  // erases them where they stand
    updatePositions();
    if (IsSet(run_.TracesFlag)) {
        picture_.setPenWidth(run_.TraceWidth);
        tessmoor::DrawClippedSegment(picture_, asPoint(fromCentre), asPoint(centre_), palette_.centre);
        tessmoor::DrawClippedSegment(picture_, asPoint(from1), asPoint(star1_), palette_.trace1);
        tessmoor::DrawClippedSegment(picture_, asPoint(from2), asPoint(star2_), palette_.trace2);
        picture_.setPenWidth(1);
        if (relativeShown()) {
            rel_->setPenWidth(run_.TraceWidth);
            tessmoor::DrawClippedSegment(*rel_, asPoint(fromOther), asPoint(relOther_),
                                         IsSet(s_.Star2Frame) ? palette_.trace1 : palette_.trace2);
            rel_->setPenWidth(1);
        }
    }
    drawMovingImages();
    if (!page_) return;
    // The page has no erasing, only a growing trace: 1 wide for the centre, w + 1 for star 1 and w
    // for star 2, matching the disc outlines in drawPageStars.
    const CanvasPoint before1 = page1_, before2 = page2_, beforeCentre = pageCentre_;
    updatePagePositions();
    const int w = box_->PrintLineWidth;
    page_->setPenWidth(1);
    page_->line(beforeCentre.x, beforeCentre.y, pageCentre_.x, pageCentre_.y, tessmoor::colors::black);
    page_->setPenWidth(w + 1);
    page_->line(before1.x, before1.y, page1_.x, page1_.y, tessmoor::colors::black);
    page_->setPenWidth(w);
    page_->line(before2.x, before2.y, page2_.x, page2_.y, tessmoor::colors::black);
}

// Erases the moving images, advances the positions and stamps a permanent copy-mode figure there.
// It then draws the moving images again so that the next drawStep still has something to erase.
void BinaryStarFigure::timeMark() {
    drawMovingImages();
    updatePositions();
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    if (!IsSet(run_.CentreFrameFlag)) {
        tessmoor::DrawDisc(picture_, centre_, screen_.centreRadius, palette_.sky, palette_.centre);
    }
    picture_.setPenWidth(run_.TraceWidth);
    tessmoor::DrawClippedSegment(picture_, asPoint(star1_), asPoint(star2_), palette_.grey);
    picture_.setPenWidth(1);
    if (!IsSet(run_.BrightPointFlag)) {
        tessmoor::DrawRing(picture_, star1_, screen_.ringRadius1, palette_.outline);
        tessmoor::DrawRing(picture_, star2_, screen_.ringRadius2, palette_.outline);
    }
    drawDiscs(palette_.outline);
    if (relativeShown()) {
        drawRelativeDiscs(run_.TraceWidth);
        if (!IsSet(run_.BrightPointFlag)) {
            const bool frameOfM = IsSet(s_.Star2Frame);
            tessmoor::DrawRing(*rel_, relOther_, frameOfM ? screen_.ringRadius1 : screen_.ringRadius2, palette_.outline);
        }
    }
    drawMovingImages();
    if (!page_) return;
    updatePagePositions();
    drawPageStars();
    if (!IsSet(run_.CentreFrameFlag)) {
        page_->setPenWidth(1);
        page_->setFillStyle(tessmoor::FillStyle::solid);
        page_->setFillColor(tessmoor::colors::white);
        page_->circle(pageCentre_.x, pageCentre_.y, 0.2 * (printed_.starRadius1 + printed_.starRadius2),
                      tessmoor::colors::black);
        page_->setFillStyle(tessmoor::FillStyle::transparent);
    }
}

// Takes the moving images down and leaves a permanent final figure. The centre disc is drawn even
// when CentreFrameFlag is set. No exclusive-or images remain afterwards, so drawStartImages must
// come before any further drawStep.
void BinaryStarFigure::runEnded() {
    drawMovingImages();
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    tessmoor::DrawDisc(picture_, centre_, screen_.centreRadius, palette_.sky, palette_.centre);
    picture_.setPenWidth(1);
    tessmoor::DrawClippedSegment(picture_, asPoint(star1_), asPoint(star2_), palette_.grey);
    drawDiscs(palette_.outline);
    if (relativeShown()) drawRelativeDiscs(run_.TraceWidth + 1);
}

}  // namespace hestrin
