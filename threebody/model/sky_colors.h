#pragma once
// The colours of the record: the two sky palettes, the trace colours of a revolution and the
// planet's colour.

#include "threebody/model/three_body_state.h"

namespace threebody {

// Sets every colour field from DarkSkyFlag: the dark or the light palette, the first-period
// trace colours whatever PeriodCount is, and the sky-independent colours. PlanetColor and
// HeavyTraceColor stay as they are. The view pictures' colours are the windows' part.
void ApplySkyColors(ThreeBodyState& s);

// The trace colours of the current revolution: the planet's PeriodPalette[|PeriodCount| mod 4],
// the stars' (StarTraceColor and HeavyTraceColor) PeriodPalette[|PeriodCount| mod 2 + 4].
void SetTraceColorsForPeriod(ThreeBodyState& s);

// PlanetColor: BrightPointColor while the bright point is on, else HitColor.
void ChoosePlanetColor(ThreeBodyState& s);

// The colours a full redraw of a view draws with: the planet's (ChoosePlanetColor) and the
// current revolution's traces (SetTraceColorsForPeriod). The sky and bright-point options and a
// reset change what they follow, so a window sets them before it redraws.
void SetColorsForRedraw(ThreeBodyState& s);

}  // namespace threebody
