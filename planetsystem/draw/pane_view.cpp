#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

PerBody<std::int16_t>& DiscSizes(PlanetarySim& s, SizeSet set) {
    switch (set) {
        case SizesHelioPane: return s.DiscSizeHelioPane;
        case SizesGeoPane: return s.DiscSizeGeoPane;
        default: return s.DiscSizeView;
    }
}

PerBody<std::int16_t>& RingSizes(PlanetarySim& s, SizeSet set) {
    switch (set) {
        case SizesHelioPane: return s.RingSizeHelioPane;
        case SizesGeoPane: return s.RingSizeGeoPane;
        default: return s.RingSizeView;
    }
}

const PerBody<std::int16_t>& DiscSizes(const PlanetarySim& s, SizeSet set) {
    return DiscSizes(const_cast<PlanetarySim&>(s), set);
}

const PerBody<std::int16_t>& RingSizes(const PlanetarySim& s, SizeSet set) {
    return RingSizes(const_cast<PlanetarySim&>(s), set);
}

PerBody<ScreenPoints>& ScreenPointsOf(PlanetarySim& s, Frame frame) {
    switch (frame) {
        case Frame::Helio: return s.HelioScreenPoint;
        case Frame::Center: return s.CenterScreenPoint;
        case Frame::Geo: return s.GeoScreenPoint;
    }
    return s.HelioScreenPoint;
}

FramePoint FramePosition(const PlanetarySim& s, Frame frame, int body) {
    switch (frame) {
        case Frame::Helio: return s.HelioPosition[body];
        case Frame::Center: return {static_cast<float>(s.BodyState[body].x), static_cast<float>(s.BodyState[body].y)};
        case Frame::Geo: return s.GeoPosition[body];
    }
    return {};
}

FramePoint MapToPixels(const PaneView& pane, FramePoint position) {
    return {static_cast<float>(pane.OriginX + static_cast<double>(position.x) * pane.Scale),
            static_cast<float>(pane.OriginY - static_cast<double>(position.y) * pane.Scale)};
}

}  // namespace planetsystem
