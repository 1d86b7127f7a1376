/*
 * Returns the twelve picture colours for a dark or a light sky, listed in the order of
 * ManeuverPalette's fields, starting with Background and Foreground.
 */
#include "maneuvers/draw/maneuver_palette.h"

namespace maneuvers {

using tessmoor::rgb;

ManeuverPalette SkyPalette(bool darkSky) {
    if (darkSky) {
        return {rgb(0, 0, 0),     rgb(255, 255, 255), rgb(255, 255, 0), rgb(0, 255, 255),
                rgb(255, 255, 255), rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(255, 255, 255),
                rgb(0, 255, 0),   rgb(0, 0, 128),     rgb(128, 0, 0),   rgb(0, 128, 128)};
    }
    return {rgb(255, 255, 255), rgb(0, 0, 0),   rgb(0, 0, 128), rgb(255, 0, 255), rgb(255, 0, 0), rgb(0, 255, 255),
            rgb(128, 128, 0),   rgb(0, 0, 255), rgb(0, 0, 255), rgb(0, 0, 255),   rgb(128, 128, 0), rgb(128, 128, 128)};
}

}  // namespace maneuvers
