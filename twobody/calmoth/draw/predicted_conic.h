#pragma once
// The conic the run should follow, drawn from its start values at each reset, and the body's
// velocity arrow.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "twobody/calmoth/draw/area_law_layout.h"
#include "twobody/calmoth/model/area_law_run.h"

namespace calmoth {

// With p = q the conic's parameter and e = q - 1 (negative when the start is the aphelion):
//   ellipse   r = p/(1 + e cos theta), theta from the start apsis in the direction of motion,
//             1001 chords of 2 pi/1000 closing the curve;
//   parabola  y = 1 - x^2/q^2 column by column over the picture's width;
//   hyperbola y = C - A sqrt(1 + x^2/B^2) column by column, with its asymptotes and their
//             parallels through the sun.
// Width 1, in `color`.
void DrawPredictedConic(tessmoor::Canvas& c, const AreaLawState& run, const AreaLawLayout& l, tessmoor::Color color);

// The arrow of the body's velocity at `at`, k pixels per unit of speed: the shaft to the tip
// and two barbs of the run's arrowhead size.
void DrawVelocityArrowAt(tessmoor::Canvas& c, const AreaLawState& run, const AreaLawLayout& l,
                         tessmoor::PixelPoint at, tessmoor::Color color);

}  // namespace calmoth
