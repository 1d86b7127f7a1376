/*
 * Copies the chosen sky palette into the state's colour fields, and picks the trace and planet
 * colours.
 */
#include "threebody/model/sky_colors.h"

#include <cstdlib>

namespace threebody {

void ApplySkyColors(ThreeBodyState& s) {
    const SkyPalette& sky = IsSet(s.DarkSkyFlag) ? kDarkSky : kLightSky;
    s.SkyColor = sky.SkyColor;
    s.PenColor = sky.PenColor;
    s.HeavyStarColor = sky.HeavyStarColor;
    s.MarkOutlineColor = sky.MarkOutlineColor;
    s.MarkFillColor = sky.MarkFillColor;
    s.OrbitColor = sky.OrbitColor;
    s.StarTraceColor = sky.StarTraceColor;
    s.PlanetTraceColor = sky.PlanetTraceColor;
    s.PeriodPalette = sky.PeriodPalette;
    s.BrightPointColor = tessmoor::colors::white;
    s.OutlineColor = tessmoor::colors::white;
    s.LightStarColor = tessmoor::colors::blue;
    s.HitColor = tessmoor::colors::red;
}

void SetTraceColorsForPeriod(ThreeBodyState& s) {
    // Widening to 64 bits before llabs keeps the absolute value of the most negative 32-bit count
    // from overflowing. For example, PeriodCount -5 gives the planet index 1 and the stars index
    // 5, so PeriodPalette needs at least six entries.
    const std::int64_t period = std::llabs(std::int64_t{s.PeriodCount});
    s.PlanetTraceColor = s.PeriodPalette[static_cast<std::size_t>(period % 4)];
    s.StarTraceColor = s.PeriodPalette[static_cast<std::size_t>(period % 2 + 4)];
    s.HeavyTraceColor = s.StarTraceColor;
}

void ChoosePlanetColor(ThreeBodyState& s) { s.PlanetColor = IsSet(s.BrightPointFlag) ? s.BrightPointColor : s.HitColor; }

void SetColorsForRedraw(ThreeBodyState& s) {
    ChoosePlanetColor(s);
    SetTraceColorsForPeriod(s);
}

}  // namespace threebody
