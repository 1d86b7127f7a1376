#pragma once
// The sun of the two-body figures with two grey axes through it: a disc of `sunRadius` pixels at
// (cx, cy) in `sunFill` outlined in `sunEdge`, then a vertical line over the picture's whole
// height and a horizontal one over its whole width, both RGB(128, 128, 128). Drawn with the copy
// pen and a solid fill, in pixel coordinates; the fill colour is left at `fillAfter` when given.

#include "common/core/canvas.h"

#include <optional>

namespace tessmoor {

inline constexpr Color kAxisGrey = rgb(128, 128, 128);

inline void DrawSunAndAxes(Canvas& canvas, int cx, int cy, int sunRadius, Color sunFill, Color sunEdge,
                           std::optional<Color> fillAfter = std::nullopt) {
    canvas.setDrawMode(DrawMode::copy);
    canvas.setFillStyle(FillStyle::solid);
    canvas.setFillColor(sunFill);
    canvas.circle(cx, cy, sunRadius, sunEdge);
    if (fillAfter) canvas.setFillColor(*fillAfter);
    canvas.line(cx, 0, cx, canvas.pixelHeight(), kAxisGrey);
    canvas.line(0, cy, canvas.pixelWidth(), cy, kAxisGrey);
}

}  // namespace tessmoor
