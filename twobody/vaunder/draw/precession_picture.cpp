/*
 * Draws vaunder's figure on the screen canvas and, while a print is active, the same elements on
 * the page canvas that page() supplies. FitScale computes both geometries, RedrawPrecessionScene
 * paints the scene from them, and satelliteMoved and timeMark then extend it step by step, so
 * FitScale must come first. The satellite marker is drawn with the exclusive-or pen: drawing it
 * again at the same pixel point erases it, which is why now_ and before_ keep the last two rounded
 * points. Run and shared settings are only read.
 */
#include "twobody/vaunder/draw/precession_picture.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "twobody/vaunder/draw/current_conic.h"

#include <cmath>
#include <string>

namespace vaunder {

using tessmoor::nearestInteger;
using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::FillStyle;
using tessmoor::PixelPoint;
using tessmoor::IsSet;

namespace {

const tessmoor::FontChoice kPictureFont{"Times New Roman", 10.8, false};
constexpr tessmoor::Color kPageInk = tessmoor::rgb(0, 0, 0);
constexpr tessmoor::Color kPageWhite = tessmoor::rgb(255, 255, 255);

// Fill style and colour stay set on the canvas after the call; Ring resets the style to
// transparent so only an outline is drawn.
void Disc(Canvas& c, double x, double y, double radius, tessmoor::Color fill, tessmoor::Color outline) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(x, y, radius, outline);
}

void Ring(Canvas& c, double x, double y, double radius, tessmoor::Color color) {
    c.setFillStyle(FillStyle::transparent);
    c.circle(x, y, radius, color);
}

}  // namespace

// The dark-sky palette holds until ApplySkyColors reads the run's flag; the canvas and settings
// are held by reference and must outlive the picture.
PrecessionPicture::PrecessionPicture(Canvas& screen, const PrecessionShared& shared, const PrecessionRun& run)
    : screen_(screen), shared_(shared), run_(run), palette_(PrecessionPalette::forSky(true)) {}

Canvas* PrecessionPicture::page() const {
    // Null without a page source or while no print is active; the drawing methods dereference it
    // only behind printing().
    if (!pageSource_ || !shared_.Print.PrintActive) return nullptr;
    return pageSource_();
}

void PrecessionPicture::ApplySkyColors() {
    palette_ = PrecessionPalette::forSky(IsSet(run_.DarkSkyFlag));
    screen_.setBackColor(palette_.background);
    screen_.setForeColor(palette_.text);
}

void PrecessionPicture::FitScale() {
    // Pixel units are set first so pixelWidth and pixelHeight feed the fit in pixels; the page
    // geometry follows because it takes the screen planet radius, and is refitted only while
    // printing.
    screen_.setScalePixels();
    geometry_ = FitScreenGeometry(screen_.pixelWidth(), screen_.pixelHeight(), shared_, run_);
    if (printing()) printer_ = FitPrinterGeometry(shared_, run_, *box_, geometry_.PlanetRadius);
}

// Only the scale changes: centre, planet and marker sizes keep their values until the next
// FitScale, and zooming in then out returns about the same scale.
void PrecessionPicture::ZoomIn() { geometry_.Scale = geometry_.Scale * 1.25f; }
void PrecessionPicture::ZoomOut() { geometry_.Scale = geometry_.Scale / 1.25f; }

PixelPoint PrecessionPicture::satelliteScreenPoint() const {
    // Rounded once here, so the erase of a marker at before_ covers exactly the pixels its draw
    // touched.
    return {static_cast<std::int32_t>(nearestInteger(geometry_.toX(run_.satellite.x))), static_cast<std::int32_t>(nearestInteger(geometry_.toY(run_.satellite.y)))};
}

CanvasPoint PrecessionPicture::satellitePagePoint() const {
    return {printer_.toX(run_.satellite.x), printer_.toY(run_.satellite.y)};
}

// Example: a print width of 5 gives 3, and any width up to 3 gives 1.
int PrecessionPicture::thinWidth() const { return std::max(1, box_->PrintLineWidth - 2); }

void PrecessionPicture::xorMarker(PixelPoint at) {
    screen_.setDrawMode(DrawMode::exclusiveOr);
    screen_.setPenWidth(1);
    Disc(screen_, at.X, at.Y, geometry_.MarkerRadius, markerFill_, PrecessionPalette::markerOutline);
    // Whether the ring is drawn depends on brightPoint_, so the style must be the same at a
    // marker's draw and at its erase.
    if (!brightPoint_) Ring(screen_, at.X, at.Y, geometry_.RingRadius, PrecessionPalette::markerOutline);
    screen_.setDrawMode(DrawMode::copy);
}

