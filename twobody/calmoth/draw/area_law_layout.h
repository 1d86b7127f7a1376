#pragma once
// Where an area-law run sits in its picture, in pixels: the sun, the scale of lengths and of
// speeds, the sizes of the discs and arrowheads. The picture lays itself out at every start
// from the run's reset and its own size.

#include "twobody/calmoth/model/area_law_run.h"

#include <cstdint>

namespace calmoth {

struct AreaLawLayout {
    double Scale = 1;       // s, pixels per unit length
    double ArrowScale = 1;  // k, pixels per unit of speed
    std::int32_t FocusX = 0, FocusY = 0;
    std::int32_t SunRadius = 8, BodyRadius = 4;
    std::int32_t ArrowHeadLength = 0, ArrowHalfWidth = 0;
};

// The layout of the reset `run` in a picture of `width` x `height` pixels (1 x 1 at the least).
// An upright ellipse fills 0.45 of the height with its long axis (at most ten start distances
// of it), a lying one 0.45 of the width (at most twenty); an open orbit shows ten start
// distances in 0.45 of the height, its start at the top.
AreaLawLayout LayOutAreaLaw(const AreaLawState& run, double width, double height);

}  // namespace calmoth
