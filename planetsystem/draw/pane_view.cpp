/*
 * Selects the arrays in ViewPixels by size set or by frame, maps frame positions to pixels, and
 * applies a completed merge to the pixel arrays. The const accessors forward to the non-const ones
 * by casting away const and only read through the result.
 */
#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

PerBody<std::int16_t>& DiscSizes(ViewPixels& px, SizeSet set) {
    // Any set other than the two pane sets gives the view arrays.
    switch (set) {
        case SizesHelioPane: return px.DiscSizeHelioPane;
        case SizesGeoPane: return px.DiscSizeGeoPane;
        default: return px.DiscSizeView;
    }
}

PerBody<std::int16_t>& RingSizes(ViewPixels& px, SizeSet set) {
    switch (set) {
        case SizesHelioPane: return px.RingSizeHelioPane;
        case SizesGeoPane: return px.RingSizeGeoPane;
        default: return px.RingSizeView;
    }
}

const PerBody<std::int16_t>& DiscSizes(const ViewPixels& px, SizeSet set) {
    return DiscSizes(const_cast<ViewPixels&>(px), set);
}

const PerBody<std::int16_t>& RingSizes(const ViewPixels& px, SizeSet set) {
    return RingSizes(const_cast<ViewPixels&>(px), set);
}

PerBody<ScreenPoints>& ScreenPointsOf(ViewPixels& px, Frame frame) {
    switch (frame) {
        case Frame::Helio: return px.HelioScreenPoint;
        case Frame::Center: return px.CenterScreenPoint;
        case Frame::Geo: return px.GeoScreenPoint;
    }
    return px.HelioScreenPoint;
}

// h's sizes must be copied into l before the removal, because removal moves later bodies down one
// place: with planets = 5 and h = 3, bodies 4 and 5 become 3 and 4. Sizes are taken only in the
// sets whose bits rule.sizes holds.
void CompleteMergePixels(ViewPixels& px, const MergeOutcome& outcome, const MergeRule& rule, int planets) {
    const int l = outcome.low, h = outcome.high;
    if (outcome.tookOver) {
        for (const SizeSet set : {SizesView, SizesHelioPane, SizesGeoPane}) {
            if (!(rule.sizes & set)) continue;
            DiscSizes(px, set)[l] = DiscSizes(px, set)[h];
            RingSizes(px, set)[l] = RingSizes(px, set)[h];
        }
        // Planet 1 is the origin of the geocentric picture: it stays there whatever it takes over.
        if (rule.takesGeoPoint && l != 1) px.GeoScreenPoint[l][0] = px.GeoScreenPoint[h][0];
    }
    // Removal runs on all six size arrays and all three point arrays, whether or not l took over.
    for (auto* sizes : {&px.DiscSizeView, &px.DiscSizeHelioPane, &px.DiscSizeGeoPane, &px.RingSizeView,
                        &px.RingSizeHelioPane, &px.RingSizeGeoPane})
        RemoveBodyAt(*sizes, h, planets);
    for (auto* points : {&px.HelioScreenPoint, &px.CenterScreenPoint, &px.GeoScreenPoint}) RemoveBodyAt(*points, h, planets);
}

FramePoint FramePosition(const PlanetarySim& s, Frame frame, int body) {
    switch (frame) {
        case Frame::Helio: return s.HelioPosition[body];
        case Frame::Center: return {static_cast<float>(s.BodyState[body].x), static_cast<float>(s.BodyState[body].y)};
        case Frame::Geo: return s.GeoPosition[body];
    }
    return {};
}

// Origin (300, 200), scale 100 and position (1, 0.5) give (400, 150); the sum is worked in double
// and stored as float.
FramePoint MapToPixels(const PaneView& pane, FramePoint position) {
    return {static_cast<float>(pane.OriginX + static_cast<double>(position.x) * pane.Scale),
            static_cast<float>(pane.OriginY - static_cast<double>(position.y) * pane.Scale)};
}

}  // namespace planetsystem
