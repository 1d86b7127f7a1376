#pragma once
// The pixel geometry the figures of one program share: the views' pane scales and marker radii,
// and the magnified windows' sizes, centres, zooms, star symbols and the planet's pixel in them.
// The figures' fits, zooms and steps write it and their drawing reads it; the model never sees
// it. One record serves every window of the program, so the magnified windows read the scale of
// the view they magnify.

#include <array>
#include <cstdint>

#include "common/core/model_basics.h"
#include "common/core/pixels.h"

namespace threebody {

using tessmoor::Flag;
using tessmoor::PixelPoint;
using tessmoor::PixelSize;

struct FigurePixels {
    // The last main view scaled has a picture at least as tall as wide (x right, y up); false:
    // every figure is turned a quarter turn. The magnified windows follow it.
    Flag PortraitFlag = tessmoor::kFalse;
    PixelSize LightWinSize, HeavyWinSize;
    PixelPoint LightWinCentre, LightWinPlanet, LightWinPlanetPrev;
    PixelPoint HeavyWinCentre, HeavyWinPlanet, HeavyWinPlanetPrev;
    std::int32_t LightWinSphereRadius = 0;
    float LightWinZoom = 0, HeavyWinZoom = 0;  // pixels per unit length
    std::array<std::int32_t, 4> HeavyWinSymbol{};
    std::array<std::int32_t, 2> LightWinSymbol{};
    std::int32_t PlanetDiscRadius = 0, PlanetRingRadius = 0;
    std::int32_t LightDiscRadius = 0, LightRingRadius = 0;
    std::int32_t HeavyDiscRadius = 0, HeavyRing2Radius = 0, HeavyRing3Radius = 0, HeavyCoreRadius = 0;
    // Pixels per unit length of the single-frame views and of the two-pane views' panes.
    float SingleViewScale = 0, HeavyPaneScale = 0, LightPaneScale = 0, CentrePaneScale = 0;
};

}  // namespace threebody
