#pragma once
// The parameter panel's preview: a schematic of the start the user is entering. The two stars
// stand on a vertical line through the centre of mass, with the planet, the line from the
// chosen origin to the planet, an arc for its angular position, the velocity arrows of the
// stars and the planet and, for a light companion, a dashed circle round the light star. It is
// drawn over a field of random stars that stays as the picture's background.

#include <cstdint>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// Where the preview puts things on a W x H pixel picture, and the sizes of its symbols.
struct SettingsPreviewLayout {
    float PreviewScale = 0;  // pixels per unit length
    std::int32_t CentreX = 0, CentreY = 0;  // the centre of mass; both stars share its x
    std::int32_t HeavyY = 0, LightY = 0;
    std::int32_t PlanetX = 0, PlanetY = 0;
    std::int32_t HeavySize = 0;        // t: radius of the heavy star's symbol
    std::int32_t LightSize = 0;        // D: radius of the light star's disc
    std::int32_t PlanetSize = 0;       // P: radius of the planet's disc
    std::int32_t SphereRadius = 0;     // K: MassScale x PreviewScale, the dashed circle
    friend bool operator==(const SettingsPreviewLayout&, const SettingsPreviewLayout&) = default;
};

// The scale makes the vertical span from the farther star to the planet (or between the two
// stars, when the planet lies between them) three quarters of the height, centred, and then
// keeps the planet's offset to the side within 0.75 W:
//   planet beyond the light star (y > HeavyShare): s = 0.75 H/(y + LightShare),
//                                                 c = (y - LightShare)/2;
//   beyond the heavy star (y < -LightShare):       s = 0.75 H/(HeavyShare - y),
//                                                 c = (HeavyShare + y)/2;
//   otherwise s = 0.75 H, c = 0.5 - LightShare; then s = 0.75 W/|x| when |x| s > 0.75 W.
// The centre of mass is at (round(W/2 - x s/2), round(H/2 + c s)).
SettingsPreviewLayout LayOutSettingsPreview(const ThreeBodyState& s, int width, int height);

// Draws the schematic of the start in TestBodyStart and the frame-start records onto `canvas`
// in pixels, over whatever the picture holds (the caller clears the previous preview first).
// The planet is drawn in PlanetColor, which the caller first sets from BrightPointFlag
// (ChoosePlanetColor), as the views then draw it. Without
// `lightBodyRays` the light body is a plain disc, without the cross arms, diagonal rays and the
// gaps cleared for them (a planet rather than a star).
SettingsPreviewLayout DrawSettingsPreview(tessmoor::Canvas& canvas, const ThreeBodyState& s, bool lightBodyRays = true);

// The preview's background: clears the picture in its back colour and scatters 31 pairs of
// random coloured stars over it.
void DrawSettingsStarField(tessmoor::Canvas& canvas, tessmoor::UniformRandom& random);

}  // namespace threebody
