#pragma once
// The colours of the orbit-set windows under the dark and the light sky.

#include <array>

#include "common/core/colors.h"
#include "thirdlaw/model/orbit_set.h"

namespace thirdlaw {

struct OrbitSetPalette {
    tessmoor::Color Background, Text, BrightPoint, PlanetMarker, ReferenceMarker, Outline, TimeMark, Sun,
        SunOutline, ReferenceTrace, Orbit;
    std::array<tessmoor::Color, 5> Traces;  // orbit i draws its trace in Traces[i mod 5]
};

inline constexpr tessmoor::Color kAxisColor = tessmoor::rgb(128, 128, 128);

OrbitSetPalette PaletteOf(OrbitSetKind kind, bool darkSky);

}  // namespace thirdlaw
