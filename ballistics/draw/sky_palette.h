#pragma once
// The colours of the launch scene under a dark or a light sky. Launch i is traced in
// Trace[i mod 5].

#include "common/core/colors.h"

#include <array>

namespace ballistics {

using tessmoor::Color;

struct SkyPalette {
    Color Sky;          // the pictures' background; erases the old dial hand
    Color Fore;         // the main picture's fore colour
    Color BrightHead;   // the head's fill while the bright point is on
    std::array<Color, 5> Trace;
    Color PlanetFill;
    Color PlanetEdge;
    Color Theory;       // theoretical trajectories, the line from the centre to a start point
    Color Oscul;        // the osculating conic drawn on a pause
    Color Dial;         // the clock dial, its cross and its hand
    Color HeadFill;     // the head's fill while the bright point is off; end markers
    Color HeadEdge;     // the outline of the head and of its ring
    Color MarkFill;     // time marks
    Color Arrow;        // the initial velocity arrow

    static SkyPalette forSky(bool dark);
    Color traceOf(int launch) const { return Trace[static_cast<std::size_t>(launch % 5)]; }
};

// Fixed colours of both skies.
inline constexpr Color kAtmosphereColor = tessmoor::rgb(255, 0, 0);
inline constexpr Color kAxesColor = tessmoor::rgb(128, 128, 128);
inline constexpr Color kEnvelopeColor = tessmoor::rgb(255, 0, 0);
inline constexpr Color kFociCircleColor = tessmoor::rgb(255, 0, 255);

}  // namespace ballistics
