#pragma once
// The colours of pellizo's two pictures, by the sky: a dark sky with white text, or a light one
// with black text. The atmosphere is always a dotted red circle; the station's orbit and the
// axes are grey.

#include "common/core/colors.h"

namespace maneuvers {

struct ManeuverPalette {
    tessmoor::Color Background, Foreground, ShipTrace, StationTrace, BrightShipFill, ShipFill, StationFill,
        ShipBorder, NewVelocity, Earth, ShipMarkFill, Orbit;
};

inline constexpr tessmoor::Color kAtmosphereColor = tessmoor::rgb(255, 0, 0);
inline constexpr tessmoor::Color kOrbitGrey = tessmoor::rgb(128, 128, 128);

ManeuverPalette SkyPalette(bool darkSky);

}  // namespace maneuvers
