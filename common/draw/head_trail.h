#pragma once
// The trail of a body drawn without exclusive-or (the first- and second-law programs): the
// body's last ten pixel positions, newest first. Each step the newest segment is drawn in the
// head colour and the segment leaving the trail's tail is drawn over in the trace colour, so the
// eight newest segments stand in the head colour and everything older in the trace colour.

#include "common/core/canvas.h"
#include "common/core/pixels.h"

#include <array>

namespace tessmoor {

using HeadTrail = std::array<PixelPoint, 10>;

// Shifts the trail, puts `body` at its front and draws the two segments with `width`; the pen
// width is 1 afterwards.
void DrawTrailStep(Canvas& c, HeadTrail& trail, PixelPoint body, int width, Color head, Color trace);

// The end of a run: the trail's segments still in the head colour drawn over in `trace`.
void DrawTrailAsTrace(Canvas& c, const HeadTrail& trail, int width, Color trace);

}  // namespace tessmoor