void PrecessionPicture::RedrawPrecessionScene(tessmoor::UniformRandom& random, int starPairs) {
    brightPoint_ = IsSet(run_.BrightPointFlag);
    markerFill_ = brightPoint_ ? PrecessionPalette::brightMarker : PrecessionPalette::plainMarker;
    screen_.setDrawMode(DrawMode::copy);
    screen_.setPenWidth(1);
    if (IsSet(run_.StarsFlag)) {
        Canvas* pictures[] = {&screen_};
        tessmoor::DrawStarField(pictures, geometry_.Width, geometry_.Height, starPairs, random);
    } else {
        screen_.clear();
    }
    const double cx = geometry_.CentreX, cy = geometry_.CentreY;
    auto axes = [&] {
        screen_.line(cx, 0, cx, geometry_.Height, PrecessionPalette::axes);
        screen_.line(0, cy, geometry_.Width, cy, PrecessionPalette::axes);
    };
    axes();
    const double r1 = run_.OtherApsis;
    // Below r1 = 1.15 a caption on a background-coloured box gives the reduction factor 1/(0.7
    // r1), e.g. 1.43 for r1 = 1, and a ring of radius Scale marks the planet's real size.
    if (r1 < 1.15) {
        const std::string text = " Изображение планеты уменьшено в " +
                                 tessmoor::formatNumber(1 / (0.7 * r1), "0.00", IsSet(shared_.DecimalCommaFlag)) +
                                 " раз";
        screen_.setFont(kPictureFont);
        screen_.box(0, 0, screen_.textWidth(text) + 2, screen_.textHeight(text) + 1, tessmoor::BoxFill::filled,
                    palette_.background);
        screen_.setForeColor(palette_.text);
        screen_.setCurrentPosition(0, 0);
        screen_.print(text);
        Ring(screen_, cx, cy, geometry_.Scale, PrecessionPalette::axes);
    }
    // Only while CallCounter is 0, as with the start mark below.
    if (run_.CallCounter == 0 && (IsSet(run_.TheorFlag) || IsSet(run_.OsculFlag))) DrawUnperturbedOrbit();
    Disc(screen_, cx, cy, geometry_.PlanetRadius, PrecessionPalette::planetFill, palette_.outline);
    // The axes again, so they cross over the planet disc just drawn.
    axes();
    Ring(screen_, cx, cy, shared_.MaxDistance * geometry_.Scale, PrecessionPalette::apsides);
    Ring(screen_, cx, cy, shared_.MinDistance * geometry_.Scale, PrecessionPalette::apsides);
    // Both points start at the satellite, so the first satelliteMoved draws its trace from here.
    now_ = before_ = satelliteScreenPoint();
    if (run_.CallCounter == 0 && IsSet(run_.MarksFlag)) {
        Disc(screen_, now_.X, now_.Y, geometry_.MarkerRadius, palette_.markFill, palette_.outline);
    }
    xorMarker(now_);
    if (printing()) drawScaffolding();
}

// Page counterpart of the scene: axes across the figure box, the planet as rings stepping in by
// 0.7, 1.5 and 2.3 Mp with pens w + 2, w, thin and 1, the optional frame, dashed apsides rings,
// and the white satellite disc.
void PrecessionPicture::drawScaffolding() {
    Canvas& p = *page();
    const int w = box_->PrintLineWidth;
    const double cx = printer_.CentreX, cy = printer_.CentreY;
    const double left = box_->PrintFigLeft, top = box_->PrintFigTop;
    const double right = left + box_->PrintFigWidth, bottom = top + box_->PrintFigHeight;
    p.setDrawMode(DrawMode::copy);
    p.setPenWidth(thinWidth());
    p.line(left, cy, right, cy, kPageInk);
    p.line(cx, top, cx, bottom, kPageInk);
    const double Pp = printer_.PlanetRadius, Mp = printer_.MarkerRadius;
    p.setPenWidth(w + 2);
    Ring(p, cx, cy, Pp, kPageInk);
    p.setPenWidth(w);
    Ring(p, cx, cy, Pp - 0.7 * Mp, kPageInk);
    p.setPenWidth(thinWidth());
    Ring(p, cx, cy, Pp - 1.5 * Mp, kPageInk);
    // The innermost ring only when it stays well inside: Pp = 100, Mp = 20 gives 80 < 100 and a
    // ring of radius 54.
    if (4 * Mp < Pp) {
        p.setPenWidth(1);
        Ring(p, cx, cy, Pp - 2.3 * Mp, kPageInk);
    }
    if (box_->PrintFrameFlag) p.box(left, top, right, bottom, tessmoor::BoxFill::outline, kPageInk);
    p.setPenStyle(tessmoor::PenStyle::dashed);
    Ring(p, cx, cy, shared_.MaxDistance * printer_.Scale, kPageInk);
    Ring(p, cx, cy, shared_.MinDistance * printer_.Scale, kPageInk);
    // Solid restored so later rings and the trace are not dashed.
    p.setPenStyle(tessmoor::PenStyle::solid);
    whiteDiscOnPage();
}

