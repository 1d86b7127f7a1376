/*
 * Turns a figure box and the view's normalised scale into page geometry, then draws the two
 * printed symbols with it. FitScaleAndOrigin must run first: PrintStarSymbol reads the star's
 * marker radius and ray lengths from the ReplayGeometry it fills, and PrintOsculatingOrbit reads
 * the pixels-per-AU scale and planet 1's marker radius from it. Both drawing routines set pen
 * width and fill style on the canvas themselves and leave them changed for the caller.
 */
#include "planetsystem/draw/printed_system.h"

#include <algorithm>
#include <cmath>

#include "common/core/canvas.h"
#include "common/core/model_basics.h"
#include "common/core/numbers.h"

namespace planetsystem {

using tessmoor::nearestInteger;

ReplayGeometry FitScaleAndOrigin(const FigureBox& box, const NormScale& view, const std::vector<BodySize>& bodies) {
    ReplayGeometry g;
    g.Box = box;
    // Scale is a share of the smaller side: a 1000 x 800 box with view.Scale 0.1 gives 80 pixels
    // per AU, while each origin coordinate is a fraction of its own side.
    const double side = std::min(box.Width, box.Height);
    g.ReplayScale = view.Scale * side;
    g.ReplayOriginX = box.Left + view.OriginX * box.Width;
    g.ReplayOriginY = box.Top + view.OriginY * box.Height;

    // The radii are sized to the bodies before the empty check, so an empty input still yields a
    // geometry whose star lengths stay 0.
    g.ReplayMarkerRadius.assign(bodies.size(), 0);
    if (bodies.empty()) return g;
    const double starRadius = bodies[0].Radius;
    // With star radius 0.01 AU and 80 pixels per AU: 10 x sqrt(0.01) x 80 = 80, inside 20..120.
    const std::int32_t r0 = std::clamp(static_cast<std::int32_t>(nearestInteger(10 * std::sqrt(starRadius) * g.ReplayScale)), 20, 120);
    g.ReplayMarkerRadius[0] = r0;
    for (std::size_t i = 1; i < bodies.size(); ++i) {
        const BodySize& b = bodies[i];
        // A planet of radius 0.0025 beside that star: sqrt(0.25) x 80 = 40; a heavy planet of mass
        // 0.25 instead gets sqrt(0.25) x 80 = 40 from the next line, whatever its radius.
        std::int32_t r = static_cast<std::int32_t>(nearestInteger(std::sqrt(b.Radius / starRadius) * r0));
        if (b.Mass > 0.1 && b.Radius < 0.5) r = static_cast<std::int32_t>(nearestInteger(std::sqrt(b.Mass) * r0));
        g.ReplayMarkerRadius[i] = std::clamp(r, 11, 60);
    }
    // All three star lengths come from the clamped r0: r0 80 gives ray 160, diagonal 112, inner
    // diagonal 56.
    g.StarRay = 2 * r0;
    g.StarDiagonal = static_cast<std::int32_t>(nearestInteger(1.4 * r0));
    g.StarDiagonalIn = static_cast<std::int32_t>(nearestInteger(0.5 * g.StarDiagonal));
    // Equal-mass companions take r0 after the loop, so their markers can exceed the 60-pixel
    // planet cap.
    if (bodies.size() >= 3 && bodies[1].Mass == bodies[0].Mass && bodies[2].Mass == bodies[0].Mass) {
        g.ReplayMarkerRadius[1] = r0;
        g.ReplayMarkerRadius[2] = r0;
    }
    return g;
}

void PrintStarSymbol(tessmoor::Canvas& page, const ReplayGeometry& g, double x, double y, int k) {
    // Falls back to 20, the star clamp's minimum, when no radii were fitted.
    const double r0 = g.ReplayMarkerRadius.empty() ? 20 : g.ReplayMarkerRadius[0];
    const double ray = g.StarRay;
    page.setPenWidth(3);
    page.line(x - r0, y, x - ray, y);
    page.line(x, y - r0, x, y - ray);
    page.line(x + r0, y, x + ray, y);
    page.line(x, y + r0, x, y + ray);
    page.setPenWidth(2);
    const double d1 = g.StarDiagonal;
    const double d2 = g.StarDiagonalIn;
    // Four diagonal strokes from d2 out to d1 along each 45-degree direction.
    for (const double sx : {-1.0, 1.0}) {
        for (const double sy : {-1.0, 1.0}) page.line(x + sx * d2, y + sy * d2, x + sx * d1, y + sy * d1);
    }
    page.setPenWidth(1);
    page.setFillStyle(tessmoor::FillStyle::transparent);
    // With k = 2 the extra circles are r0 - 2 and r0 + 1, thickening the outline.
    if (k > 1) {
        page.circle(x, y, r0 - k);
        page.circle(x, y, r0 + 1);
    }
    page.circle(x, y, r0);
    page.circle(x, y, r0 - 3);
}

void PrintOsculatingOrbit(tessmoor::Canvas& page, const ReplayGeometry& g, double originX, double originY, double x,
                          double y, double vx, double vy) {
    // The sign of the angular momentum sets which way round the conic is traced; zero means purely
    // radial motion.
    const double cross = x * vy - y * vx;
    const double sense = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    const double phi = std::atan2(x, y);
    const double r = std::hypot(x, y);
    const double v = std::hypot(vx, vy);
    if (r == 0 || v == 0) return;
    const double b = v * v * r;
    // The semi-major axis a = r / (2 - v^2 r) is finite and positive only for b < 2; the negated
    // test also rejects NaN.
    if (!(b < 2)) return;
    const double a = r / (2 - b);
    if (a > 20) return;
    const double d = b - 1;
    const double gcos = sense * (x * vx + y * vy) / (r * v);
    // The square of this equals 1 - h^2 / a with h = r v sin(angle between r and v), the
    // eccentricity in units of a unit gravitational parameter.
    double e = std::sqrt(d * d + (1 - d * d) * gcos * gcos);
    if (1 - e < 0.001) return;
    // Zero radial velocity at exactly the circular speed 1/sqrt(r) forces e to 0, dropping the
    // rounding residue.
    if (gcos == 0 && v == 1 / std::sqrt(r)) e = 0;
    const double f = std::sqrt(std::max(0.0, 1 - gcos * gcos));
    const double apo = a * (1 + e);
    const double peri = a * (1 - e);
    // p = (1 + e) a (1 - e) = a (1 - e^2), the semi-latus rectum.
    const double p = (1 + e) * peri;
    const double E = f * f - 1 / b;
    // E = 0 puts the planet at an end of the latus rectum: the arctangent's limit, +-pi/2.
    double nu = (gcos != 0 && f < 1) ? std::atan(-f * gcos / E) : 0;
    // atan only covers -pi/2..pi/2, so a negative denominator moves the angle to the other
    // half-turn.
    if (E < 0) nu += tessmoor::kPi;

    const double s = g.ReplayScale;
    const auto pointAt = [&](double theta) {
        const double rho = p / (1 + e * std::cos(theta + nu));
        // theta is added to phi both here and in the conic's anomaly, so theta = 0 lies along the
        // planet's own direction; y is subtracted because page y runs downwards.
        return tessmoor::CanvasPoint{originX + rho * s * std::sin(theta + phi), originY - rho * s * std::cos(theta + phi)};
    };
    page.setPenWidth(1);
    page.setForeColor(tessmoor::colors::black);
    page.setFillStyle(tessmoor::FillStyle::transparent);
    page.setFillColor(tessmoor::colors::white);
    tessmoor::CanvasPoint last = pointAt(0);
    // 500 steps of 2 pi / 500 (about 0.0126 rad) make one full turn, the sign taken from sense.
    const double step = sense * 2 * tessmoor::kPi / 500;
    for (int j = 1; j <= 500; ++j) {
        const tessmoor::CanvasPoint next = pointAt(-j * step);
        page.line(last.x, last.y, next.x, next.y);
        last = next;
    }
    if (e > 0.01) {
        // rho is least where theta + nu = 0, so the pericentre lies at page angle phi - nu.
        const double apse = phi - nu;
        const tessmoor::CanvasPoint periPoint{originX + peri * s * std::sin(apse), originY - peri * s * std::cos(apse)};
        const tessmoor::CanvasPoint apoPoint{originX - apo * s * std::sin(apse), originY + apo * s * std::cos(apse)};
        page.line(periPoint.x, periPoint.y, apoPoint.x, apoPoint.y);
        // apo - peri = 2 a e, the distance between the foci, so the ring lands on the empty focus
        // beyond the star on the apocentre side.
        const double focus = apo - peri;
        // A planet-1 marker of 40 gives a ring of 16 pixels; with no planet radius it is 4.
        const double ring = g.ReplayMarkerRadius.size() > 1 ? static_cast<std::int32_t>(nearestInteger(0.4 * g.ReplayMarkerRadius[1])) : 4;
        page.circle(originX - focus * s * std::sin(apse), originY + focus * s * std::cos(apse), ring);
    }
}

}  // namespace planetsystem
