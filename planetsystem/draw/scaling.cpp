/*
 * Fits each on-screen pane's scale, origin, body disc sizes and star-symbol lengths to the window,
 * and rescales them on zoom. ScaleSingleView and ScaleTwinView take a frame extent from the
 * planets' initial conditions, set the scale to half the smaller side over that extent, size the
 * discs with FitDiscs, and derive the star lengths with StarFrom, from which BoundsFor sets the
 * drawing bounds. The zoom functions scale by 1.25 or 0.8 about the pane centre, or into a dragged
 * rectangle, grow the discs by the fourth root of the factor and rebuild star and bounds. A
 * refused zoom-in returns TooFar before anything changes. NormScale turns scale and origin into
 * fractions of the pane.
 */
#include "planetsystem/draw/scaling.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace planetsystem {

using tessmoor::roundToInt16;
using tessmoor::nearestInteger;

namespace {

// Rounded pixel values are held within the 32-bit range, its least value left out.
constexpr std::int32_t kWidest = 2147483647;

float SmallerSide(std::int32_t w, std::int32_t h) { return static_cast<float>(w <= h ? w : h); }

// 1.25 raised to the zoom exponent: 2 gives 1.5625 and -1 gives 0.8.
float ZoomFactor(const PlanetarySim& s) {
    return s.ZoomExponent != 0 ? static_cast<float>(std::pow(1.25, s.ZoomExponent)) : 1.0f;
}

// The star's disc d0 within the star limits, and each planet's disc from it within the planet
// limits; rings one pixel wider.
void FitDiscs(const PlanetarySim& s, ViewPixels& px, SizeSet set, float scale) {
    // Disc limits depend on the screen width.
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    auto& disc = DiscSizes(px, set);
    auto& ring = RingSizes(px, set);
    // Star radius 0.005 at scale 400: sqrt(0.01) x 400 = 40 before clamping.
    const std::int16_t d0 =
        std::clamp<std::int16_t>(roundToInt16(std::sqrt(2 * s.BodyRadius[0]) * scale), lim.StarMin, lim.StarMax);
    disc[0] = d0;
    // Planets are sized against PlanetInputs.StarRadius, not against BodyRadius[0].
    const double starRadius = s.PlanetInputs.StarRadius;
    for (int i = 1; i <= s.PlanetCount; ++i) {
        // A planet with a quarter of the star radius gets sqrt(0.25) x 40 = 20.
        std::int16_t d = roundToInt16(std::sqrt(s.BodyRadius[i] / starRadius) * d0);
        // A disc below the planet minimum is recomputed from twice the radius ratio, sqrt(2) times
        // larger.
        if (d < lim.PlanetMin) d = roundToInt16(std::sqrt(2 * s.BodyRadius[i] / starRadius) * d0);
        // A mass-based size wins whenever it is larger than the radius-based one.
        if (std::sqrt(s.BodyMass[i]) * d0 > d) d = roundToInt16(std::sqrt(s.BodyMass[i]) * d0);
        disc[i] = std::clamp<std::int16_t>(d, lim.PlanetMin, lim.PlanetMax);
    }
    for (int i = 0; i <= s.PlanetCount; ++i) ring[i] = static_cast<std::int16_t>(disc[i] + 1);
}

// Discs of `to` from those of `from`, grown by the square root of the ratio of their scales.
void DiscsByScaleRatio(const PlanetarySim& s, ViewPixels& px, SizeSet from, SizeSet to, float ratio) {
    const auto& src = DiscSizes(px, from);
    auto& disc = DiscSizes(px, to);
    auto& ring = RingSizes(px, to);
    // Ratio 4 doubles every disc; no limits are applied here.
    const double grow = std::sqrt(ratio);
    for (int i = 0; i <= s.PlanetCount; ++i) {
        disc[i] = roundToInt16(src[i] * grow);
        ring[i] = static_cast<std::int16_t>(disc[i] + 1);
    }
}

DrawBounds BoundsFor(const ViewGeometry& g, const StarSymbolSize& star) {
    // A DiagonalOuter of 58 gives a margin of 116: -116, PaneWidth + 116 and PaneHeight + 116.
    const std::int32_t margin = 2 * star.DiagonalOuter;
    return {-margin, g.PaneWidth + margin, g.PaneHeight + margin};
}

StarSymbolSize StarFrom(std::int32_t size, double rayExtra, double outerExtra, double innerShift) {
    StarSymbolSize star;
    // StarFrom(40, 2, 2, -1): Axial 82, DiagonalOuter round(58) = 58, DiagonalInner round(29 - 1)
    // = 28.
    star.Axial = static_cast<std::int32_t>(2 * size + rayExtra);
    star.DiagonalOuter = nearestInteger(1.4 * size + outerExtra, -kWidest, kWidest);
    star.DiagonalInner = nearestInteger(0.5 * star.DiagonalOuter + innerShift, -kWidest, kWidest);
    return star;
}

// Multiplies a pane's discs by the fourth root of `factor`: the star's capped at its maximum
// + 2, the planets' at `planetCap` (none when 0); shrinking raises them to `floor` values.
void GrowDiscs(const PlanetarySim& s, ViewPixels& px, SizeSet set, float factor, int planetCap, int starFloor,
               int planetFloor) {
    auto& disc = DiscSizes(px, set);
    auto& ring = RingSizes(px, set);
    // A factor of 1.25 gives about 1.057, so a disc of 40 becomes 42; a factor of 0.8 gives about
    // 0.946.
    const float q = std::sqrt(std::sqrt(factor));
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    // The star is capped at StarMax + 2, then raised to starFloor; a floor of 0 leaves it as is.
    disc[0] = std::max<std::int16_t>(std::min<std::int16_t>(roundToInt16(q * disc[0]), lim.StarMax + 2), starFloor);
    for (int i = 1; i <= s.PlanetCount; ++i) {
        std::int16_t d = roundToInt16(q * disc[i]);
        // A planetCap of 0 means no cap.
        if (planetCap > 0) d = std::min<std::int16_t>(d, planetCap);
        disc[i] = std::max<std::int16_t>(d, planetFloor);
    }
    for (int i = 0; i <= s.PlanetCount; ++i) ring[i] = static_cast<std::int16_t>(disc[i] + 1);
}

bool WithinZoomLimits(double scale, double originX, double originY) {
    // isfinite rejects an infinite or NaN scale from a degenerate zoom factor.
    return std::isfinite(scale) && scale <= kMaxZoomedScale && std::abs(originX) <= kMaxOriginOffset &&
           std::abs(originY) <= kMaxOriginOffset;
}

void WriteViewScale(ViewPixels& px, const PaneView& pane) {
    // Only the pane flagged ScaleIsViewScale writes the shared ViewScale.
    if (pane.ScaleIsViewScale) px.ViewScale = pane.Scale;
}

}  // namespace

