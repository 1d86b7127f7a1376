/*
 * Computes each pane's scale and origin for a main view window, then the marker radii and ray
 * lengths that follow from the first pane's scale. FitDefaultScale and FitScaleToExtents both
 * begin with StartFit, which records the picture size and PortraitFlag. They then fill each pane's
 * scale field and PaneOrigin from a per-pane PaneFit, and end with SetMarkerSizesFromFit on pane
 * 0's scale. ZoomScales multiplies the existing scales and resizes the markers by its own rule.
 * Scales live in FigurePixels behind a member pointer chosen by PaneScaleMember, so panes naming
 * the same field share one value.
 */
#include "threebody/draw/view_scaling.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace threebody {

namespace {


// True when any of the row's first PaneCount panes shows the centre-of-mass frame; ZoomScales
// recomputes the rays only then.
bool HasCentrePane(const ViewRow& row) {
    for (int i = 0; i < row.PaneCount; ++i) {
        if (row.Panes[static_cast<std::size_t>(i)].Frame == PaneFrame::Centre) return true;
    }
    return false;
}

// The radii that follow Rh: the light disc from MassScale k, the planet disc from the light one.
void SetLightAndPlanetRadii(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, float s1) {
    const double k = s.MassScale;
    // Example: Rh 10 and k 0.5 give round(5) = 5, which is raised to the floor of 6.
    px.LightDiscRadius = std::max(PixelValue(px.HeavyDiscRadius * k), 6);
    px.LightRingRadius = px.LightDiscRadius + 1;
    px.PlanetDiscRadius = std::max(PixelValue(0.7 * px.LightDiscRadius), 4);
    px.PlanetRingRadius = px.PlanetDiscRadius + 1;
    // Unlike the disc radii, the start circle has no floor, so a small s1, k or HeavyShare can
    // give 0.
    g.StartCircleRadius = PixelValue(k * s1 * s.HeavyShare);
}

// One pane's result: pixels per unit length and the pixel position of the frame's origin. A
// default PaneFit has scale 0.
struct PaneFit {
    float Scale = 0;
    PixelPoint Origin;
};

// s = firstFactor along / firstDenominator; when the figure, 2 s secondDenominator across, is
// wider than the picture across, s = secondFactor across / secondDenominator instead.
float FitAlong(double along, double across, double firstFactor, double firstDenominator,
               double secondFactor, double secondDenominator) {
    // A zero, negative or NaN denominator gives scale 0 instead of dividing.
    if (!(firstDenominator > 0)) return 0;
    float scale = static_cast<float>(firstFactor * along / firstDenominator);
    // Example: along 800, across 600, both denominators 2, factors 0.43 and 0.45. First 0.43·800/2
    // = 172; 172·2·2 = 688 > 600, so the scale becomes 0.45·600/2 = 135.
    if (scale * 2 * secondDenominator > across) scale = static_cast<float>(secondFactor * across / secondDenominator);
    return scale;
}

// Fits a pane from the state alone, one case per DefaultFit. The longer picture side is the one
// fitted first.
PaneFit DefaultPaneFit(const ThreeBodyState& s, DefaultFit fit, double W, double H) {
    const bool portrait = H >= W;
    const double a = s.BinarySemiMajor, b = s.BinarySemiMinor, dL = s.LightFrameStart.Distance;
    const double muH = s.HeavyShare, muL = s.LightShare;
    // An exact comparison; only a == 1 lets the centre fits drop some of their origin offsets.
    const bool circular = a == 1;
    const double along = portrait ? H : W, across = portrait ? W : H;
    PaneFit f;
    double scale = 0;
    switch (fit) {
    case DefaultFit::HeavyFrame:
    case DefaultFit::LightFrame: {
        // The heavy and light frame fits share one scale; portrait swaps which factor, 0.43 or
        // 0.45, goes with the a + dL extent.
        f.Scale = portrait ? FitAlong(H, W, 0.43, a + dL, 0.45, b + dL) : FitAlong(W, H, 0.45, a + dL, 0.43, b + dL);
        scale = f.Scale;
        if (fit == DefaultFit::HeavyFrame) {
            // Heavy frame: the origin moves by (a - 1) scale up in portrait or left in landscape,
            // and 14 pixels down in both.
            f.Origin = portrait ? PixelPoint{PixelValue(0.5 * W), PixelValue(0.5 * H - (a - 1) * scale + 14)}
                                : PixelPoint{PixelValue(0.5 * W - (a - 1) * scale), PixelValue(0.5 * H + 14)};
        } else {
            // Light frame: the shift is |a - 1| scale the other way, down or right, with the same
            // 14 pixel drop.
            f.Origin = portrait ? PixelPoint{PixelValue(0.5 * W), PixelValue(0.5 * H + std::abs(a - 1) * scale + 14)}
                                : PixelPoint{PixelValue(0.5 * W + std::abs(a - 1) * scale), PixelValue(0.5 * H + 14)};
        }
        break;
    }
    case DefaultFit::CentreOfCen:
        f.Scale = portrait ? FitAlong(H, W, 0.43, 0.5 + dL, 0.45, b * muH + dL)
                           : FitAlong(W, H, 0.45, a * muH + dL, 0.43, b * muH + dL);
        scale = f.Scale;
        // In portrait the shift is a quarter of (muH - muL) scale upward and there is no 14 pixel
        // drop. In landscape it is half of it to the right, with the drop.
        f.Origin = portrait ? PixelPoint{PixelValue(0.5 * W), circular ? PixelValue(0.5 * H) : PixelValue(0.5 * H - 0.25 * (muH - muL) * scale)}
                            : PixelPoint{PixelValue(0.5 * W + 0.5 * (muH - muL) * scale), PixelValue(0.5 * H + 14)};
        break;
    case DefaultFit::CentreOfHelCen:
        // HelCen's centre pane uses 0.45 on both sides in either orientation. Its origin moves
        // only by the 14 pixel drop, which is skipped when portrait and circular.
        f.Scale = FitAlong(along, across, 0.45, 0.5 + dL, 0.45, b * muH + dL);
        f.Origin = {PixelValue(0.5 * W), portrait && circular ? PixelValue(0.5 * H) : PixelValue(0.5 * H + 14)};
        break;
    case DefaultFit::CentreOfGeoCen:
        // GeoCen uses 0.5 on both sides. When not circular, its origin shifts by the full (muH -
        // muL) scale, up in portrait or left in landscape; landscape always keeps the 14 pixel
        // drop.
        f.Scale = FitAlong(along, across, 0.5, 0.5 + dL, 0.5, b * muH + dL);
        scale = f.Scale;
        if (portrait) {
            f.Origin = {PixelValue(0.5 * W), circular ? PixelValue(0.5 * H) : PixelValue(0.5 * H - (muH - muL) * scale)};
        } else {
            f.Origin = {circular ? PixelValue(0.5 * W) : PixelValue(0.5 * W - (muH - muL) * scale), PixelValue(0.5 * H + 14)};
        }
        break;
    }
    return f;
}

// Zero, negative, infinite or NaN extents count as having no size.
bool HasSize(float extent) { return std::isfinite(extent) && extent > 0; }
float MiddleOf(float max, float min) {
    const float m = (max + min) / 2;
    // A non-finite middle, as from infinite or NaN extents, centres on 0 instead.
    return std::isfinite(m) ? m : 0.0f;
}

// 90 % of the tighter direction. `along` is the extent that runs along the picture's height,
// `across` the one along its width.
float ExtentsScale(float along, float across, double W, double H, float current) {
    const bool alongHasSize = HasSize(along), acrossHasSize = HasSize(across);
    if (alongHasSize && acrossHasSize) {
        // With both directions sized, a picture with no area gives scale 0.
        if (W <= 0 || H <= 0) return 0;
        const float pictureRatio = static_cast<float>(W) / static_cast<float>(H);
        // Compares the picture's W/H ratio with across/along to find the tighter side. Example: W
        // 800, H 600, along 10, across 20: 1.33 < 2, so the scale is 0.9·800/20 = 36.
        return pictureRatio >= across / along ? static_cast<float>(0.9 * H / along)
                                               : static_cast<float>(0.9 * W / across);
    }
    if (alongHasSize) return static_cast<float>(0.9 * H / along);
    if (acrossHasSize) return static_cast<float>(0.9 * W / across);
    // No size in either direction keeps the pane's current scale.
    return current;
}

PaneFit ExtentsPaneFit(const FrameExtents& e, double W, double H, float current) {
    const float dx = e.MaxX - e.MinX, dy = e.MaxY - e.MinY;
    const float mx = MiddleOf(e.MaxX, e.MinX), my = MiddleOf(e.MaxY, e.MinY);
    PaneFit f;
    // Each origin is placed so the extents' middle (mx, my) falls on the picture centre. In
    // landscape the offsets swap x and y, as the extents passed to ExtentsScale do.
    if (H >= W) {
        f.Scale = ExtentsScale(dy, dx, W, H, current);
        f.Origin = {PixelValue(0.5 * W - mx * static_cast<double>(f.Scale)), PixelValue(0.5 * H + my * static_cast<double>(f.Scale))};
    } else {
        f.Scale = ExtentsScale(dx, dy, W, H, current);
        f.Origin = {PixelValue(0.5 * W + my * static_cast<double>(f.Scale)), PixelValue(0.5 * H + mx * static_cast<double>(f.Scale))};
    }
    return f;
}

void StartFit(FigurePixels& px, ViewGeometry& g, PixelSize picture) {
    // Negative sizes are clamped to 0 before PortraitFlag is taken from them, so a 0 x 0 picture
    // counts as portrait.
    g.Picture = {std::max(picture.Width, 0), std::max(picture.Height, 0)};
    px.PortraitFlag = AsFlag(g.Picture.Height >= g.Picture.Width);
}

}  // namespace

