/*
 * Clears a set of pictures and scatters randomly placed, randomly coloured star dots over them;
 * StarPairsFor derives the pair count from the picture's share of the screen width.
 */
#include "planetsystem/draw/star_field.h"

#include <algorithm>

#include "common/core/numbers.h"

namespace planetsystem {

std::int32_t StarPairsFor(double pictureWidthTwips, double screenWidthTwips) {
    // A zero, negative or NaN screen width gives 0, because the negated comparison is also true
    // for NaN.
    if (!(screenWidthTwips > 0)) return 0;
    // Example: a 6855-twip picture on a 15000-twip screen gives 45.7, which rounds to 46.
    return std::max<std::int32_t>(tessmoor::roundToInt16(100 * pictureWidthTwips / screenWidthTwips), 0);
}

void DrawStarField(std::span<tessmoor::Canvas* const> pictures, double width, double height, std::int32_t pairs,
                   tessmoor::UniformRandom& random, bool scatter) {
    for (tessmoor::Canvas* c : pictures) c->clear();
    if (!scatter) return;
    const bool samePlaceInEach = pictures.size() > 1;
    const auto channel = [&random] { return static_cast<int>(*tessmoor::roundHalfEven(255 * random.next())); };
    // The bound is inclusive, so there are pairs + 1 pairs and a count of 0 still draws one pair.
    for (std::int32_t i = 0; i <= pairs; ++i) {
        for (const int dotSize : {2, 1}) {
            double x = width * random.next();
            double y = height * random.next();
            const int r = channel(), g = channel(), b = channel();
            // With several panes the place is rounded to a whole pixel, so each pane draws the
            // star on the same pixel.
            if (samePlaceInEach) {
                x = static_cast<double>(*tessmoor::roundHalfEven(x));
                y = static_cast<double>(*tessmoor::roundHalfEven(y));
            }
            for (tessmoor::Canvas* c : pictures) {
                c->setPenWidth(dotSize);
                c->point(x, y, tessmoor::rgb(r, g, b));
            }
        }
    }
    for (tessmoor::Canvas* c : pictures) c->setPenWidth(1);
}

}  // namespace planetsystem