void PrecessionPicture::whiteDiscOnPage() {
    Canvas& p = *page();
    p.setPenWidth(box_->PrintLineWidth);
    const CanvasPoint at = satellitePagePoint();
    Disc(p, at.x, at.y, printer_.MarkerRadius, kPageWhite, kPageInk);
}

// The page segment is drawn with lineTo from the page's current position, which DrawCurrentConic
// leaves at the satellite.
void PrecessionPicture::satelliteMoved() {
    if (printing()) {
        const CanvasPoint at = satellitePagePoint();
        page()->setPenWidth(box_->PrintLineWidth);
        page()->lineTo(at.x, at.y, kPageInk);
    }
    before_ = now_;
    now_ = satelliteScreenPoint();
    // Erase the old marker, draw the trace, then the new marker, so the marker lies on top and
    // each erase meets the pixels its draw left.
    xorMarker(before_);
    screen_.setPenWidth(run_.TraceWidth);
    screen_.line(before_.X, before_.Y, now_.X, now_.Y, palette_.trace);
    screen_.setPenWidth(1);
    xorMarker(now_);
}

// Leaves a lasting mark disc, drawn in copy mode at the new point, with the xor marker over it; on
// the page a thin ring, then the print width back for the trace.
void PrecessionPicture::timeMark() {
    before_ = now_;
    now_ = satelliteScreenPoint();
    if (printing()) {
        const CanvasPoint at = satellitePagePoint();
        page()->setPenWidth(thinWidth());
        Ring(*page(), at.x, at.y, printer_.MarkerRadius, kPageInk);
        page()->setPenWidth(box_->PrintLineWidth);
    }
    xorMarker(before_);
    screen_.setPenWidth(1);
    Disc(screen_, now_.X, now_.Y, geometry_.MarkerRadius, palette_.markFill, palette_.outline);
    xorMarker(now_);
}

void PrecessionPicture::DrawUnperturbedOrbit() {
    if (run_.SemiMajorAxis == 40) return;
    const float r0 = static_cast<float>(shared_.StartDistance);
    const float a = static_cast<float>(run_.SemiMajorAxis);
    // Example: r0 = 1, a = 2 gives eps = 0.5 and p = 1.5, so rho is 1 at theta = 0, straight up
    // from the centre where the pen starts, and 3 = 2a - r0 at theta = pi.
    const float eps = (a - r0) / a;
    const float p = r0 * (1 + eps);
    // 2 pi/500 held in single precision, summed in single precision.
    constexpr float dTheta = 0.012566370889544487f;
    auto point = [&](float theta, double cx, double cy, double s) {
        const double t = theta;
        const double rho = p / (1 + eps * std::cos(t));
        return CanvasPoint{cx + rho * std::sin(t) * s, cy - rho * std::cos(t) * s};
    };
    float theta = 0;
    screen_.setDrawMode(DrawMode::copy);
    screen_.setPenWidth(1);
    const double s = geometry_.Scale;
    screen_.setCurrentPosition(geometry_.CentreX, geometry_.CentreY - r0 * s);
    for (int i = 0; i < 500; ++i) {
        theta += dTheta;
        const CanvasPoint q = point(theta, geometry_.CentreX, geometry_.CentreY, s);
        screen_.lineTo(q.x, q.y, palette_.orbit);
    }
    if (!printing()) return;
    Canvas& pg = *page();
    pg.setPenWidth(thinWidth());
    pg.setCurrentPosition(printer_.CentreX, printer_.CentreY - r0 * printer_.Scale);
    for (int i = 0; i < 500; ++i) {
        theta += dTheta;
        const CanvasPoint q = point(theta, printer_.CentreX, printer_.CentreY, printer_.Scale);
        pg.lineTo(q.x, q.y, kPageInk);
    }
    pg.setPenWidth(box_->PrintLineWidth);
}

