#pragma once
// The field of random coloured stars behind a cleared picture.

#include <cstdint>
#include <span>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"

namespace tessmoor {

// Stars for a picture `widthTwips` wide on a screen `screenWidthTwips` wide: n + 1 pairs with
// n = round(100 widthTwips/screenWidthTwips), held to 0..32767; none but one pair when the
// screen's width is not known (0).
std::int32_t StarPairsFor(double widthTwips, double screenWidthTwips);

// Stars for a window of outer size w x h twips on a screen `screenWidthTwips` wide: n + 1 pairs
// with n = round(50 (w + h)/screen width), held to 0..32767; n = 0 when the width is not known.
std::int32_t StarPairsForWindow(double windowWidthTwips, double windowHeightTwips, double screenWidthTwips);

// Clears every picture in its back colour and scatters `pairs` pairs of stars over W x H
// pixels: a star of dot size 2, then one of dot size 1, each from five uniform numbers drawn in
// order: position (W u1, H u2) and colour (round(255 u3), round(255 u4), round(255 u5)). One
// picture plots the unrounded position; several pictures (the panes of a two-pane window) get
// the same star at the same rounded place. The dot size is left at 1.
void DrawStarField(std::span<Canvas* const> pictures, double width, double height, std::int32_t pairs,
                   UniformRandom& random);

}  // namespace tessmoor
