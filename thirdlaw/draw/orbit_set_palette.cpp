/*
 * Builds the colour set for one kind of window on a dark or light sky. On a dark sky every kind
 * shares the same colours except the reference marker, which is darker in ARsim. On a light sky
 * the bright point, markers, outline, time mark and sun colours are chosen per kind.
 */
#include "thirdlaw/draw/orbit_set_palette.h"

namespace thirdlaw {

using tessmoor::rgb;

OrbitSetPalette PaletteOf(OrbitSetKind kind, bool dark) {
    OrbitSetPalette p;
    // Ring uses this colour to cover the picture under a start ring, and clearing fills with it.
    p.Background = dark ? rgb(0, 0, 0) : rgb(255, 255, 255);
    p.Text = dark ? rgb(255, 255, 255) : rgb(0, 0, 0);
    p.Orbit = rgb(128, 128, 128);
    p.ReferenceTrace = dark ? rgb(0, 255, 0) : rgb(0, 0, 255);
    // Exactly five trace colours; the figure code indexes them modulo 5.
    p.Traces = dark ? std::array{rgb(128, 128, 0), rgb(255, 255, 0), rgb(0, 255, 255), rgb(255, 0, 0), rgb(255, 0, 255)}
                    : std::array{rgb(128, 0, 128), rgb(0, 0, 128), rgb(0, 128, 128), rgb(128, 128, 0), rgb(255, 0, 0)};
    if (dark) {
        p.BrightPoint = rgb(255, 255, 255);
        p.PlanetMarker = rgb(255, 0, 0);
        p.ReferenceMarker = kind == OrbitSetKind::ARsim ? rgb(0, 0, 128) : rgb(0, 0, 255);
        p.Outline = rgb(255, 255, 255);
        p.TimeMark = rgb(128, 0, 0);
        p.Sun = rgb(255, 128, 0);
        p.SunOutline = rgb(255, 255, 255);
        // The dark sky returns early, so the per-kind choices below apply only to a light sky.
        return p;
    }
    switch (kind) {
    case OrbitSetKind::ARsim: p.BrightPoint = rgb(255, 0, 0); break;
    case OrbitSetKind::ARseq: p.BrightPoint = rgb(255, 255, 0); break;
    default: p.BrightPoint = rgb(255, 255, 255); break;
    }
    switch (kind) {
    case OrbitSetKind::ARsim: p.PlanetMarker = rgb(255, 0, 0); break;
    case OrbitSetKind::ARseq: p.PlanetMarker = rgb(0, 0, 255); break;
    default: p.PlanetMarker = rgb(0, 255, 0); break;
    }
    p.ReferenceMarker = kind == OrbitSetKind::ARseq ? rgb(255, 0, 0) : rgb(0, 255, 255);
    p.Outline = kind == OrbitSetKind::ARseq ? rgb(128, 128, 128) : rgb(0, 0, 255);
    p.TimeMark = kind == OrbitSetKind::ARsim ? rgb(128, 128, 0) : rgb(0, 0, 255);
    p.Sun = kind == OrbitSetKind::CPsim ? rgb(128, 128, 0) : rgb(0, 128, 128);
    p.SunOutline = kind == OrbitSetKind::ARseq ? rgb(128, 128, 128) : rgb(0, 0, 0);
    return p;
}

}  // namespace thirdlaw