RayLengths RaysForHeavyDisc(std::int32_t heavyDiscRadius) {
    const std::int32_t outer = PixelValue(1.4 * heavyDiscRadius);
    // Example: Rh 10 gives rays 20, 14 and 7.
    return {2 * heavyDiscRadius, outer, PixelValue(0.5 * outer)};
}

float FigurePixels::*PaneScaleMember(PaneScaleField field) {
    switch (field) {
    case PaneScaleField::Heavy: return &FigurePixels::HeavyPaneScale;
    case PaneScaleField::Light: return &FigurePixels::LightPaneScale;
    case PaneScaleField::Centre: return &FigurePixels::CentrePaneScale;
    // Single and any value outside the enum fall through to SingleViewScale.
    case PaneScaleField::Single: break;
    }
    return &FigurePixels::SingleViewScale;
}

PaneMapping MappingOf(const FigurePixels& px, const ViewGeometry& g, const ViewRow& row, int pane) {
    // pane must be 0 or 1, the size of both PaneOrigin and Panes.
    const auto i = static_cast<std::size_t>(pane);
    return {g.PaneOrigin[i], PaneScale(px, row.Panes[i].Scale), IsSet(px.PortraitFlag)};
}

float FirstPaneScale(const FigurePixels& px, const ViewRow& row) { return PaneScale(px, row.Panes[0].Scale); }

