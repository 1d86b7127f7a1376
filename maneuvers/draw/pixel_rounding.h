#pragma once
// Screen positions rounded to whole pixels the way the pictures place their markers: halves to
// the even neighbour, within the 16-bit range of a picture's coordinates.

#include "common/core/canvas.h"
#include "common/core/numbers.h"

namespace maneuvers {

inline double Nearest(double v) { return tessmoor::roundToInt16(v); }
inline tessmoor::CanvasPoint Rounded(tessmoor::CanvasPoint p) { return {Nearest(p.x), Nearest(p.y)}; }

}  // namespace maneuvers
