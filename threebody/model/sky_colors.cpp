#include "threebody/model/sky_colors.h"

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

}  // namespace threebody
