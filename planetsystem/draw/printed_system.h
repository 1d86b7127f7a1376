#pragma once
// What morvane draws on the printed page that does not depend on a run: the page geometry of a
// figure (scale, origin, box, marker sizes) and the two printed symbols, the star and a
// planet's osculating conic. Page positions are printer pixels, y downwards.

#include <cstdint>
#include <vector>

namespace tessmoor {
class Canvas;
}

namespace planetsystem {

// The figure's rectangle on the page, printer pixels.
struct FigureBox {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// The view's last scale as shares: pixels per AU over the picture's smaller side, and the
// origin's place as fractions of the picture's width and height (ViewNormScale).
struct NormScale {
    double Scale = 0;
    double OriginX = 0.5;
    double OriginY = 0.52;
};

// What the figure draws beyond its box is clipped by the page it is drawn on.
struct ReplayGeometry {
    double ReplayScale = 0;  // printer pixels per AU
    double ReplayOriginX = 0, ReplayOriginY = 0;
    FigureBox Box;  // the axes run across it
    std::vector<std::int32_t> ReplayMarkerRadius;  // index 0 the star
    std::int32_t StarRay = 0;        // 2 r0
    std::int32_t StarDiagonal = 0;   // d1 = round(1.4 r0)
    std::int32_t StarDiagonalIn = 0; // d2 = round(0.5 d1)
};

struct BodySize {
    double Mass = 0;    // star masses
    double Radius = 0;  // AU
};

// FitScaleAndOrigin: the figure frames the system as the view last did (its NormScale, zoom
// included) within the figure box. The star's marker is 10 sqrt(R0) x scale within 20..120
// pixels; a planet's sqrt(R_i / R0) x r0, or sqrt(m_i) x r0 for a heavy planet (mass above 0.1,
// radius below 0.5 AU), within 11..60; planets 1 and 2 of the star's own mass get the star's.
// `bodies` holds the star first.
ReplayGeometry FitScaleAndOrigin(const FigureBox& box, const NormScale& view, const std::vector<BodySize>& bodies);

// The star's printed symbol at page point (x, y): four thick rays from r0 to 2 r0, four
// diagonal rays, the circles r0 and r0 - 3, and for k > 1 also r0 - k and r0 + 1.
void PrintStarSymbol(tessmoor::Canvas& page, const ReplayGeometry& g, double x, double y, int k);

// The Kepler conic of a planet about the page point (originX, originY), from its position (AU)
// and its velocity scaled to a unit gravitational parameter: 500 chords once round in the
// sense of motion, the apse line and a ring at the empty focus. Nothing for a planet at rest, an
// unbound one, or a semi-major axis above 20 AU.
void PrintOsculatingOrbit(tessmoor::Canvas& page, const ReplayGeometry& g, double originX, double originY, double x,
                          double y, double vx, double vy);

}  // namespace planetsystem
