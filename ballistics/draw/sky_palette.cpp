/*
 * Builds one of two fixed palettes for SkyPalette::forSky, one for each sky. Every field is a
 * literal rgb triple, so each call returns the same values for the same flag, with no state shared
 * between calls.
 */
#include "ballistics/draw/sky_palette.h"

namespace ballistics {

using tessmoor::rgb;

// A true flag gives the black-sky palette and false gives the white-sky one. Either way Trace has
// five entries, which is the count traceOf wraps launch numbers around.
SkyPalette SkyPalette::forSky(bool dark) {
    if (dark) {
        return {.Sky = rgb(0, 0, 0),
                .Fore = rgb(255, 255, 255),
                .BrightHead = rgb(255, 255, 255),
                .Trace = {rgb(255, 0, 255), rgb(255, 255, 0), rgb(0, 255, 255), rgb(0, 255, 0), rgb(128, 128, 0)},
                .PlanetFill = rgb(0, 0, 128),
                .PlanetEdge = rgb(255, 255, 255),
                .Theory = rgb(0, 128, 128),
                .Oscul = rgb(128, 128, 128),
                .Dial = rgb(255, 255, 255),
                .HeadFill = rgb(255, 0, 0),
                .HeadEdge = rgb(255, 255, 255),
                .MarkFill = rgb(128, 0, 0),
                .Arrow = rgb(255, 255, 255)};
    }
    return {.Sky = rgb(255, 255, 255),
            .Fore = rgb(0, 0, 0),
            .BrightHead = rgb(0, 255, 255),
            .Trace = {rgb(128, 0, 128), rgb(0, 0, 128), rgb(0, 128, 128), rgb(128, 128, 0), rgb(255, 0, 0)},
            .PlanetFill = rgb(0, 255, 255),
            .PlanetEdge = rgb(0, 0, 0),
            .Theory = rgb(128, 128, 128),
            .Oscul = rgb(192, 192, 192),
            .Dial = rgb(0, 0, 0),
            .HeadFill = rgb(0, 255, 0),
            .HeadEdge = rgb(255, 0, 0),
            .MarkFill = rgb(128, 128, 0),
            .Arrow = rgb(0, 0, 0)};
}

}  // namespace ballistics