// Scale 400 in an 800 x 600 pane with origin (400, 312) gives 0.667, 0.5 and 0.52.
std::array<float, 3> NormScale(const PaneView& pane, const ViewGeometry& g) {
    const float side = SmallerSide(g.PaneWidth, g.PaneHeight);
    return {pane.Scale / side, static_cast<float>(pane.OriginX) / g.PaneWidth,
            static_cast<float>(pane.OriginY) / g.PaneHeight};
}

float ApocentreEstimate(const PlanetStart& p, double bound) {
    const double q = p.Speed;
    // Distance / (2/q^2 - 1): q = 1.2 gives 2/1.44 - 1 = 0.389, so 2.57 times the distance; the
    // divisor reaches zero at q = sqrt(2), so speeds at or above `bound`, like speeds up to 1,
    // fall back to the distance.
    if (q > 1 && q < bound) return static_cast<float>(p.Distance / (2 / (q * q) - 1));
    return static_cast<float>(p.Distance);
}

float HelioExtent(const PlanetarySim& s) {
    // Starts at 1.05 times planet 1's distance, or 1 with no planets, and grows to 1.05 times the
    // largest estimate.
    float e = s.PlanetCount >= 1 ? static_cast<float>(1.05 * s.PlanetInitialConditions[1].Distance) : 1.0f;
    for (int i = 1; i <= s.PlanetCount; ++i) e = std::max(e, static_cast<float>(1.05 * ApocentreEstimate(s.PlanetInitialConditions[i])));
    return e;
}

float CenterExtent(const PlanetarySim& s) {
    float e = 1;
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const PlanetStart& p = s.PlanetInitialConditions[i];
        // Only speeds strictly between 1 and 1.33 use the apocentre estimate; others use 1.1 times
        // the distance, and each is divided by 1 + the planet's mass.
        const double value = p.Speed > 1 && p.Speed < 1.33 ? ApocentreEstimate(p, 1.33) : 1.1 * p.Distance;
        e = std::max(e, static_cast<float>(value / (1 + s.BodyMass[i])));
    }
    return e;
}

