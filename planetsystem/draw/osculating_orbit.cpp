/*
 * Turns a position and a scaled velocity into a drawn conic. It finds r, v, the sense of motion
 * and the signed cosine g, takes the elements from ConicElementsOf, and rejects the listed cases
 * before touching the canvas. All 501 points are computed and checked first, so an orbit appears
 * whole or not at all; the apse line and the focus ring follow only for e > 0.01.
 */
#include "planetsystem/draw/osculating_orbit.h"

#include <array>
#include <cmath>

#include "common/draw/conic.h"

namespace planetsystem {

namespace {

constexpr double kFarAway = 1e7;  // pixels: figures beyond are not handed to the canvas

// Rejects NaN, infinities and any coordinate of 1e7 pixels or more.
bool Drawable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < kFarAway && std::abs(y) < kFarAway;
}

}  // namespace

bool DrawOsculatingOrbit(tessmoor::Canvas& c, const OrbitPicture& pic, float x, float y, double vx, double vy) {
    const double cross = x * vy - y * vx;
    const float sigma = cross > 0 ? 1.0f : (cross < 0 ? -1.0f : 0.0f);

    const float r = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    const float v = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    // Radial motion (no sense of motion) has no conic to trace.
    if (r == 0 || v == 0 || sigma == 0) return false;
    const float g = static_cast<float>(sigma * (x * vx + y * vy) / r / v);
    const tessmoor::ConicElements<float> el = tessmoor::ConicElementsOf(r, v, g);
    if (el.G >= 2) return false;
    const float a = el.SemiMajor;
    if (a > pic.maxSemiMajor) return false;
    const float e = el.Eccentricity;
    // With no eccentricity limit, only nearly parabolic orbits are refused: e = 0.9995 leaves 1 -
    // e = 0.0005 and is rejected.
    if (pic.maxEccentricity > 0 ? e > pic.maxEccentricity : 1 - e < 0.001f) return false;

    const float phi = tessmoor::AngleFromY(x, y);
    const float apo = el.Apocentre;
    const float peri = el.Pericentre;
    const float latus = el.SemiLatus;
    const float omega = el.AnomalyOffset;

    c.setDrawMode(tessmoor::DrawMode::copy);
    const auto at = [&](float tau, double rho) {
        return tessmoor::CanvasPoint{pic.originX + rho * pic.scale * std::sin(phi + tau),
                                     pic.originY - rho * pic.scale * std::cos(phi + tau)};
    };
    std::array<tessmoor::CanvasPoint, 501> points;
    float tau = 0;
    // 500 steps of this angle make one full turn (2π), taken in the planet's sense of motion.
    const float step = 0.01256637061435916f * sigma;
    for (int j = 0; j <= 500; ++j) {
        // At tau = 0 this is the planet's own distance, so points[0] is the planet itself, which
        // the marker-line point marks.
        points[j] = at(tau, latus / (1 + e * std::cos(tau + omega)));
        if (!Drawable(points[j].x, points[j].y)) return false;
        tau -= step;
    }
    c.point(points[0].x, points[0].y, pic.markerLineColour);
    c.polyline(points, pic.orbitColour);

    if (e > 0.01f) {
        // The pericentre lies where cos(tau + omega) = 1. A negative rho puts the apocentre and
        // the empty focus on the opposite side: a = 1, e = 0.5 gives 0.5, 1.5 and 1.0 AU from the
        // centre.
        const tessmoor::CanvasPoint pericentre = at(-omega, peri);
        const tessmoor::CanvasPoint apocentre = at(-omega, -apo);
        const tessmoor::CanvasPoint focus = at(-omega, -2 * a * e);
        // The conic is already drawn, so the function still returns true.
        if (!Drawable(pericentre.x, pericentre.y) || !Drawable(apocentre.x, apocentre.y) ||
            !Drawable(focus.x, focus.y))
            return true;
        // The focus pixel is read only strictly inside the picture; elsewhere the ring keeps the
        // caller's fill colour. A teal axis pixel under the focus gives the sky colour instead.
        if (focus.x > 0 && focus.x < pic.width && focus.y > 0 && focus.y < pic.height && pic.pixel) {
            if (const auto under = pic.pixel(static_cast<int>(std::lround(focus.x)), static_cast<int>(std::lround(focus.y))))
                c.setFillColor(*under == tessmoor::rgb(0, 128, 128) ? pic.skyColour : *under);
        }
        c.line(apocentre.x, apocentre.y, pericentre.x, pericentre.y, pic.orbitColour);
        c.setFillStyle(tessmoor::FillStyle::solid);
        c.circle(focus.x, focus.y, 3, pic.orbitColour);
    }
    return true;
}

}  // namespace planetsystem
