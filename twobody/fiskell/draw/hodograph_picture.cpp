/*
 * Draws the hodograph figure on an orbit canvas and a velocity canvas and, while a page is armed,
 * copies it in black onto that page. DrawStart must run first: it fits geometry_ and
 * pageGeometry_, clears the pictures, and draws the static curves, the axes and the first vector,
 * and the later methods read those geometries. The sink calls then advance the figure. callDone
 * adds one trace segment per call to the two 20-point trails, whose newest point is at index 0,
 * and frameEnds replaces the moving vector. fixed_ keeps the vector of the segment start, and
 * halfTurned and runCompleted draw the jump and the end. Page positions are tracked on their own
 * in pagePos_ and pageVel_.
 */
#include "twobody/fiskell/draw/hodograph_picture.h"

#include "common/draw/figure_elements.h"
#include "common/draw/pane_mapping.h"
#include "common/draw/star_field.h"
#include "common/draw/sun_and_axes.h"

#include <cmath>
#include <vector>

namespace fiskell {

using tessmoor::Canvas;
using tessmoor::FillStyle;
using tessmoor::PixelValue;
using tessmoor::rgb;
namespace colors = tessmoor::colors;

namespace {

// The Theory colour of both palettes.
constexpr Color kSilver = rgb(192, 192, 192);

// Moves p by (to - from), keeping its shape. For example p (110,50), from (100,60) and to
// (300,200) give (310,190); this is how an arrow drawn from the body is copied to the velocity
// origin.
PixelPoint offset(PixelPoint p, PixelPoint from, PixelPoint to) { return {p.X - from.X + to.X, p.Y - from.Y + to.Y}; }

// Joins the points of a curve given column by column or point by point, breaking it where
// `inside` is false.
class BrokenCurve {
public:
    // Holds the canvas by reference, so the curve must not outlive it.
    explicit BrokenCurve(Canvas& c, Color colour) : c_(c), colour_(colour) {}
    // A line is drawn only when both this point and the previous one are inside. A point outside
    // still becomes the last point but clears have_, so no line joins either end of the outside
    // stretch.
    void to(double x, double y, bool inside) {
        if (inside && have_) c_.line(lastX_, lastY_, PixelValue(x), PixelValue(y), colour_);
        // Points are stored already rounded, so consecutive lines share exact pixel ends.
        lastX_ = PixelValue(x);
        lastY_ = PixelValue(y);
        have_ = inside;
    }

private:
    Canvas& c_;
    Color colour_;
    double lastX_ = 0, lastY_ = 0;
    bool have_ = false;
};

// r = p / (1 + e cos theta) about `origin` from the start point (0, 1): 1001 chords, theta grown
// by the single-precision value of 2 pi / 1000, so the last chord overlaps the first.
void drawEllipseChords(Canvas& c, PixelPoint origin, double scale, double p, double e, Color colour) {
    // A float step times 1001 steps covers a little over one turn. Theta is measured from +y
    // towards +x: theta = pi/2 gives q = p and the point (p, 0), right of the origin.
    const float dTheta = static_cast<float>(2 * tessmoor::kPi / 1000);
    BrokenCurve curve(c, colour);
    // The first point is placed at one unit above the origin, not taken from the formula.
    curve.to(origin.X, origin.Y - scale, true);
    float theta = 0;
    for (int i = 0; i < 1001; ++i) {
        theta += dTheta;
        const double q = p / (1 + e * std::cos(theta));
        // Screen y is subtracted because canvas y grows downward.
        curve.to(origin.X + q * std::sin(theta) * scale, origin.Y - q * std::cos(theta) * scale, true);
    }
}

// The hodograph circle about `origin` with the tick at its centre, `tick` pixels up and down;
// returns the centre's x.
std::int32_t drawSpeedCircle(Canvas& c, PixelPoint origin, const SpeedCircle& circle, double scale, std::int32_t tick,
                             Color colour) {
    // The centre is offset only along x from the origin. The caller keeps the returned x as its
    // circle centre.
    const std::int32_t x = PixelValue(origin.X + circle.Centre * scale);
    c.circle(x, origin.Y, PixelValue(circle.Radius * scale), colour);
    c.line(x, origin.Y + tick, x, origin.Y - tick, colour);
    return x;
}

}  // namespace

// Field order is Erase, Head, OrbitTail, HodographTail, BodyFill, BodyEdge, MarkFill, MarkEdge,
// Arrow, Theory, Label. Head is red in both skies, and Erase is the sky colour that vectors are
// erased with.
HodographPalette HodographPalette::forSky(bool dark) {
    if (dark)
        return {colors::black,      rgb(255, 0, 0),     rgb(0, 255, 0),  rgb(0, 255, 255),
                rgb(255, 128, 0),   rgb(255, 255, 0),   rgb(0, 0, 255),  colors::white,
                colors::white,      kSilver,            colors::white};
    return {colors::white,  rgb(255, 0, 0), colors::black, colors::black, rgb(255, 0, 0), colors::black,
            rgb(0, 255, 0), rgb(0, 0, 255), rgb(0, 0, 128), kSilver,       colors::black};
}

// Keeps references to run and options, so both must outlive the picture. It starts with the dark
// palette, and the geometries stay zero until DrawStart.
HodographPicture::HodographPicture(Canvas& orbit, Canvas& velocity, const HodographRun& run,
                                   const HodographOptions& options)
    : orbit_(orbit), velocity_(velocity), run_(run), options_(options), palette_(HodographPalette::forSky(true)) {}

// Only stores the page. pageGeometry_ is fitted in DrawStart, so the arming takes effect from the
// next reset.
void HodographPicture::ArmPage(Canvas& page, const PageSettings& settings) {
    page_ = &page;
    pageSettings_ = settings;
}

// Takes effect at once: every page drawing below first tests page_.
void HodographPicture::ReleasePage() { page_ = nullptr; }

// Example: origin (200,150), scale 100, body at (0,1) gives (200,50); y is flipped for the
// downward canvas.
PixelPoint HodographPicture::orbitPoint() const {
    const double s = geometry_.OrbitScale;
    return {PixelValue(geometry_.OrbitOrigin.X + run_.body.x * s), PixelValue(geometry_.OrbitOrigin.Y - run_.body.y * s)};
}

PixelPoint HodographPicture::velocityPoint() const {
    // Uses TraceScale, not ArrowScale, so the screen trace has its own scale apart from the vector
    // tips.
    const double s = geometry_.TraceScale;
    return {PixelValue(geometry_.VelocityOrigin.X + run_.body.vx * s),
            PixelValue(geometry_.VelocityOrigin.Y - run_.body.vy * s)};
}

PixelPoint HodographPicture::pageOrbitPoint() const {
    const double s = pageGeometry_.OrbitScale;
    return {PixelValue(pageGeometry_.OrbitOrigin.X + run_.body.x * s),
            PixelValue(pageGeometry_.OrbitOrigin.Y - run_.body.y * s)};
}

PixelPoint HodographPicture::pageVelocityPoint() const {
    // On the page the trace and the arrows share ArrowScale.
    const double s = pageGeometry_.ArrowScale;
    return {PixelValue(pageGeometry_.VelocityOrigin.X + run_.body.vx * s),
            PixelValue(pageGeometry_.VelocityOrigin.Y - run_.body.vy * s)};
}

// Tip T = body + (vx, -vy) scale; base B = T - L u (u the unit velocity, y down); barb ends
// E1 = B + W (-uy, -ux) and E2 = 2B - E1.
VelocityArrow HodographPicture::buildArrow(PixelPoint body, PixelPoint velocityOrigin, float scale,
                                           std::int32_t head, std::int32_t halfWidth) const {
    const double vx = run_.body.vx, vy = run_.body.vy;
    // The unit vector is taken in float, then widened for the head offsets.
    const float speed = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    const float ux = static_cast<float>(vx / speed), uy = static_cast<float>(vy / speed);
    VelocityArrow a;
    a.Body = body;
    // The tip is rounded before the base is derived, so the head hangs on the drawn tip.
    a.Tip = {PixelValue(body.X + vx * scale), PixelValue(body.Y - vy * scale)};
    const double bx = a.Tip.X - head * static_cast<double>(ux);
    // The plus sign appears because uy points up in model space but down on the canvas.
    const double by = a.Tip.Y + head * static_cast<double>(uy);
    // Example: u = (1,0), tip (200,100), head 10, half width 4 give base (190,100), Barb1 (190,96)
    // and Barb2 (190,104).
    a.Barb1 = {PixelValue(bx - halfWidth * static_cast<double>(uy)), PixelValue(by - halfWidth * static_cast<double>(ux))};
    // Barb2 mirrors the rounded Barb1 through the base, so the two barbs stay symmetric to the
    // pixel.
    a.Barb2 = {PixelValue(2 * bx - a.Barb1.X), PixelValue(2 * by - a.Barb1.Y)};
    a.VelocityTip = offset(a.Tip, body, velocityOrigin);
    a.VelocityBarb1 = offset(a.Barb1, body, velocityOrigin);
    a.VelocityBarb2 = offset(a.Barb2, body, velocityOrigin);
    return a;
}

// The start vector is horizontal: both barbs end L before the tip, W above and below it.
VelocityArrow HodographPicture::startArrow(PixelPoint body, PixelPoint velocityOrigin, float scale,
                                           std::int32_t head, std::int32_t halfWidth) const {
    VelocityArrow a;
    a.Body = body;
    // The start velocity is taken as StartSpeed along +x. Example: body (200,50), speed 1.2, scale
    // 100, head 10, half width 4 give tip (320,50) and barbs (310,46) and (310,54).
    a.Tip = {PixelValue(body.X + run_.StartSpeed * scale), body.Y};
    a.Barb1 = {a.Tip.X - head, a.Tip.Y - halfWidth};
    a.Barb2 = {a.Tip.X - head, a.Tip.Y + halfWidth};
    a.VelocityTip = offset(a.Tip, body, velocityOrigin);
    a.VelocityBarb1 = offset(a.Barb1, body, velocityOrigin);
    a.VelocityBarb2 = offset(a.Barb2, body, velocityOrigin);
    return a;
}

// Erasing calls this again with the Erase colour, so the arrow erased must hold exactly the points
// once drawn.
void HodographPicture::drawArrow(const VelocityArrow& a, Color colour) {
    tessmoor::DrawLine(orbit_, a.Body, a.Tip, colour);
    tessmoor::DrawLine(orbit_, a.Tip, a.Barb1, colour);
    tessmoor::DrawLine(orbit_, a.Tip, a.Barb2, colour);
    const PixelPoint origin = geometry_.VelocityOrigin;
    tessmoor::DrawLine(velocity_, origin, a.VelocityTip, colour);
    tessmoor::DrawLine(velocity_, a.VelocityTip, a.VelocityBarb1, colour);
    tessmoor::DrawLine(velocity_, a.VelocityTip, a.VelocityBarb2, colour);
}

// Page arrows are never erased; each one drawn stays in the printed figure.
void HodographPicture::drawPageArrow(const VelocityArrow& a) {
    Canvas& p = *page_;
    tessmoor::DrawLine(p, a.Body, a.Tip, colors::black);
    tessmoor::DrawLine(p, a.Tip, a.Barb1, colors::black);
    tessmoor::DrawLine(p, a.Tip, a.Barb2, colors::black);
    tessmoor::DrawLine(p, pageGeometry_.VelocityOrigin, a.VelocityTip, colors::black);
    tessmoor::DrawLine(p, a.VelocityTip, a.VelocityBarb1, colors::black);
    tessmoor::DrawLine(p, a.VelocityTip, a.VelocityBarb2, colors::black);
}

void HodographPicture::drawMark() {
    orbit_.setFillStyle(FillStyle::solid);
    orbit_.setFillColor(palette_.MarkFill);
    // Centred on the newest trail point. The fill style is left solid.
    orbit_.circle(orbitTrail_[0].X, orbitTrail_[0].Y, geometry_.MarkRadius, palette_.MarkEdge);
}

void HodographPicture::drawPageMark() {
    Canvas& p = *page_;
    p.setPenWidth(pageSettings_.LineWidth);
    p.setFillStyle(FillStyle::solid);
    p.setFillColor(colors::white);
    // A white disc with a black edge at the last page orbit point.
    p.circle(pagePos_.X, pagePos_.Y, pageGeometry_.MarkRadius, colors::black);
}

void HodographPicture::DrawStart(tessmoor::UniformRandom* stars, std::int32_t starPairs) {
    // Must come first: every drawing below reads geometry_.
    geometry_ = FitHodographGeometry(run_, {orbit_.pixelWidth(), orbit_.pixelHeight()},
                                     {velocity_.pixelWidth(), velocity_.pixelHeight()});
    // The page geometry is refitted only when a page is armed at this reset.
    if (page_) pageGeometry_ = FitPageGeometry(run_, pageSettings_.Box);
    for (Canvas* c : {&orbit_, &velocity_}) {
        c->setScalePixels();
        // Copy mode with the back colour set to the palette's Erase colour: the old vector is
        // removed by redrawing it in that colour, not by exclusive-or.
        c->setDrawMode(tessmoor::DrawMode::copy);
        c->setPenWidth(1);
        c->setPenStyle(tessmoor::PenStyle::solid);
        c->setBackColor(palette_.Erase);
    }
    velocity_.clear();
    if (stars) {
        Canvas* const field[] = {&orbit_};
        tessmoor::DrawStarField(field, orbit_.pixelWidth(), orbit_.pixelHeight(), starPairs, *stars);
    } else {
        orbit_.clear();
    }
    if (page_) {
        page_->setScalePixels();
        page_->setPenStyle(tessmoor::PenStyle::solid);
        page_->setForeColor(colors::black);
    }
    // The curves are drawn before the axes, so the sun and axes lie over them.
    if (options_.Theory) drawTheoreticalCurves();
    drawHodographAxes();

    // Both trails start filled with the start point. Until they fill, the tail repaint in callDone
    // touches only that one point.
    orbitTrail_.fill(orbitPoint());
    velocityTrail_.fill(velocityPoint());
    moving_ = startArrow(orbitTrail_[0], geometry_.VelocityOrigin, geometry_.ArrowScale, geometry_.ArrowHeadLength,
                         geometry_.ArrowHalfWidth);
    drawArrow(moving_, palette_.Arrow);
    // previous_ and fixed_ start equal to moving_. The first frameEnds erases the start vector,
    // and each frameBegins draws it again until segmentBegins replaces fixed_.
    fixed_ = previous_ = moving_;

    if (page_) {
        // The page start point seeds the page trace that callDone extends.
        pagePos_ = pageOrbitPoint();
        pageVel_ = pageVelocityPoint();
        page_->setPenWidth(pageSettings_.LineWidth);
        // An elliptic figure gets its first vector at its last segment end, at the same place.
        if (run_.Mode != HodographMode::ellipse) {
            drawPageMark();
            drawPageArrow(startArrow(pagePos_, pageGeometry_.VelocityOrigin, pageGeometry_.ArrowScale,
                                     pageGeometry_.ArrowHeadLength, pageGeometry_.ArrowHalfWidth));
        }
    }
}

// The vector current when the segment starts becomes the one redrawn at each frameBegins.
void HodographPicture::segmentBegins() { fixed_ = moving_; }

void HodographPicture::frameBegins() {
    // Erasing the moving vector may have cut the one at the segment's start.
    orbit_.setPenWidth(1);
    // The fixed vector is drawn one pixel wide; the pen is then left at TraceWidth for the trace
    // lines of callDone.
    velocity_.setPenWidth(1);
    drawArrow(fixed_, palette_.Arrow);
    orbit_.setPenWidth(options_.TraceWidth);
    velocity_.setPenWidth(options_.TraceWidth);
}

void HodographPicture::callDone() {
    // Shifting from the back keeps each point from being overwritten before it is copied; index 19
    // takes the oldest point.
    for (int i = kTrailLength - 1; i >= 1; --i) {
        orbitTrail_[i] = orbitTrail_[i - 1];
        velocityTrail_[i] = velocityTrail_[i - 1];
    }
    if (page_) {
        const PixelPoint pos = pageOrbitPoint();
        const PixelPoint vel = pageVelocityPoint();
        const bool open = run_.Mode != HodographMode::ellipse;
        // An ellipse is always drawn. An open orbit is drawn only while the new point lies inside
        // the orbit part, and the test ignores the previous point, so a line returning from
        // outside starts at the last point outside.
        if (!open || (std::abs(run_.body.x) < pageGeometry_.HalfWidth && std::abs(run_.body.y) < pageGeometry_.HalfHeight))
            tessmoor::DrawLine(*page_, pagePos_, pos, colors::black);
        tessmoor::DrawLine(*page_, pageVel_, vel, colors::black);
        // Page positions advance even when no line is drawn.
        pagePos_ = pos;
        pageVel_ = vel;
    }
    orbitTrail_[0] = orbitPoint();
    velocityTrail_[0] = velocityPoint();
    // The newest segment is drawn in Head. Segment 19 to 18, the one that just left the newest 19,
    // is repainted in the tail colour, so exactly 19 segments stay red.
    tessmoor::DrawLine(orbit_, orbitTrail_[1], orbitTrail_[0], palette_.Head);
    tessmoor::DrawLine(orbit_, orbitTrail_[19], orbitTrail_[18], palette_.OrbitTail);
    tessmoor::DrawLine(velocity_, velocityTrail_[1], velocityTrail_[0], palette_.Head);
    tessmoor::DrawLine(velocity_, velocityTrail_[19], velocityTrail_[18], palette_.HodographTail);
}

void HodographPicture::frameEnds() {
    orbit_.setPenWidth(1);
    velocity_.setPenWidth(1);
    // The new vector starts at the newest trail point.
    previous_ = moving_;
    moving_ = buildArrow(orbitTrail_[0], geometry_.VelocityOrigin, geometry_.ArrowScale, geometry_.ArrowHeadLength,
                         geometry_.ArrowHalfWidth);
    // Erasing comes first so the new vector is not cut. The erase can cut the fixed vector and the
    // trace, which frameBegins redraws.
    drawArrow(previous_, palette_.Erase);
    drawArrow(moving_, palette_.Arrow);
}

void HodographPicture::segmentEnds() {
    // The segment mark sits at the newest trail point, over the trace.
    drawMark();
    if (!page_) return;
    drawPageMark();
    // The page vector uses the current velocity from the current page point.
    drawPageArrow(buildArrow(pagePos_, pageGeometry_.VelocityOrigin, pageGeometry_.ArrowScale,
                             pageGeometry_.ArrowHeadLength, pageGeometry_.ArrowHalfWidth));
}

void HodographPicture::halfTurned() {
    // The trails move to the new point without a joining line.
    orbitTrail_[0] = orbitPoint();
    velocityTrail_[0] = velocityPoint();
    if (page_) {
        pagePos_ = pageOrbitPoint();
        pageVel_ = pageVelocityPoint();
    }
    // The hyperbola's vectors at infinity are drawn here, on the page too when armed.
    if (run_.Mode == HodographMode::hyperbola) drawInfinityVectors(page_ != nullptr);
    // moving_ is rebuilt here without erasing the vector drawn last, which is left standing.
    moving_ = buildArrow(orbitTrail_[0], geometry_.VelocityOrigin, geometry_.ArrowScale, geometry_.ArrowHeadLength,
                         geometry_.ArrowHalfWidth);
    // The trails are refilled so the next callDone starts its trace from this point only.
    orbitTrail_.fill(orbitTrail_[0]);
    velocityTrail_.fill(velocityTrail_[0]);
}

// The velocity at infinity makes the angle of the asymptotes with the vx axis; its two directions
// touch the hodograph circle, whose radii to the two tips are drawn too.
void HodographPicture::drawInfinityVectors(bool onPage) {
    const double A = run_.conic.HypA, B = run_.conic.HypB;
    const double R = run_.conic.HodographRadius, vinf = run_.conic.SpeedAtInfinity;
    // k = A/sqrt(A^2+B^2) and j = B/sqrt(A^2+B^2), so (j, k) has slope A/B. Example: A 3, B 4 give
    // j 0.8 and k 0.6.
    const float k = static_cast<float>(std::sqrt(1 / (1 + B * B / (A * A))));
    const float j = static_cast<float>(std::sqrt(1 / (1 + A * A / (B * B))));
    // A tangent from the origin meets a radius at right angles, so the centre lies at sqrt(R^2 +
    // vinf^2) from the origin.
    const double reach = std::sqrt(R * R + vinf * vinf);
    {
        const PixelPoint o = geometry_.VelocityOrigin;
        const double sv = geometry_.ArrowScale;
        // The centre is placed at TraceScale while the vector ends use ArrowScale. Example: vinf 1
        // and sv 100 give dx 80 and dy 60 for A 3, B 4.
        circleCentreX_ = PixelValue(o.X + reach * geometry_.TraceScale);
        const std::int32_t dx = PixelValue(vinf * j * sv), dy = PixelValue(vinf * k * sv);
        const PixelPoint up{o.X + dx, o.Y - dy}, down{o.X + dx, o.Y + dy};
        const PixelPoint centre{circleCentreX_, o.Y};
        velocity_.setPenWidth(1);
        tessmoor::DrawLine(velocity_, centre, up, palette_.Theory);
        tessmoor::DrawLine(velocity_, centre, down, palette_.Theory);
        velocity_.setPenWidth(options_.TraceWidth);
        tessmoor::DrawLine(velocity_, o, up, palette_.Arrow);
        tessmoor::DrawLine(velocity_, o, down, palette_.Arrow);
        velocity_.setPenWidth(1);
    }
    if (!onPage) return;
    Canvas& p = *page_;
    const PixelPoint o = pageGeometry_.VelocityOrigin;
    const double sa = pageGeometry_.ArrowScale;
    pageCircleCentreX_ = PixelValue(o.X + reach * sa);
    const std::int32_t dx = PixelValue(vinf * j * sa), dy = PixelValue(vinf * k * sa);
    const PixelPoint up{o.X + dx, o.Y - dy}, down{o.X + dx, o.Y + dy};
    const PixelPoint centre{pageCircleCentreX_, o.Y};
    // On the page the radii are dashed and one pixel wide, and the vectors take the figure's line
    // width, which is left set.
    p.setPenWidth(1);
    p.setPenStyle(tessmoor::PenStyle::dashed);
    tessmoor::DrawLine(p, centre, up, colors::black);
    tessmoor::DrawLine(p, centre, down, colors::black);
    p.setPenStyle(tessmoor::PenStyle::solid);
    p.setPenWidth(pageSettings_.LineWidth);
    tessmoor::DrawLine(p, o, up, colors::black);
    tessmoor::DrawLine(p, o, down, colors::black);
}

void HodographPicture::redrawOrbitAxes() {
    const PixelPoint o = geometry_.OrbitOrigin;
    // The axes are drawn again over whatever erased vectors and trails left on them.
    orbit_.line(o.X, 0, o.X, orbit_.pixelHeight(), tessmoor::kAxisGrey);
    orbit_.line(0, o.Y, orbit_.pixelWidth(), o.Y, tessmoor::kAxisGrey);
}

void HodographPicture::repaintTrailHeads() {
    orbit_.setPenWidth(options_.TraceWidth);
    velocity_.setPenWidth(options_.TraceWidth);
    // Each of the 19 segments is recoloured in the tail colours, so no Head-coloured stretch
    // remains at the end.
    for (int i = kTrailLength - 1; i >= 1; --i) {
        tessmoor::DrawLine(orbit_, orbitTrail_[i], orbitTrail_[i - 1], palette_.OrbitTail);
        tessmoor::DrawLine(velocity_, velocityTrail_[i], velocityTrail_[i - 1], palette_.HodographTail);
    }
    orbit_.setPenWidth(1);
    velocity_.setPenWidth(1);
}

void HodographPicture::runCompleted() {
    orbit_.setPenWidth(1);
    velocity_.setPenWidth(1);
    // An ellipse only has its axes and trails restored. Its circle and marks already stand from
    // the start and the segment ends.
    if (run_.Mode == HodographMode::ellipse) {
        redrawOrbitAxes();
        const std::int32_t u0 = geometry_.VelocityOrigin.X;
        const double h2 = velocity_.pixelHeight();
        velocity_.line(u0, PixelValue(0.1 * h2), u0, PixelValue(0.9 * h2), tessmoor::kAxisGrey);
        repaintTrailHeads();
        return;
    }
    if (page_) {
        // The end point on the page is an open circle with a radius drawn to its right.
        page_->setFillStyle(FillStyle::transparent);
        page_->circle(pagePos_.X, pagePos_.Y, pageGeometry_.MarkRadius, colors::black);
        page_->line(pagePos_.X, pagePos_.Y, pagePos_.X + pageGeometry_.MarkRadius, pagePos_.Y, colors::black);
    }
    drawMark();
    redrawOrbitAxes();
    repaintTrailHeads();
    const PixelPoint u = geometry_.VelocityOrigin;
    const double st = geometry_.TraceScale;
    velocity_.setFillStyle(FillStyle::transparent);
    velocity_.setPenWidth(options_.TraceWidth);
    const SpeedCircle circle = HodographCircleOf(run_);
    // The hodograph circle is redrawn at TraceScale in the trace colour, over the trace.
    velocity_.circle(PixelValue(u.X + circle.Centre * st), u.Y, PixelValue(circle.Radius * st), palette_.HodographTail);
    if (run_.Mode == HodographMode::parabola) {
        velocity_.setPenWidth(1);
        return;
    }
    velocity_.setPenWidth(1);
    // Example: A 3, B 4 and a half width of 200 px give a slope of 0.75 and a rise of 150 px each
    // side of the crossing at height HypC.
    const double slope = static_cast<double>(run_.conic.HypA) / run_.conic.HypB;
    const std::int32_t hw = PixelValue(orbit_.pixelWidth() / 2.0);
    const PixelPoint o = geometry_.OrbitOrigin;
    const std::int32_t yc = PixelValue(o.Y - run_.conic.HypC * static_cast<double>(geometry_.OrbitScale));
    const std::int32_t rise = PixelValue(slope * hw);
    orbit_.line(o.X - hw, yc - rise, o.X + hw, yc + rise, palette_.Theory);
    orbit_.line(o.X - hw, yc + rise, o.X + hw, yc - rise, palette_.Theory);
    // Screen only; the page already received its vectors at the half turn.
    drawInfinityVectors(false);
}

// ---- The static drawings of a reset.

void HodographPicture::drawTheoreticalCurves() {
    const ConicConstants& c = run_.conic;
    const double s1 = geometry_.OrbitScale, st = geometry_.TraceScale;
    const PixelPoint o = geometry_.OrbitOrigin, u = geometry_.VelocityOrigin;
    const Color theory = palette_.Theory;
    orbit_.setFillStyle(FillStyle::transparent);
    velocity_.setFillStyle(FillStyle::transparent);
    const SpeedCircle circle = HodographCircleOf(run_);
    // The circle centre x is kept for readers of circleCentreX().
    circleCentreX_ = drawSpeedCircle(velocity_, u, circle, st, geometry_.MarkRadius, theory);
    const double p = c.SemiLatus;
    switch (run_.Mode) {
        case HodographMode::ellipse: {
            drawEllipseChords(orbit_, o, s1, p, c.EccSigned, theory);
            break;
        }
        case HodographMode::parabola: {
            // y = 1 - x^2/p^2 column by column (p = 2: the focus at the origin, the vertex at 1).
            const std::int32_t hw = PixelValue(orbit_.pixelWidth() / 2.0);
            BrokenCurve curve(orbit_, theory);
            // Model x starts at -hw/s1 at pixel column 0 and steps one pixel each column, reaching
            // +hw/s1 at column 2hw. With p = 2, x = ±2 gives y = 0.
            double x = -hw / s1;
            curve.to(0, o.Y - (1 - x * x / (p * p)) * s1, true);
            for (std::int32_t column = 0; column < 2 * hw; ++column) {
                x += 1 / s1;
                curve.to(column + 1, o.Y - (1 - x * x / (p * p)) * s1, true);
            }
            break;
        }
        case HodographMode::hyperbola: {
            const double A = c.HypA, B = c.HypB, slope = A / B;
            const float B2 = c.HypB * c.HypB;
            const std::int32_t hw = PixelValue(orbit_.pixelWidth() / 2.0);
            const double yc = o.Y - c.HypC * s1;
            // The asymptotes cross at (0, HypC), each with slope ±A/B, drawn hw pixels each side.
            orbit_.line(o.X - hw, PixelValue(yc - slope * hw), o.X + hw, PixelValue(yc + slope * hw), theory);
            orbit_.line(o.X - hw, PixelValue(yc + slope * hw), o.X + hw, PixelValue(yc - slope * hw), theory);
            // The branches are y = C - A sqrt(1 + x^2/B^2) for side -1 and the mirror for +1, that
            // is (y-C)^2/A^2 - x^2/B^2 = 1.
            for (const double side : {-1.0, 1.0}) {
                BrokenCurve curve(orbit_, theory);
                double x = -hw / s1;
                const double cd = c.HypC;
                curve.to(o.X - hw, o.Y - (cd + side * A * std::sqrt(1 + x * x / B2)) * s1, true);
                for (std::int32_t column = 0; column < 2 * hw; ++column) {
                    x += 1 / s1;
                    curve.to(o.X - hw + column + 1, o.Y - (cd + side * A * std::sqrt(1 + x * x / B2)) * s1, true);
                }
            }
            // In velocity space the same slopes, from the velocity origin, give the directions of
            // the speed at infinity.
            velocity_.line(u.X, u.Y, u.X + hw, PixelValue(u.Y + slope * hw), theory);
            velocity_.line(u.X, u.Y, u.X + hw, PixelValue(u.Y - slope * hw), theory);
            break;
        }
    }
    if (page_) drawPageCurves();
}

void HodographPicture::drawPageCurves() {
    Canvas& pg = *page_;
    const ConicConstants& c = run_.conic;
    const double p = c.SemiLatus;
    const double sp = pageGeometry_.OrbitScale, sa = pageGeometry_.ArrowScale;
    const PixelPoint O = pageGeometry_.OrbitOrigin, U = pageGeometry_.VelocityOrigin;
    const double L = pageGeometry_.HalfWidth, M = pageGeometry_.HalfHeight;
    const Color ink = colors::black;
    pg.setPenWidth(1);
    pg.setFillStyle(FillStyle::transparent);
    // The page circle centre x is kept apart from the screen one.
    pageCircleCentreX_ = drawSpeedCircle(pg, U, HodographCircleOf(run_), sa, pageGeometry_.MarkRadius, ink);
    switch (run_.Mode) {
        case HodographMode::ellipse: {
            drawEllipseChords(pg, O, sp, p, c.EccSigned, ink);
            break;
        }
        case HodographMode::parabola: {
            BrokenCurve curve(pg, ink);
            // One page pixel per step across |x| <= L. Points with |y| >= M break the curve, so
            // the curve stays within the orbit part.
            for (double x = -L; x <= L; x += 1 / sp) {
                const double y = 1 - x * x / (p * p);
                curve.to(O.X + x * sp, O.Y - y * sp, std::abs(y) < M);
            }
            break;
        }
        case HodographMode::hyperbola: {
            const double A = c.HypA, B = c.HypB, cd = c.HypC;
            const float B2 = c.HypB * c.HypB;
            // The asymptotes, stopped at the top of the orbit part.
            double top = cd + L * A / B, xe = L;
            // Only the top end is clipped. Example: cd 1, A 3, B 4, L 4, M 3 give top 4, clipped
            // to 3 with xe = 2.667, and low = -2 stays.
            if (top > M) {
                top = M;
                xe = (M - cd) * B / A;
            }
            const double low = cd - L * A / B;
            pg.line(PixelValue(O.X - L * sp), PixelValue(O.Y - low * sp), PixelValue(O.X + xe * sp),
                    PixelValue(O.Y - top * sp), ink);
            pg.line(PixelValue(O.X + L * sp), PixelValue(O.Y - low * sp), PixelValue(O.X - xe * sp),
                    PixelValue(O.Y - top * sp), ink);
            for (const double side : {-1.0, 1.0}) {
                BrokenCurve curve(pg, ink);
                for (double x = -L; x <= L; x += 1 / sp) {
                    const double y = cd + side * A * std::sqrt(1 + x * x / B2);
                    curve.to(O.X + x * sp, O.Y - y * sp, std::abs(y) < M);
                }
            }
            // Example: a box 2000 px wide gives a reach of 440 px.
            const double reach = 0.22 * pageSettings_.Box.Width;
            pg.line(U.X, U.Y, PixelValue(U.X + reach), PixelValue(U.Y + A / B * reach), ink);
            pg.line(U.X, U.Y, PixelValue(U.X + reach), PixelValue(U.Y - A / B * reach), ink);
            break;
        }
    }
    // Solid fill and the figure line width are restored for the later page drawings.
    pg.setFillStyle(FillStyle::solid);
    pg.setPenWidth(pageSettings_.LineWidth);
}

void HodographPicture::drawHodographAxes() {
    const PixelPoint o = geometry_.OrbitOrigin, u = geometry_.VelocityOrigin;
    orbit_.setPenWidth(1);
    velocity_.setPenWidth(1);
    tessmoor::DrawSunAndAxes(orbit_, o.X, o.Y, geometry_.BodyRadius, palette_.BodyFill, palette_.BodyEdge,
                             palette_.MarkFill);
    // The start mark at (0, 1); the fill stays the marks' for the segment marks.
    orbit_.circle(o.X, PixelValue(o.Y - static_cast<double>(geometry_.OrbitScale)), geometry_.MarkRadius,
                  palette_.MarkEdge);
    const double h2 = velocity_.pixelHeight();
    // The vertical axis spans 10% to 90% of the height; runCompleted repeats this span for an
    // ellipse.
    velocity_.line(u.X, PixelValue(0.1 * h2), u.X, PixelValue(0.9 * h2), tessmoor::kAxisGrey);
    velocity_.line(0, u.Y, velocity_.pixelWidth(), u.Y, tessmoor::kAxisGrey);
    if (page_) drawPageAxes();
}

void HodographPicture::drawPageAxes() {
    Canvas& pg = *page_;
    const FigureBox& f = pageSettings_.Box;
    const int w = pageSettings_.LineWidth;
    const PixelPoint O = pageGeometry_.OrbitOrigin, U = pageGeometry_.VelocityOrigin;
    const Color ink = colors::black;
    // Thin lines: one pixel up to width 2, two less than the figure's lines above it.
    const int thin = w > 2 ? w - 2 : 1;
    pg.setPenWidth(thin);
    if (pageSettings_.Frame) {
        pg.setFillStyle(FillStyle::transparent);
        pg.box(f.Left, f.Top, f.Left + f.Width, f.Top + f.Height, tessmoor::BoxFill::outline, ink);
    }
    // The horizontal axes stop short of the box middle, leaving a gap from 48% to 52% of the width
    // between the two halves.
    pg.line(f.Left, O.Y, PixelValue(f.Left + 0.48 * f.Width), O.Y, ink);
    pg.line(PixelValue(f.Left + 0.52 * f.Width), U.Y, f.Left + f.Width, U.Y, ink);
    pg.line(O.X, f.Top, O.X, f.Top + f.Height, ink);
    pg.line(U.X, f.Top, U.X, f.Top + f.Height, ink);
    // The central mass as a ringed disc.
    const double body = pageGeometry_.BodyRadius, mark = pageGeometry_.MarkRadius;
    pg.setFillStyle(FillStyle::solid);
    pg.setFillColor(colors::white);
    // The white disc with the thick edge covers the axes crossing at the origin.
    pg.setPenWidth(w + 2);
    pg.circle(O.X, O.Y, body, ink);
    pg.setFillStyle(FillStyle::transparent);
    pg.setPenWidth(w);
    pg.circle(O.X, O.Y, PixelValue(body - 0.7 * mark), ink);
    // Inner rings are added only while they fit. Example: body 40 and mark 10 give rings at 33, 25
    // and 17; body 35 and mark 10 give rings at 28 and 20.
    if (3 * mark < body) {
        pg.setPenWidth(thin);
        pg.circle(O.X, O.Y, PixelValue(body - 1.5 * mark), ink);
        if (4 * mark < body) {
            pg.setPenWidth(1);
            pg.circle(O.X, O.Y, PixelValue(body - 2.3 * mark), ink);
        }
    }
    // Ends with solid fill and pen width w, as the page drawings that follow expect.
    pg.setFillStyle(FillStyle::solid);
    pg.setPenWidth(w);
}

}  // namespace fiskell
