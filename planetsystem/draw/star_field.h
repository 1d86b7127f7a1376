#pragma once
// The field of random coloured stars on a cleared picture.

#include <cstdint>
#include <span>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"

namespace planetsystem {

// n + 1 pairs with n = round(100 pictureWidthTwips / screenWidthTwips); one pair on an unknown
// screen.
std::int32_t StarPairsFor(double pictureWidthTwips, double screenWidthTwips);

// Clears every picture in its back colour and scatters `pairs` pairs of stars over W x H pixels:
// a star 2 pixels wide, then one 1 pixel wide, each from five numbers: position (W u1, H u2),
// colour (round(255 u3), round(255 u4), round(255 u5)). Several pictures (the panes of a
// two-frame window) get the same star at the same rounded place. No stars when `scatter` is off.
void DrawStarField(std::span<tessmoor::Canvas* const> pictures, double width, double height, std::int32_t pairs,
                   tessmoor::UniformRandom& random, bool scatter = true);

}  // namespace planetsystem
