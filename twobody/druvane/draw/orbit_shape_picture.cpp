/*
 * Draws the orbit-shape figure on two screen canvases, the orbit and the chart of focal distances,
 * and for elliptic runs also on a printed page set by ArmPage. The later drawing relies on
 * DrawStart, which fits the geometry from the current canvas sizes, resets the bar and curve
 * positions and the trail to the body, clears both canvases and draws the frame and the first
 * mark. After that, callDone draws each integration call's trail step, motionTickEnds extends the
 * distance curve, markReached draws the bars and the radius, halfTurned moves the curve back to
 * the chart's left end, and runCompleted finishes the figure. The page side mirrors each screen
 * step with its own geometry and positions, and only when the mode is ellipse.
 */
#include "twobody/druvane/draw/orbit_shape_picture.h"

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "common/draw/star_field.h"
#include "twobody/druvane/model/orbit_shape_modes.h"

#include <algorithm>
#include <cmath>

namespace druvane {

using tessmoor::Canvas;
using tessmoor::FillStyle;
using tessmoor::PenStyle;
using tessmoor::rgb;
using tessmoor::roundToInt16;
namespace colors = tessmoor::colors;

namespace {

// The running curve and the dotted far-apsis and perihelion levels keep these whatever the sky.
constexpr Color kShapeSilver = rgb(192, 192, 192);
constexpr Color kShapeGrey = rgb(128, 128, 128);
const tessmoor::FontChoice kShapePictureFont{"MS Sans Serif", 7.8, true};

// The solid style is restored afterwards because the other drawing here assumes a solid pen.
void dottedAcross(Canvas& c, double y, Color colour) {
    c.setPenStyle(PenStyle::dotted);
    c.line(0, y, c.pixelWidth(), y, colour);
    c.setPenStyle(PenStyle::solid);
}

// The arrowhead of the radius at the body P: base B = P - L (x, -y)/r on the screen, barbs
// W across it on either side.
struct RadiusHead {
    PixelPoint Barb1, Barb2;
};
// Barb2 is Barb1 mirrored through the base, and (y, x) is perpendicular to the screen radial (x,
// −y). Example: P = (100, 50), a body straight above the focus (radial 0, 1), L = 10 and W = 2
// give the base (100, 60) and the barbs (98, 60) and (102, 60), so the head points away from the
// focus.
RadiusHead radiusHeadAt(PixelPoint p, double radialX, double radialY, std::int32_t length, std::int32_t halfWidth) {
    const std::int32_t bx = roundToInt16(p.X - length * radialX);
    const std::int32_t by = roundToInt16(p.Y + length * radialY);
    const PixelPoint barb1{roundToInt16(bx - halfWidth * radialY), roundToInt16(by - halfWidth * radialX)};
    return {barb1, {2 * bx - barb1.X, 2 * by - barb1.Y}};
}

}  // namespace

// The dark and light palettes use the same field order; the constructor starts with the dark one.
ShapePalette ShapePalette::forSky(bool dark) {
    if (dark)
        return {colors::black,        colors::white,       colors::white,       rgb(255, 0, 0),
                rgb(255, 150, 0),     colors::white,       rgb(0, 0, 255),      colors::white,
                rgb(0, 255, 255),     rgb(255, 200, 0),    kShapeSilver};
    return {colors::white,   colors::black,   rgb(0, 128, 0), colors::black, rgb(255, 0, 0), colors::black,
            rgb(0, 255, 0),  rgb(0, 0, 255),  rgb(0, 0, 128), rgb(128, 128, 0), kShapeGrey};
}

OrbitShapePicture::OrbitShapePicture(Canvas& orbit, Canvas& chart, const OrbitShapeRun& run,
                                     const ShapeOptions& options)
    : orbit_(orbit), chart_(chart), run_(run), options_(options), palette_(ShapePalette::forSky(true)) {}

// The page is only referenced, not owned. Its geometry is fitted only by the next DrawStart, and
// only for elliptic runs.
void OrbitShapePicture::ArmPage(Canvas& page, const ShapePageSettings& settings) {
    page_ = &page;
    page_settings_ = settings;
}

// Model y points up and screen y points down, hence the minus.
PixelPoint OrbitShapePicture::screenPoint() const {
    return {roundToInt16(geometry_.FocusX + run_.body.x * geometry_.Scale),
            roundToInt16(geometry_.FocusY - run_.body.y * geometry_.Scale)};
}

PixelPoint OrbitShapePicture::pagePoint() const {
    return {roundToInt16(page_geometry_.FocusX + run_.body.x * page_geometry_.Scale),
            roundToInt16(page_geometry_.FocusY - run_.body.y * page_geometry_.Scale)};
}

// The distance to the centre measured down from the reference level; for the hyperbola the
// difference of the focal distances.
std::int32_t OrbitShapePicture::curveValue() const {
    // Example: RefY 20, Scale 90 and r1 1.5 put the curve at 20 + 135 = 155.
    const double r1 = run_.body.r;
    const double d = run_.Mode == OrbitMode::hyperbola ? run_.SecondFocusDist - r1 : r1;
    return roundToInt16(geometry_.RefY + d * geometry_.Scale);
}

void OrbitShapePicture::clearWithStars(tessmoor::UniformRandom* stars, std::int32_t starPairs) {
    for (Canvas* c : {&orbit_, &chart_}) {
        // Every drawing attribute is reset on both canvases, so a pen style, width, colour or
        // palette left over from earlier drawing does not carry over.
        c->setScalePixels();
        c->setDrawMode(tessmoor::DrawMode::copy);
        c->setPenWidth(1);
        c->setPenStyle(PenStyle::solid);
        c->setBackColor(palette_.Back);
        c->setForeColor(palette_.Fore);
        c->setFont(kShapePictureFont);
    }
    chart_.clear();
    // With a star source, the orbit picture is painted by the star field in place of a plain
    // clear; the chart is cleared in either case.
    if (stars) {
        Canvas* const field[] = {&orbit_};
        tessmoor::DrawStarField(field, orbit_.pixelWidth(), orbit_.pixelHeight(), starPairs, *stars);
    } else {
        orbit_.clear();
    }
}

void OrbitShapePicture::DrawStart(tessmoor::UniformRandom* stars, std::int32_t starPairs) {
    // The geometry must come first because curveValue, screenPoint and all later drawing read it,
    // and the canvas sizes may have changed since the last run.
    geometry_ = FitShapeGeometry(run_, orbit_.pixelWidth(), orbit_.pixelHeight(), chart_.pixelWidth());
    const bool onPage = page_ && run_.Mode == OrbitMode::ellipse;
    if (onPage) page_geometry_ = FitShapePage(run_, page_settings_.Box);
    barX_ = roundToInt16(geometry_.BarStartX);
    // The curve starts at the first bar, and the filled trail makes the first trail steps start
    // from the body.
    curveX_ = barX_;
    curveY_ = curveValue();
    trail_.fill(screenPoint());
    // The positions are set before the clear and before any drawing, and the mark is drawn over
    // the frame.
    clearWithStars(stars, starPairs);
    drawFociFrame();
    if (run_.Mode == OrbitMode::parabola) drawDirectrixLabel();
    drawMark();
    if (onPage) {
        // The page positions are set before drawPageMark because it reads pageBody_ and pageBarX_.
        pageBody_ = pagePoint();
        pageBarX_ = page_geometry_.BarStartX;
        pageCurveX_ = pageBarX_;
        pageCurveY_ = roundToInt16(page_geometry_.RefY + run_.body.r * page_geometry_.Scale);
        drawPageMark();
    }
    if (options_.Predicted) drawPredictedOrbit();
}

// Clears and redraws only the frame; the geometry, positions and trail are kept as they were.
void OrbitShapePicture::Erase(tessmoor::UniformRandom* stars, std::int32_t starPairs) {
    clearWithStars(stars, starPairs);
    drawFociFrame();
}

void OrbitShapePicture::drawFociFrame() {
    const ShapeGeometry& g = geometry_;
    orbit_.setFillStyle(FillStyle::solid);
    orbit_.setFillColor(palette_.SunFill);
    orbit_.circle(g.FocusX, g.FocusY, g.SunRadius, palette_.SunEdge);
    orbit_.setFillColor(palette_.BodyFill);
    orbit_.line(g.FocusX, 0, g.FocusX, orbit_.pixelHeight(), palette_.Axis);
    orbit_.line(0, g.FocusY, orbit_.pixelWidth(), g.FocusY, palette_.Axis);
    // The dotted levels go across both canvases so the chart's bars can be read against the
    // orbit's levels.
    for (Canvas* c : {&orbit_, &chart_}) {
        dottedAcross(*c, g.RefY, palette_.Axis);
        if (run_.Mode == OrbitMode::ellipse) dottedAcross(*c, g.OtherApsisY, kShapeSilver);
        if (run_.Mode == OrbitMode::hyperbola) dottedAcross(*c, g.FocusY - g.Scale, kShapeSilver);
    }
    if (page_ && run_.Mode == OrbitMode::ellipse) drawPageFrame();
}

void OrbitShapePicture::drawPageFrame() {
    Canvas& p = *page_;
    const ShapePageGeometry& g = page_geometry_;
    const FigureBox& box = page_settings_.Box;
    const int w = page_settings_.LineWidth;
    // The axes are drawn two pixels thinner than the figure's line width, but at least 1.
    p.setPenWidth(w > 2 ? w - 2 : 1);
    p.line(box.Left, g.FocusY, box.Left + box.Width, g.FocusY, colors::black);
    p.line(g.FocusX, box.Top, g.FocusX, box.Top + box.Height, colors::black);
    p.setFillStyle(FillStyle::transparent);
    // The sun as concentric rings, thinner inwards.
    p.setPenWidth(w + 2);
    p.circle(g.FocusX, g.FocusY, g.SunRadius, colors::black);
    p.setPenWidth(w);
    // The inner rings are 0.7, 1.5 and 2.3 body radii smaller; the fourth is drawn only when the
    // sun is larger than four body radii. Example: sun 40 and body 8 give rings of 40, 34.4 and
    // 28, and since 32 < 40, also 21.6.
    p.circle(g.FocusX, g.FocusY, g.SunRadius - 0.7 * g.BodyRadius, colors::black);
    p.setPenWidth(std::max(1, w - 2));
    p.circle(g.FocusX, g.FocusY, g.SunRadius - 1.5 * g.BodyRadius, colors::black);
    if (4 * g.BodyRadius < g.SunRadius) {
        p.setPenWidth(1);
        p.circle(g.FocusX, g.FocusY, g.SunRadius - 2.3 * g.BodyRadius, colors::black);
    }
    p.setPenWidth(1);
    p.setPenStyle(PenStyle::dotted);
    p.line(box.Left, g.RefY, box.Left + box.Width, g.RefY, colors::black);
    p.line(box.Left, g.OtherApsisY, box.Left + box.Width, g.OtherApsisY, colors::black);
    p.setPenStyle(PenStyle::solid);
}

void OrbitShapePicture::drawDirectrixLabel() {
    // The label's area, reaching 0.9 of the way down to the directrix, is painted in the
    // background colour first so that stars do not show behind the text. The fore colour is
    // restored after printing.
    orbit_.box(0, 0, geometry_.FocusX, 0.9 * geometry_.RefY, tessmoor::BoxFill::filled, palette_.Back);
    orbit_.setCurrentPosition(0, 0);
    orbit_.setForeColor(palette_.SunEdge);
    orbit_.print(" Директриса параболы");
    orbit_.setForeColor(palette_.Fore);
}

void OrbitShapePicture::drawPredictedOrbit() {
    const ShapeGeometry& g = geometry_;
    const OrbitConic& c = run_.conic;
    const Color colour = palette_.Axis;
    orbit_.setPenWidth(1);
    orbit_.setPenStyle(PenStyle::solid);
    // e is half the picture width. byColumns starts at x = −e/Scale and adds 1/Scale per column,
    // drawing one segment per pixel column over 2e columns, so column e corresponds to x = 0, the
    // focus column.
    const double e = std::round(orbit_.pixelWidth() / 2.0);
    const auto byColumns = [&](auto yOf) {
        double x = -e / g.Scale;
        double previous = roundToInt16(g.FocusY - yOf(x) * g.Scale);
        for (int k = 0; k < 2 * static_cast<int>(e); ++k) {
            x += 1 / g.Scale;
            const double y = roundToInt16(g.FocusY - yOf(x) * g.Scale);
            orbit_.line(k, previous, k + 1, y, colour);
            previous = y;
        }
    };
    switch (run_.Mode) {
        case OrbitMode::ellipse: {
            PixelPoint previous = screenPoint();
            double theta = 0;
            // The orbit is traced in polar form about the focus, with θ measured from the upward
            // axis. Its 1001 steps of 2π/1000 cover slightly more than a full turn, and the first
            // segment starts from the body's current point.
            for (int i = 0; i < 1001; ++i) {
                theta += 0.00628318530717958;
                const double r = c.SemiLatus / (1 + c.EccSigned * std::cos(theta));
                const PixelPoint next{roundToInt16(g.FocusX + r * std::sin(theta) * g.Scale),
                                      roundToInt16(g.FocusY - r * std::cos(theta) * g.Scale)};
                tessmoor::DrawLine(orbit_, previous, next, colour);
                previous = next;
            }
            break;
        }
        case OrbitMode::parabola:
            byColumns([&](double x) { return 1 - x * x / (c.SemiLatus * c.SemiLatus); });
            break;
        case OrbitMode::hyperbola: {
            // The hyperbola's centre lies HypC above the focus. The asymptotes cross there with a
            // screen slope of ±HypA/HypB across the picture's width, and each branch is drawn by
            // columns.
            const double yc = g.FocusY - c.HypC * g.Scale;
            const double slope = c.HypA / c.HypB;
            orbit_.line(g.FocusX - e, yc - slope * e, g.FocusX + e, yc + slope * e, colour);
            orbit_.line(g.FocusX - e, yc + slope * e, g.FocusX + e, yc - slope * e, colour);
            byColumns([&](double x) { return c.HypC - c.HypA * std::sqrt(1 + x * x / (c.HypB * c.HypB)); });
            byColumns([&](double x) { return c.HypC + c.HypA * std::sqrt(1 + x * x / (c.HypB * c.HypB)); });
            break;
        }
    }
}

void OrbitShapePicture::drawMark() {
    const ShapeGeometry& g = geometry_;
    const PixelPoint p = trail_[0];
    const double r1 = run_.body.r, r2 = run_.SecondFocusDist;
    const RadiusHead head = radiusHeadAt(p, run_.body.x / r1, run_.body.y / r1, g.ArrowLength, g.ArrowHalfWidth);
    orbit_.setFillStyle(FillStyle::solid);
    orbit_.setFillColor(palette_.BodyFill);
    orbit_.circle(p.X, p.Y, g.BodyRadius, palette_.BodyEdge);
    // For the parabola, the second line runs straight up to the directrix, with its barbs above
    // the body so that the head points down at it. The other modes join the body to the second
    // focus.
    if (run_.Mode == OrbitMode::parabola) {
        orbit_.line(p.X, p.Y, p.X, g.RefY, palette_.SecondFocus);
        orbit_.line(p.X, p.Y, p.X - g.ArrowHalfWidth, p.Y - g.ArrowLength, palette_.SecondFocus);
        orbit_.line(p.X, p.Y, p.X + g.ArrowHalfWidth, p.Y - g.ArrowLength, palette_.SecondFocus);
    } else {
        orbit_.line(p.X, p.Y, g.SecondFocusX, g.SecondFocusY, palette_.SecondFocus);
    }
    tessmoor::DrawLine(orbit_, p, {g.FocusX, g.FocusY}, palette_.Radius);
    tessmoor::DrawLine(orbit_, p, head.Barb1, palette_.Radius);
    tessmoor::DrawLine(orbit_, p, head.Barb2, palette_.Radius);

    // towards = 1 puts the barbs below y, giving a head that points up at y; −1 points the head
    // down.
    const auto barHead = [&](double x, double y, double towards, Color colour) {
        chart_.line(x, y, x - g.ArrowHalfWidth, y + towards * g.ArrowLength, colour);
        chart_.line(x, y, x + g.ArrowHalfWidth, y + towards * g.ArrowLength, colour);
    };
    switch (run_.Mode) {
        case OrbitMode::ellipse: {
            // r1 from the start apsis down, r2 below it: the bar ends at the far apsis' level.
            const double x = barX_;
            // Example: Scale 90, r1 1.5 and r2 2.5 put the junction at RefY + 135 and the end at
            // RefY + 360.
            const std::int32_t junction = roundToInt16(g.RefY + r1 * g.Scale);
            const std::int32_t end = roundToInt16(junction + r2 * g.Scale);
            chart_.line(x, g.RefY, x, junction, palette_.Radius);
            barHead(x, g.RefY, 1, palette_.Radius);
            chart_.line(x, junction, x, end, palette_.SecondFocus);
            barHead(x, junction, 1, palette_.SecondFocus);
            break;
        }
        case OrbitMode::parabola: {
            // r1 hangs from the directrix and ends at the body's own level.
            const double x = barX_;
            const std::int32_t junction = roundToInt16(g.RefY + r1 * g.Scale);
            chart_.line(x, g.RefY, x, junction, palette_.Radius);
            barHead(x, junction, -1, palette_.Radius);
            // A parabola point's distance to the directrix equals r1, so the bar's foot lies at
            // the body's level, and the grey dotted lines carry that level across both canvases.
            orbit_.setPenStyle(PenStyle::dotted);
            chart_.setPenStyle(PenStyle::dotted);
            orbit_.line(p.X, p.Y, orbit_.pixelWidth(), p.Y, kShapeGrey);
            chart_.line(0, p.Y, x, p.Y, kShapeGrey);
            orbit_.setPenStyle(PenStyle::solid);
            chart_.setPenStyle(PenStyle::solid);
            break;
        }
        case OrbitMode::hyperbola: {
            // r1 stands on r2's foot: its top lies at the perihelion level 2A below the far vertex.
            const double x = curveX_;
            const std::int32_t end = roundToInt16(g.RefY + r2 * g.Scale);
            const std::int32_t junction = roundToInt16(end - r1 * g.Scale);
            chart_.line(x + g.BarHalfGap, end, x + g.BarHalfGap, junction, palette_.Radius);
            barHead(x + g.BarHalfGap, junction, 1, palette_.Radius);
            chart_.line(x - g.BarHalfGap, end, x - g.BarHalfGap, g.RefY, palette_.SecondFocus);
            break;
        }
    }
}

// Draws the same radius and bars as the screen ellipse, in black at the page line width. The
// second-focus line and the r2 bar are dashed at width 1, and a small ring marks the end of the
// bar.
void OrbitShapePicture::drawPageMark() {
    Canvas& p = *page_;
    const ShapePageGeometry& g = page_geometry_;
    const double r1 = run_.body.r, r2 = run_.SecondFocusDist;
    const RadiusHead head =
        radiusHeadAt(pageBody_, run_.body.x / r1, run_.body.y / r1, g.ArrowLength, g.ArrowHalfWidth);
    const std::int32_t junction = roundToInt16(g.RefY + r1 * g.Scale);
    const std::int32_t end = roundToInt16(junction + r2 * g.Scale);
    const double x = pageBarX_;
    p.setPenWidth(page_settings_.LineWidth);
    p.setFillStyle(FillStyle::solid);
    p.setFillColor(colors::white);
    p.circle(pageBody_.X, pageBody_.Y, g.BodyRadius, colors::black);
    tessmoor::DrawLine(p, pageBody_, {g.FocusX, g.FocusY}, colors::black);
    tessmoor::DrawLine(p, pageBody_, head.Barb1, colors::black);
    tessmoor::DrawLine(p, pageBody_, head.Barb2, colors::black);
    p.line(x, g.RefY, x, junction, colors::black);
    p.line(x, g.RefY, x - g.ArrowHalfWidth, g.RefY + g.ArrowLength, colors::black);
    p.line(x, g.RefY, x + g.ArrowHalfWidth, g.RefY + g.ArrowLength, colors::black);
    p.setPenWidth(1);
    p.setPenStyle(PenStyle::dashed);
    tessmoor::DrawLine(p, pageBody_, {g.SecondFocusX, g.SecondFocusY}, colors::black);
    p.line(x, junction, x, end, colors::black);
    p.setPenStyle(PenStyle::solid);
    p.circle(x, end, 0.45 * g.BodyRadius, colors::black);
    p.line(x, junction, x - g.ArrowHalfWidth, junction + g.ArrowLength, colors::black);
    p.line(x, junction, x + g.ArrowHalfWidth, junction + g.ArrowLength, colors::black);
}

void OrbitShapePicture::drawTrailStep() {
    DrawTrailStep(orbit_, trail_, screenPoint(), options_.TraceWidth, palette_.Head, palette_.Trace);
}

void OrbitShapePicture::callDone() {
    // On each integration call, the page path gets a segment from the last page point to the new
    // one before the screen trail step is drawn.
    if (page_ && run_.Mode == OrbitMode::ellipse) {
        const PixelPoint old = pageBody_;
        pageBody_ = pagePoint();
        page_->setPenWidth(page_settings_.LineWidth);
        tessmoor::DrawLine(*page_, old, pageBody_, colors::black);
    }
    drawTrailStep();
}

void OrbitShapePicture::motionTickEnds() {
    const double previousX = curveX_;
    const std::int32_t previousY = curveY_;
    curveX_ += geometry_.CurveStep;
    curveY_ = curveValue();
    // The chart pen goes back to width 1 afterwards because the bars and levels are drawn at 1.
    chart_.setPenWidth(options_.TraceWidth);
    chart_.line(previousX, previousY, curveX_, curveY_, kShapeSilver);
    chart_.setPenWidth(1);
    if (page_ && run_.Mode == OrbitMode::ellipse) {
        const double previousPageX = pageCurveX_;
        const std::int32_t previousPageY = pageCurveY_;
        pageCurveX_ += page_geometry_.CurveStep;
        pageCurveY_ = roundToInt16(page_geometry_.RefY + run_.body.r * page_geometry_.Scale);
        // The page curve is one pixel thinner than the figure lines, but at least 1, and it always
        // uses r because only ellipses reach the page.
        page_->setPenWidth(std::max(1, page_settings_.LineWidth - 1));
        page_->line(previousPageX, previousPageY, pageCurveX_, pageCurveY_, colors::black);
    }
}

void OrbitShapePicture::markReached() {
    // Ellipse and parabola bars move to the curve's rounded x, so each bar stands where the curve
    // has arrived; hyperbola bars read curveX_ directly in drawMark.
    if (run_.Mode != OrbitMode::hyperbola) barX_ = roundToInt16(curveX_);
    drawMark();
    if (page_ && run_.Mode == OrbitMode::ellipse) {
        pageBarX_ = roundToInt16(pageCurveX_);
        drawPageMark();
    }
}

void OrbitShapePicture::halfTurned() {
    // The incoming half begins at the mirror point and at the chart's left end; nothing is drawn.
    trail_.fill(screenPoint());
    // Example: FocusX 250, BarSpacing 8.5 and MarksPerRun 20 give 250 − 21 × 8.5 = 71.5, which
    // rounds half to even to 72; barX_ then takes that whole value.
    curveX_ = roundToInt16(geometry_.FocusX - (run_.MarksPerRun + 1) * geometry_.BarSpacing);
    barX_ = static_cast<std::int32_t>(curveX_);
}

void OrbitShapePicture::repaintHead() { DrawTrailAsTrace(orbit_, trail_, options_.TraceWidth, palette_.Trace); }

void OrbitShapePicture::runCompleted() {
    // On the page, a small filled ring marks the second focus once the run is over.
    if (page_ && run_.Mode == OrbitMode::ellipse) {
        const ShapePageGeometry& g = page_geometry_;
        page_->setFillStyle(FillStyle::solid);
        page_->setFillColor(colors::white);
        page_->circle(g.SecondFocusX, g.SecondFocusY, 0.45 * g.BodyRadius, colors::black);
    }
    // The whole trail is redrawn in the trace colour. The mode's done text is then printed at the
    // chart's top left in a non-bold font, and bold is restored for later text.
    repaintHead();
    chart_.setFontBold(false);
    chart_.setCurrentPosition(0, 0);
    chart_.print(SettingsOf(run_.Mode).DoneText);
    chart_.setFontBold(true);
}

}  // namespace druvane