float GeoExtent(const PlanetarySim& s) {
    float others = 0.1f;
    for (int i = 2; i <= s.PlanetCount; ++i) others = std::max(others, ApocentreEstimate(s.PlanetInitialConditions[i]));
    const float first = s.PlanetCount >= 1 ? ApocentreEstimate(s.PlanetInitialConditions[1]) : 0.0f;
    // The farthest other planet's reach, at least 0.1, plus planet 1's covers the two on opposite
    // sides of the star.
    return others + first;
}

void ScaleSingleView(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g, std::int32_t width, std::int32_t height) {
    // Dimensions of at least 1 keep the divisions by pane width and height finite.
    g.PaneWidth = std::max(width, 1);
    g.PaneHeight = std::max(height, 1);
    switch (pane.frame) {
        case Frame::Helio: pane.Extent = HelioExtent(s); break;
        case Frame::Center: pane.Extent = CenterExtent(s); break;
        case Frame::Geo: pane.Extent = GeoExtent(s); break;
    }
    // A 600-pixel smaller side with extent 1.5 and no zoom gives 0.5 x 600 / 1.5 = 200 pixels per
    // AU.
    pane.Scale = 0.5f * SmallerSide(g.PaneWidth, g.PaneHeight) / pane.Extent * ZoomFactor(s);
    pane.OriginX = nearestInteger(0.5 * g.PaneWidth, -kWidest, kWidest);
    // Every frame but geocentric puts the origin slightly below centre, at 0.52 of the height.
    pane.OriginY = nearestInteger((pane.frame == Frame::Geo ? 0.5 : 0.52) * g.PaneHeight, -kWidest, kWidest);
    WriteViewScale(px, pane);
    // Disc sizes follow the new scale, and the star symbol below is built from them.
    FitDiscs(s, px, pane.sizes, pane.Scale);
    const auto& disc = DiscSizes(px, pane.sizes);
    const auto& ring = RingSizes(px, pane.sizes);
    // The centre frame builds the star from its ring size, the other two from the disc, each with
    // its own extras.
    switch (pane.frame) {
        case Frame::Helio: pane.Star = StarFrom(disc[0], 2, 1, -1); break;
        case Frame::Center: pane.Star = StarFrom(ring[0], 2, 1, 0); break;
        case Frame::Geo: pane.Star = StarFrom(disc[0], 2, 2, -1); break;
    }
    g.Bounds = BoundsFor(g, pane.Star);
}

void ScaleTwinView(const PlanetarySim& s, PaneView& first, PaneView& second, ViewPixels& px, ViewGeometry& g, std::int32_t width,
                   std::int32_t height) {
    g.PaneWidth = std::max(width, 1);
    g.PaneHeight = std::max(height, 1);
    const bool helCen = first.frame == Frame::Helio && second.frame == Frame::Center;
    if (helCen) {
        float eh = 1.1f;
        float ec = 1;
        for (int i = 1; i <= s.PlanetCount; ++i) {
            const float est = ApocentreEstimate(s.PlanetInitialConditions[i]);
            // Both extents come from the same estimates at 1.1 times, the centre pane's divided by
            // 1 + the planet's mass.
            eh = std::max(eh, static_cast<float>(1.1 * est));
            ec = std::max(ec, static_cast<float>(1.1 * est / (1 + s.BodyMass[i])));
        }
        first.Extent = eh;
        second.Extent = ec;
    } else {
        if (first.frame == Frame::Helio) {
            float eh = s.PlanetCount >= 1 ? static_cast<float>(1.05 * s.PlanetInitialConditions[1].Distance) : 1.0f;
            for (int i = 1; i <= s.PlanetCount; ++i) eh = std::max(eh, ApocentreEstimate(s.PlanetInitialConditions[i]));
            first.Extent = eh;
        } else {
            float ec = 1;
            for (int i = 1; i <= s.PlanetCount; ++i)
                ec = std::max(ec, static_cast<float>(1.1 * ApocentreEstimate(s.PlanetInitialConditions[i]) /
                                                     (1 + s.BodyMass[i])));
            first.Extent = ec;
        }
        // Any pairing other than heliocentric with centre gives the second pane the geocentric
        // extent.
        second.Extent = GeoExtent(s);
    }
    const float side = SmallerSide(g.PaneWidth, g.PaneHeight);
    for (PaneView* p : {&first, &second}) {
        // Both panes share the smaller side and zoom, and both origins sit at the exact pane
        // centre.
        p->Scale = 0.5f * side / p->Extent * ZoomFactor(s);
        p->OriginX = nearestInteger(g.PaneWidth / 2.0, -kWidest, kWidest);
        p->OriginY = nearestInteger(g.PaneHeight / 2.0, -kWidest, kWidest);
    }
    if (helCen) {
        // The star's disc from the heliocentric scale into the view's arrays (the centre pane),
        // the heliocentric pane's grown by the square root of the scale ratio.
        FitDiscs(s, px, SizesView, first.Scale);
        DiscsByScaleRatio(s, px, SizesView, SizesHelioPane, first.Scale / second.Scale);
    } else {
        FitDiscs(s, px, first.sizes, first.Scale);
        // Here the ratio is second over first, the inverse of the heliocentric-centre case.
        DiscsByScaleRatio(s, px, first.sizes, second.sizes, second.Scale / first.Scale);
    }
    WriteViewScale(px, first);
    // With heliocentric and centre the star disc is read from the view arrays FitDiscs just
    // filled.
    const std::int32_t d0 = helCen ? px.DiscSizeView[0] : DiscSizes(px, first.sizes)[0];
    const bool cenGeo = first.frame == Frame::Center;
    first.Star = StarFrom(d0, 2, 1, cenGeo ? 0 : -1);
    // Both panes share one star symbol.
    second.Star = first.Star;
    g.Bounds = BoundsFor(g, first.Star);
}

