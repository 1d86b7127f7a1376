/*
 * Holds the figure's colours: the fields change with the dark-sky option, while the static members
 * stay the same on either sky.
 */
#pragma once
// The colours of vaunder's figure, by the dark-sky option.

#include "common/core/colors.h"

namespace vaunder {

using tessmoor::Color;

struct PrecessionPalette {
    Color background, text, trace, outline, markFill, orbit, conic;
    static constexpr Color planetFill = tessmoor::rgb(255, 128, 0);
    static constexpr Color markerOutline = tessmoor::rgb(255, 255, 255);
    static constexpr Color brightMarker = tessmoor::rgb(255, 255, 255);
    static constexpr Color plainMarker = tessmoor::rgb(255, 0, 0);
    static constexpr Color resumeFill = tessmoor::rgb(0, 0, 0);
    static constexpr Color axes = tessmoor::rgb(128, 128, 128);
    static constexpr Color apsides = tessmoor::rgb(255, 0, 0);

    static PrecessionPalette forSky(bool dark) {
        using tessmoor::rgb;
        // Values follow the field order background, text, trace, outline, markFill, orbit, conic,
        // so the dark sky is black with a yellow trace and the light sky white with a black one.
        if (dark)
            return {rgb(0, 0, 0), rgb(255, 255, 255), rgb(255, 255, 0), rgb(255, 255, 255), rgb(0, 0, 255),
                    rgb(0, 128, 128), rgb(128, 128, 128)};
        return {rgb(255, 255, 255), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0), rgb(0, 0, 255),
                rgb(255, 0, 255)};
    }
};

}  // namespace vaunder