void PrecessionPicture::DrawCurrentConic() {
    // Semi-major axes up to twice the largest distance are drawn; open conics give none.
    const std::optional<CurrentConic> conic = ConicThrough(run_.satellite, 2 * shared_.MaxDistance);
    if (!conic) return;
    auto onScreen = [&](tessmoor::Vec2 w) { return CanvasPoint{geometry_.toX(w.x), geometry_.toY(w.y)}; };
    auto onPage = [&](tessmoor::Vec2 w) { return CanvasPoint{printer_.toX(w.x), printer_.toY(w.y)}; };
    constexpr double kTwoPi = 2 * tessmoor::kPi;
    screen_.setDrawMode(DrawMode::copy);
    screen_.setPenWidth(1);
    screen_.setFillStyle(FillStyle::solid);
    screen_.setFillColor(palette_.background);
    CanvasPoint from = onScreen(conic->pointAt(0));
    screen_.point(from.x, from.y, tessmoor::rgb(255, 255, 255));
    screen_.setCurrentPosition(from.x, from.y);
    for (int i = 1; i <= 1000; ++i) {
        const CanvasPoint to = onScreen(conic->pointAt(i * kTwoPi / 1000));
        screen_.lineTo(to.x, to.y, palette_.conic);
    }
    // A circle has no apsides, so the apsis line and the empty focus are skipped when e is 0.
    const bool apses = conic->Eccentricity > 0;
    const tessmoor::Vec2 apo = conic->pointAt(tessmoor::kPi - conic->Anomaly);
    const tessmoor::Vec2 peri = conic->pointAt(-conic->Anomaly);
    const tessmoor::Vec2 focus = conic->emptyFocus();
    if (apses) {
        const CanvasPoint a = onScreen(apo), b = onScreen(peri), f = onScreen(focus);
        screen_.line(a.x, a.y, b.x, b.y, palette_.conic);
        // Scale cancels, so this tests whether the focus lies within one planet radius of the
        // centre; then its disc is filled in the planet's colour.
        const bool insidePlanet = (conic->Apocentre - conic->Pericentre) * geometry_.Scale < geometry_.Scale;
        Disc(screen_, f.x, f.y, std::min(static_cast<std::int32_t>(nearestInteger(0.6 * geometry_.MarkerRadius)), 4),
             insidePlanet ? PrecessionPalette::planetFill : palette_.background, palette_.conic);
    }
    if (!printing()) return;
    Canvas& pg = *page();
    pg.setPenWidth(thinWidth());
    from = onPage(conic->pointAt(0));
    pg.setCurrentPosition(from.x, from.y);
    for (int i = 1; i <= 1000; ++i) {
        const CanvasPoint to = onPage(conic->pointAt(i * kTwoPi / 1000));
        pg.lineTo(to.x, to.y, kPageInk);
    }
    if (apses) {
        const CanvasPoint a = onPage(apo), b = onPage(peri), f = onPage(focus);
        pg.line(a.x, a.y, b.x, b.y, kPageInk);
        Disc(pg, f.x, f.y, 0.6 * printer_.MarkerRadius, kPageWhite, kPageInk);
    }
    pg.setPenWidth(box_->PrintLineWidth);
    // Moves the page's current position back to the satellite, so the next satelliteMoved
    // continues the trace from there, not from the conic's end.
    const CanvasPoint at = satellitePagePoint();
    pg.setCurrentPosition(at.x, at.y);
}

