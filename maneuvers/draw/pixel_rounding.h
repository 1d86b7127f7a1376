#pragma once
// Screen positions rounded to whole pixels the way the pictures place their markers: halves to
// the even neighbour, within the 16-bit range of a picture's coordinates.

#include "common/core/canvas.h"
#include "common/core/numbers.h"

namespace maneuvers {

inline tessmoor::CanvasPoint Rounded(tessmoor::CanvasPoint p) {
    return {static_cast<double>(tessmoor::roundToInt16(p.x)), static_cast<double>(tessmoor::roundToInt16(p.y))};
}

}  // namespace maneuvers
