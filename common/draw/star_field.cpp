/*
 * Sizes and draws the random star background: the two count functions scale a pair count to the
 * picture's share of the screen width, and DrawStarField clears each canvas, then takes every
 * star's position and colour from the one random source and plots it in each picture.
 */
#include "common/draw/star_field.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace tessmoor {

std::int32_t StarPairsFor(double widthTwips, double screenWidthTwips) {
    if (!(screenWidthTwips > 0)) return 0;
    // A picture 4800 twips wide on a 19200-twip screen gives round(25) = 25; std::max keeps a
    // negative width's result at 0.
    return std::max<std::int32_t>(roundToInt16(100 * widthTwips / screenWidthTwips, 0), 0);
}

std::int32_t StarPairsForWindow(double windowWidthTwips, double windowHeightTwips, double screenWidthTwips) {
    if (!(screenWidthTwips > 0)) return 0;
    return std::max<std::int32_t>(roundToInt16(50 * (windowWidthTwips + windowHeightTwips) / screenWidthTwips, 0), 0);
}

void DrawStarField(std::span<Canvas* const> pictures, double width, double height, std::int32_t pairs,
                   UniformRandom& random) {
    for (Canvas* c : pictures) c->clear();
    // Several panes get a rounded position, so each puts the star on the same whole pixel.
    const bool samePlaceInEach = pictures.size() > 1;
    const auto channel = [&random] { return static_cast<int>(*roundHalfEven(255 * random.next())); };
    // Runs pairs + 1 times, since i goes from 0 to pairs inclusive.
    for (std::int32_t i = 0; i <= pairs; ++i) {
        for (const int dotSize : {2, 1}) {
            double x = width * random.next();
            double y = height * random.next();
            const int r = channel(), g = channel(), b = channel();
            if (samePlaceInEach) {
                x = static_cast<double>(*roundHalfEven(x));
                y = static_cast<double>(*roundHalfEven(y));
            }
            for (Canvas* c : pictures) {
                c->setPenWidth(dotSize);
                c->point(x, y, rgb(r, g, b));
            }
        }
    }
}

}  // namespace tessmoor