void PrecessionPicture::DrawOsculatingOrbit() {
    // A copy of the satellite moves on the pure Kepler force; the run's own state is never touched.
    std::optional<OsculatingPeriod> period =
        OsculatingPeriodOf(run_.satellite, shared_.MaxDistance, run_.SubstepsPerCall);
    if (!period) return;
    tessmoor::KeplerBody& body = period->start;
    screen_.setDrawMode(DrawMode::copy);
    screen_.setPenWidth(1);
    // Starts at the marker's pixel point and joins the rounded pixel reached after each call,
    // period->calls segments in all.
    PixelPoint cell = now_;
    screen_.point(cell.X, cell.Y, palette_.orbit);
    for (int i = 0; i < period->calls; ++i) {
        KeplerSubsteps(body, period->step, period->substeps);
        const PixelPoint next{static_cast<std::int32_t>(nearestInteger(geometry_.toX(body.x))), static_cast<std::int32_t>(nearestInteger(geometry_.toY(body.y)))};
        screen_.line(cell.X, cell.Y, next.X, next.Y, palette_.orbit);
        cell = next;
    }
    // A three-pixel white point marks where the copy stands after one period.
    screen_.setPenWidth(3);
    screen_.point(cell.X, cell.Y, tessmoor::rgb(255, 255, 255));
    screen_.setPenWidth(1);
}

void PrecessionPicture::DrawVelocityArrow() {
    const double vx = run_.satellite.vx, vy = run_.satellite.vy;
    const double speed = std::hypot(vx, vy);
    if (!(speed > 0)) return;
    const double ux = vx / speed, uy = vy / speed;
    // Exclusive-or, so drawing the same arrow again erases it.
    screen_.setDrawMode(DrawMode::exclusiveOr);
    screen_.setPenWidth(1);
    Disc(screen_, now_.X, now_.Y, geometry_.MarkerRadius, PrecessionPalette::resumeFill, palette_.outline);
    const PixelPoint tip{static_cast<std::int32_t>(nearestInteger(now_.X + vx * geometry_.VelocityScale)), static_cast<std::int32_t>(nearestInteger(now_.Y - vy * geometry_.VelocityScale))};
    const double A = geometry_.ArrowHead, W = geometry_.ArrowHalfWidth;
    // The head's base lies A pixels back from the tip, and screen y grows downward, hence + A uy.
    // The barbs lie W to either side along (uy, ux), perpendicular to the screen direction (ux,
    // -uy): for velocity (1, 0) they end at (bx, tip.Y ∓ W).
    const double bx = tip.X - A * ux, by = tip.Y + A * uy;
    const tessmoor::Color white = tessmoor::rgb(255, 255, 255);
    screen_.line(now_.X, now_.Y, tip.X, tip.Y, white);
    screen_.line(tip.X, tip.Y, static_cast<std::int32_t>(nearestInteger(bx - W * uy)), static_cast<std::int32_t>(nearestInteger(by - W * ux)), white);
    screen_.line(tip.X, tip.Y, static_cast<std::int32_t>(nearestInteger(bx + W * uy)), static_cast<std::int32_t>(nearestInteger(by + W * ux)), white);
    screen_.setDrawMode(DrawMode::copy);
    if (!printing()) return;
    Canvas& pg = *page();
    const int w = box_->PrintLineWidth;
    // One pixel thinner than the trace when the print width exceeds 2.
    pg.setPenWidth(w > 2 ? w - 1 : w);
    const CanvasPoint at = satellitePagePoint();
    const CanvasPoint ptip{at.x + vx * printer_.VelocityScale, at.y - vy * printer_.VelocityScale};
    const double pA = printer_.ArrowHead, pW = printer_.ArrowHalfWidth;
    const double pbx = ptip.x - pA * ux, pby = ptip.y + pA * uy;
    pg.line(at.x, at.y, ptip.x, ptip.y, kPageInk);
    pg.line(ptip.x, ptip.y, pbx - pW * uy, pby - pW * ux, kPageInk);
    pg.line(ptip.x, ptip.y, pbx + pW * uy, pby + pW * ux, kPageInk);
    whiteDiscOnPage();
}

void PrecessionPicture::ShowFall() {
    screen_.setDrawMode(DrawMode::copy);
    screen_.setFont(kPictureFont);
    screen_.setForeColor(palette_.text);
    // Row 20, below the reduction caption printed at row 0.
    screen_.setCurrentPosition(0, 20);
    screen_.print(kFallMessage);
}

void PrecessionPicture::SwapMarkerStyle(bool brightPoint) {
    // Erased with the old style and redrawn with the new one; erasing after the change would leave
    // a ring behind or remove one that was never drawn.
    xorMarker(now_);
    brightPoint_ = brightPoint;
    markerFill_ = brightPoint_ ? PrecessionPalette::brightMarker : PrecessionPalette::plainMarker;
    xorMarker(now_);
}

}  // namespace vaunder
