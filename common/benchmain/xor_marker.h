#pragma once
// A moving body's marker as the orbit windows draw it with the exclusive-or pen, written out for
// the benchmarks that do a window's work inline: a disc of `radius` filled with `fill` and edged
// white, and a white ring of `ringRadius` about it. Drawn twice at one place it is gone.

#include "common/core/canvas.h"
#include "common/draw/figure_elements.h"

namespace tessmoor {

inline void DrawXorMarker(Canvas& c, int x, int y, int radius, int ringRadius, Color fill) {
    c.setDrawMode(DrawMode::exclusiveOr);
    DrawDisc(c, {x, y}, radius, fill, colors::white);
    DrawRing(c, {x, y}, ringRadius, colors::white);
    c.setDrawMode(DrawMode::copy);
}

}  // namespace tessmoor
