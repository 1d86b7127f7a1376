/*
 * Moves a ten-point trail one step and draws only the two segments that change, or at a run's end
 * redraws all nine segments in the trace colour; both widen the pen for their lines and set it
 * back to 1.
 */
#include "common/draw/head_trail.h"

#include <algorithm>

namespace tessmoor {

void DrawTrailStep(Canvas& c, HeadTrail& trail, PixelPoint body, int width, Color head, Color trace) {
    std::copy_backward(trail.begin(), trail.end() - 1, trail.end());
    trail[0] = body;
    c.setPenWidth(width);
    c.line(trail[1].X, trail[1].Y, trail[0].X, trail[0].Y, head);
    // After the shift this is the segment from the ninth to the tenth position, the one that has
    // just dropped out of the eight head-coloured segments (3 → 4 at step 12).
    c.line(trail[9].X, trail[9].Y, trail[8].X, trail[8].Y, trace);
    c.setPenWidth(1);
}

void DrawTrailAsTrace(Canvas& c, const HeadTrail& trail, int width, Color trace) {
    c.setPenWidth(width);
    // Oldest segment first, trail[9] → trail[8] down to trail[1] → trail[0]; the unsigned index
    // stops after n = 1, so it never wraps below 0.
    for (std::size_t n = trail.size() - 1; n >= 1; --n)
        c.line(trail[n].X, trail[n].Y, trail[n - 1].X, trail[n - 1].Y, trace);
    c.setPenWidth(1);
}

}  // namespace tessmoor