ZoomVerdict ZoomSingleIn(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g, const ZoomRect* rect) {
    double factor;
    double ox, oy;
    // A rectangle of nonzero width is blown up to the pane width: 200 pixels in an 800-pixel pane
    // gives factor 4, and the origin moves so the rectangle's top-left corner lands at the pane's.
    if (rect && rect->Right != rect->Left) {
        factor = static_cast<float>(static_cast<double>(g.PaneWidth) / (rect->Right - rect->Left));
        ox = (pane.OriginX - rect->Left) * factor;
        oy = (pane.OriginY - rect->Top) * factor;
    } else {
        // Without a rectangle the zoom is 1.25 about the pane centre: origin 500 in an 800-pixel
        // pane goes to 400 + 100 x 1.25 = 525.
        factor = 1.25;
        ox = 0.5 * g.PaneWidth + (pane.OriginX - 0.5 * g.PaneWidth) * 1.25;
        oy = 0.5 * g.PaneHeight + (pane.OriginY - 0.5 * g.PaneHeight) * 1.25;
    }
    const double scale = static_cast<double>(pane.Scale) * factor;
    // Returns before any field changes, so a refused zoom leaves the pane untouched.
    if (!WithinZoomLimits(scale, ox, oy)) return ZoomVerdict::TooFar;
    pane.OriginX = nearestInteger(ox, -kWidest, kWidest);
    pane.OriginY = nearestInteger(oy, -kWidest, kWidest);
    pane.Scale = static_cast<float>(scale);
    WriteViewScale(px, pane);
    GrowDiscs(s, px, pane.sizes, static_cast<float>(factor), 0, 0, 0);
    const std::int32_t ring0 = RingSizes(px, pane.sizes)[0];
    // The star comes from the grown ring size, with different extras for the geocentric frame.
    pane.Star = pane.frame == Frame::Geo ? StarFrom(ring0, 2, 1, -1) : StarFrom(ring0, 1, 1, 0);
    g.Bounds = BoundsFor(g, pane.Star);
    return ZoomVerdict::Done;
}

void ZoomSingleOut(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g) {
    // 0.8 undoes a 1.25 zoom-in; zooming out is never refused.
    pane.Scale = pane.Scale * 0.8f;
    pane.OriginX = nearestInteger(0.5 * g.PaneWidth + (pane.OriginX - 0.5 * g.PaneWidth) * 0.8, -kWidest, kWidest);
    pane.OriginY = nearestInteger(0.5 * g.PaneHeight + (pane.OriginY - 0.5 * g.PaneHeight) * 0.8, -kWidest, kWidest);
    WriteViewScale(px, pane);
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    // Shrinking stops at two below the star minimum and at the planet minimum.
    GrowDiscs(s, px, pane.sizes, 0.8f, 0, lim.StarMin - 2, lim.PlanetMin);
    const auto& disc = DiscSizes(px, pane.sizes);
    const auto& ring = RingSizes(px, pane.sizes);
    switch (pane.frame) {
        case Frame::Helio: pane.Star = StarFrom(disc[0], 2, 2, 0); break;
        case Frame::Center: pane.Star = StarFrom(ring[0], 2, 2, 0); break;
        case Frame::Geo: pane.Star = StarFrom(disc[0], 2, 1, -1); break;
    }
    g.Bounds = BoundsFor(g, pane.Star);
}