void SetMarkerSizesFromFit(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, float s1, HeavyDiscRule rule) {
    if (rule == HeavyDiscRule::CentreDefault) {
        // Example: s1 300 gives Rh 15 under CentreDefault, which has no cap, but 21 capped to 12
        // under Fit.
        px.HeavyDiscRadius = std::max(PixelValue(0.05 * s1), 8);
    } else {
        px.HeavyDiscRadius = std::max(std::min(PixelValue(0.07 * s1), 12), 8);
    }
    px.HeavyRing2Radius = px.HeavyDiscRadius + 1;
    px.HeavyRing3Radius = PixelValue(0.75 * px.HeavyDiscRadius);
    px.HeavyCoreRadius = PixelValue(0.5 * px.HeavyDiscRadius);
    // The light, planet and start-circle radii need the new Rh, and the rays are taken from it
    // after them.
    SetLightAndPlanetRadii(s, px, g, s1);
    g.Rays = RaysForHeavyDisc(px.HeavyDiscRadius);
}

void FitDefaultScale(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row,
                     PixelSize picture) {
    StartFit(px, g, picture);
    // Every pane's scale is written before the marker sizes, which read pane 0's.
    for (int i = 0; i < row.PaneCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const PaneFit f = DefaultPaneFit(s, row.Panes[k].Fit, g.Picture.Width, g.Picture.Height);
        PaneScale(px, row.Panes[k].Scale) = f.Scale;
        g.PaneOrigin[k] = f.Origin;
    }
    // Only the centre-of-mass window uses the uncapped CentreDefault rule.
    SetMarkerSizesFromFit(s, px, g, FirstPaneScale(px, row),
                          row.Index == view::Cen ? HeavyDiscRule::CentreDefault : HeavyDiscRule::Fit);
}

