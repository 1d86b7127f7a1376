#include "planetsystem/draw/osculating_orbit.h"

#include <array>
#include <cmath>

namespace planetsystem {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr double kFarAway = 1e7;  // pixels: figures beyond are not handed to the canvas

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
    const float d = v * v * r;
    if (d >= 2) return false;
    const float a = r / (2 - d);
    if (a > pic.maxSemiMajor) return false;
    const float f = d - 1;
    const float g = static_cast<float>(sigma * (x * vx + y * vy) / r / v);
    float e = std::sqrt(f * f + (1 - f * f) * g * g);
    if (pic.maxEccentricity > 0 ? e > pic.maxEccentricity : 1 - e < 0.001f) return false;
    const float h = std::sqrt(std::max(0.0f, 1 - g * g));
    if (g == 0 && v == static_cast<float>(1 / std::sqrt(r))) e = 0;

    float phi;
    if (y > 0)
        phi = std::atan(x / y);
    else if (y < 0)
        phi = std::atan(x / y) + kPi;
    else
        phi = x > 0 ? 1.5707964f : -1.5707964f;

    const float apo = a * (1 + e);
    const float peri = a * (1 - e);
    const float latus = (1 + e) * peri;
    const float k = h * h - 1 / d;
    float omega = 0;
    if (g != 0 && h < 1) {
        // At k = 0 (the planet at an end of the latus rectum) the arctangent's limit.
        omega = k != 0 ? std::atan(-h * g / k) : (g > 0 ? -kPi / 2 : kPi / 2);
    }
    if (k < 0) omega = kPi + omega;

    c.setDrawMode(tessmoor::DrawMode::copy);
    const auto at = [&](float tau, double rho) {
        return tessmoor::CanvasPoint{pic.originX + rho * pic.scale * std::sin(phi + tau),
                                     pic.originY - rho * pic.scale * std::cos(phi + tau)};
    };
    std::array<tessmoor::CanvasPoint, 501> points;
    float tau = 0;
    const float step = 0.01256637061435916f * sigma;
    for (int j = 0; j <= 500; ++j) {
        points[j] = at(tau, latus / (1 + e * std::cos(tau + omega)));
        if (!Drawable(points[j].x, points[j].y)) return false;
        tau -= step;
    }
    c.point(points[0].x, points[0].y, pic.markerLineColour);
    c.polyline(points, pic.orbitColour);

    if (e > 0.01f) {
        const tessmoor::CanvasPoint pericentre = at(-omega, peri);
        const tessmoor::CanvasPoint apocentre = at(-omega, -apo);
        const tessmoor::CanvasPoint focus = at(-omega, -2 * a * e);
        if (!Drawable(pericentre.x, pericentre.y) || !Drawable(apocentre.x, apocentre.y) ||
            !Drawable(focus.x, focus.y))
            return true;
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
