#pragma once
// The scale of an orbit-set picture, fitted to the largest orbit of the list, and the sizes of
// the sun, the planets and the velocity arrows. Comparisons and running maxima are made in
// single precision; whole pixels are rounded half to even.
//
// Perihelion windows (ARsim; ARseq with its own order and constants), over all orbits with
// running values starting at 1 (the reference circle): A the largest a, Q the largest aphelion
// 2a - r_p, P the largest r_p, Pmin the smallest, V the largest v_p, B the largest
// a sqrt(1 - e^2). Portrait: S = 0.9 H/(Q + P), 0.45 H/6 from A >= 6 (ARsim), bounded by
// 0.45 W/B; the span from the highest perihelion to the lowest aphelion centred.
// Common-point windows, from the largest orbit n (the list is ordered): S = 0.45 H/a_n, bounded
// by 0.45 W/b_n, the centre of orbit n's ellipse in the middle; from a_n >= 6 the scale of 6,
// below a_n = 1 the reference circle fills the width. Landscape pictures turn all this a
// quarter turn.

#include <cstdint>

#include "thirdlaw/model/orbit_set.h"

namespace thirdlaw {

struct OrbitSetGeometry {
    bool Landscape = false;
    std::int16_t Cx = 0, Cy = 0;  // the sun
    float S = 1;                  // pixels per unit of length
    float ArrowScale = 0;         // s: pixels per unit of speed (not CPsim)
    std::int16_t ArrowHead = 0;   // L
    std::int16_t ArrowHalfWidth = 0;  // W_h
    std::int16_t SunRadius = 12;      // Rs
    std::int16_t PlanetRadius = 5;    // Rp: rings and time marks
};

// W, H: the picture's size in pixels; landscape when W > H.
OrbitSetGeometry FitOrbitSetScale(OrbitSetKind kind, const OrbitList& list, int width, int height);

// Radius of the moving markers and whether each gets a hollow ring of the planet radius.
struct MarkerStyle {
    std::int16_t Radius = 5;
    bool Rings = false;
};
MarkerStyle MarkerStyleOf(OrbitSetKind kind, std::int16_t planetRadius, bool brightPoint);

// Pairs of stars of a picture: round(50 (w + h)/screen width) from the window's outer size in
// twips; ARseq round(100 (w + h)/screen height/2).
std::int64_t StarCountOf(OrbitSetKind kind, double windowWidthTwips, double windowHeightTwips,
                         double screenWidthTwips, double screenHeightTwips);

}  // namespace thirdlaw