void FitScaleToExtents(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row,
                       PixelSize picture) {
    StartFit(px, g, picture);
    for (int i = 0; i < row.PaneCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A reference, so the current scale goes in and extents with no size leave it unchanged.
        float& scale = PaneScale(px, row.Panes[k].Scale);
        const FrameExtents& e = s.Extents[static_cast<std::size_t>(ExtentsSlot(row.Panes[k].Frame))];
        const PaneFit f = ExtentsPaneFit(e, g.Picture.Width, g.Picture.Height, scale);
        scale = f.Scale;
        g.PaneOrigin[k] = f.Origin;
    }
    SetMarkerSizesFromFit(s, px, g, FirstPaneScale(px, row), HeavyDiscRule::Fit);
}

bool ChoosesExtentsFit(const ThreeBodyState& s) {
    if (s.PreRunFlag != 0) return true;
    // Extents are used unless fewer than half a period's marks are recorded and no full period has
    // run. Example: MarksPerPeriod 100 and PeriodCount 0 give the default fit at MarkCount 49, but
    // extents at 50.
    return !(s.MarkCount < s.MarksPerPeriod / 2.0 && s.PeriodCount == 0);
}

void ZoomScales(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row,
                ZoomDirection direction) {
    // 0.8 is the inverse of 1.25, so zooming in then out returns the scale up to float rounding.
    const float factor = direction == ZoomDirection::In ? 1.25f : 0.8f;
    for (int i = 0; i < row.PaneCount; ++i) {
        float& scale = PaneScale(px, row.Panes[static_cast<std::size_t>(i)].Scale);
        const float zoomed = scale * factor;
        // A product that overflows to infinity or underflows to 0 leaves the scale as it was.
        if (std::isfinite(zoomed) && zoomed > 0) scale = zoomed;
    }
    const float s1 = FirstPaneScale(px, row);
    const std::int32_t rh = PixelValue(0.07 * s1);
    // Only zooming out in the centre-of-mass window lifts the 12 pixel cap; the floor of 8 holds
    // in every case.
    const bool noUpperLimit = row.Index == view::Cen && direction == ZoomDirection::Out;
    px.HeavyDiscRadius = std::max(noUpperLimit ? rh : std::min(rh, 12), 8);
    // Unlike a fit, this puts the second ring one pixel inside the disc, and R3 and Rc keep their
    // old values.
    px.HeavyRing2Radius = px.HeavyDiscRadius - 1;
    SetLightAndPlanetRadii(s, px, g, s1);
    if (HasCentrePane(row)) g.Rays = RaysForHeavyDisc(px.HeavyDiscRadius);
}

}  // namespace threebody
