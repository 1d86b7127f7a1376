#pragma once
// The two sky palettes applied to the record.

#include "threebody/model/three_body_state.h"

namespace threebody {

// Sets every colour field from DarkSkyFlag: the dark or the light palette, the first-period
// trace colours whatever PeriodCount is, and the sky-independent colours. PlanetColor and
// HeavyTraceColor stay as they are. The view pictures' colours are the windows' part.
void ApplySkyColors(ThreeBodyState& s);

}  // namespace threebody
