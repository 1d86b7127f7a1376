/*
 * Turns world coordinates into canvas positions for a pane: ToPoint applies the portrait or
 * landscape formula unrounded, and ToPixel rounds each coordinate through PixelValue.
 */
#include "common/draw/pane_mapping.h"

#include "common/core/numbers.h"

namespace tessmoor {

CanvasPoint PaneMapping::ToPoint(double x, double y) const {
    const double cx = Origin.X, cy = Origin.Y;
    if (Portrait) return {cx + x * Scale, cy - y * Scale};
    return {cx - y * Scale, cy - x * Scale};
}

PixelPoint PaneMapping::ToPixel(double x, double y) const {
    const CanvasPoint p = ToPoint(x, y);
    return {PixelValue(p.x), PixelValue(p.y)};
}

std::int32_t PixelValue(double v) { return roundToInt16(v, 0); }

}  // namespace tessmoor
