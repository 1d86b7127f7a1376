#pragma once
// The osculating orbit of a planet: the unperturbed conic through its position (x, y) [AU, in
// the picture's frame] with its velocity scaled so that the attracting centre at the picture's
// origin has unit gravitational parameter. Worked in single precision, as the pictures are.
//
// With r = |(x, y)|, v = |(vx, vy)| and d = v^2 r: a = r / (2 - d), f = d - 1,
// g = sigma (x vx + y vy) / (r v) with sigma the sense of motion, e = sqrt(f^2 + (1 - f^2) g^2),
// and the distance at the polar angle tau from the planet's direction
// rho = a (1 - e^2) / (1 + e cos(tau + omega)). Angles run from +y towards +x.

#include <functional>
#include <optional>

#include "common/core/canvas.h"

namespace planetsystem {

struct OrbitPicture {
    double originX = 0, originY = 0;  // pixel of the attracting centre
    double scale = 0;                 // pixels per AU
    int width = 0, height = 0;        // the picture, for the empty focus's fill
    float maxSemiMajor = 40;          // larger orbits are not drawn
    float maxEccentricity = 0;        // when above 0: no orbit beyond it (the preview's 0.95)
    tessmoor::Color orbitColour, markerLineColour, skyColour;
    // The colour of a picture pixel, read under the empty focus.
    std::function<std::optional<tessmoor::Color>(int, int)> pixel;
};

// Draws the conic as 500 chords from the planet's own point in its sense of motion, and when
// e > 0.01 the line of apses with a small ring at the empty focus. Returns whether an orbit was
// drawn: nothing for no motion, radial motion, an unbound orbit (d >= 2), a planet at the centre, a
// semi-major axis beyond the limit or a nearly parabolic orbit.
bool DrawOsculatingOrbit(tessmoor::Canvas& c, const OrbitPicture& pic, float x, float y, double vx, double vy);

}  // namespace planetsystem