ZoomVerdict ZoomPaneIntoRect(const PlanetarySim& s, PaneView& pane, ViewPixels& px, ViewGeometry& g, const ZoomRect& rect) {
    // The absolute width accepts a rectangle dragged right to left; zero width is refused.
    const std::int32_t w = std::abs(rect.Right - rect.Left);
    if (w == 0) return ZoomVerdict::TooFar;
    const float b = static_cast<float>(g.PaneWidth) / static_cast<float>(w);
    const double ox = (pane.OriginX - rect.Left) * static_cast<double>(b);
    const double oy = (pane.OriginY - rect.Top) * static_cast<double>(b);
    const double scale = static_cast<double>(pane.Scale) * b;
    if (!WithinZoomLimits(scale, ox, oy)) return ZoomVerdict::TooFar;
    pane.OriginX = nearestInteger(ox, -kWidest, kWidest);
    pane.OriginY = nearestInteger(oy, -kWidest, kWidest);
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    // Planets are capped one above the planet maximum; the scale is written only after the discs
    // and star.
    GrowDiscs(s, px, pane.sizes, b, lim.PlanetMax + 1, 0, 0);
    pane.Star = StarFrom(RingSizes(px, pane.sizes)[0], 2, 1, -1);
    g.Bounds = BoundsFor(g, pane.Star);
    pane.Scale = static_cast<float>(scale);
    WriteViewScale(px, pane);
    return ZoomVerdict::Done;
}

ZoomVerdict ZoomTwinIn(const PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& g, bool bTakesStarDisc) {
    const auto moved = [](std::int32_t origin, std::int32_t size) {
        return 0.5 * size + (origin - 0.5 * size) * 1.25;
    };
    // Both panes are checked before either changes, so a refusal leaves both as they were.
    for (const PaneView* p : {&a, &b}) {
        if (!WithinZoomLimits(static_cast<double>(p->Scale) * 1.25, moved(p->OriginX, g.PaneWidth),
                              moved(p->OriginY, g.PaneHeight)))
            return ZoomVerdict::TooFar;
    }
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    for (PaneView* p : {&a, &b}) {
        p->OriginX = nearestInteger(moved(p->OriginX, g.PaneWidth), -kWidest, kWidest);
        p->OriginY = nearestInteger(moved(p->OriginY, g.PaneHeight), -kWidest, kWidest);
        GrowDiscs(s, px, p->sizes, 1.25f, lim.PlanetMax + 1, 0, 0);
    }
    a.Star = StarFrom(RingSizes(px, a.sizes)[0], 2, 1, -1);
    g.Bounds = BoundsFor(g, a.Star);
    b.Star = a.Star;
    // When requested, pane b takes pane a's star disc and ring.
    if (bTakesStarDisc) {
        DiscSizes(px, b.sizes)[0] = DiscSizes(px, a.sizes)[0];
        RingSizes(px, b.sizes)[0] = RingSizes(px, a.sizes)[0];
    }
    a.Scale *= 1.25f;
    b.Scale *= 1.25f;
    WriteViewScale(px, a);
    WriteViewScale(px, b);
    return ZoomVerdict::Done;
}

void ZoomTwinOut(const PlanetarySim& s, PaneView& a, PaneView& b, ViewPixels& px, ViewGeometry& g) {
    const DiscLimits lim = DiscLimitsFor(s.ScreenWidth);
    // Each pane is shrunk about its centre with the same floors as a single pane.
    for (PaneView* p : {&a, &b}) {
        p->OriginX = nearestInteger(0.5 * g.PaneWidth + (p->OriginX - 0.5 * g.PaneWidth) * 0.8, -kWidest, kWidest);
        p->OriginY = nearestInteger(0.5 * g.PaneHeight + (p->OriginY - 0.5 * g.PaneHeight) * 0.8, -kWidest, kWidest);
        GrowDiscs(s, px, p->sizes, 0.8f, 0, lim.StarMin - 2, lim.PlanetMin);
        p->Scale *= 0.8f;
    }
    a.Star = StarFrom(RingSizes(px, a.sizes)[0], 2, 1, -1);
    b.Star = a.Star;
    g.Bounds = BoundsFor(g, a.Star);
    WriteViewScale(px, a);
    WriteViewScale(px, b);
}

}  // namespace planetsystem
