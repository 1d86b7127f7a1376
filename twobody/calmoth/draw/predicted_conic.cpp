/*
 * Draws the orbit that the run's start values predict, and the body's velocity arrow, in the
 * layout's pixels. DrawPredictedConic chooses the curve by run.Kind. Ellipses, including
 * near-parabolic runs, are traced as 1001 polar chords from the body's start pixel. Parabolas and
 * hyperbolas are sampled once per picture column through drawByColumns, and a hyperbola also gets
 * four straight guide lines. DrawVelocityArrowAt uses the layout's arrow scale and arrowhead
 * sizes.
 */
#include "twobody/calmoth/draw/predicted_conic.h"

#include "common/draw/pane_mapping.h"

#include <cmath>

namespace calmoth {

using tessmoor::PixelValue;

namespace {

// The first chord starts at the body's own pixel, and theta advances before each new point. Theta
// 0 is the start apsis.
void drawEllipse(tessmoor::Canvas& c, const AreaLawState& run, const AreaLawLayout& l, tessmoor::Color color) {
    const double s = l.Scale, q = run.SpeedSq, e = run.conic.EccSigned;
    double px = PixelValue(l.FocusX + run.body.x * s);
    double py = PixelValue(l.FocusY - run.body.y * s);
    const float dTheta = static_cast<float>(2 * 3.14159265358979 / 1000);
    double theta = 0;
    for (int i = 0; i < 1001; ++i) {
        theta += dTheta;
        const double cosTheta = static_cast<float>(std::cos(theta));
        const double sinTheta = std::sin(theta);
        const double r = q / (1 + e * cosTheta);
        double nx, ny;
        // On its side, theta 0 lies left of the sun and growing theta goes up. Upright, theta 0
        // lies above the sun and growing theta goes right. Both match the body's start direction.
        if (run.LyingOnItsSide) {
            nx = PixelValue(l.FocusX - r * cosTheta * s);
            ny = PixelValue(l.FocusY - r * sinTheta * s);
        } else {
            nx = PixelValue(l.FocusX + r * sinTheta * s);
            ny = PixelValue(l.FocusY - r * cosTheta * s);
        }
        c.line(px, py, nx, ny, color);
        px = nx;
        py = ny;
    }
}

// A curve y(x) over the picture's columns, x running from -m/s by 1/s a column.
template <class HeightAt>
void drawByColumns(tessmoor::Canvas& c, const AreaLawLayout& l, HeightAt heightAt, tessmoor::Color color) {
    // Columns run from 0 to 2m, with x in run lengths and x = 0 at column m. The open orbits' sun
    // stands at W/2, so x is measured from the sun.
    const std::int32_t m = PixelValue(c.pixelWidth() / 2.0);
    const float step = static_cast<float>(1 / l.Scale);
    float x = static_cast<float>(-m / l.Scale);
    double py = PixelValue(l.FocusY - heightAt(x) * l.Scale);
    double px = 0;
    for (std::int32_t column = 0; column < 2 * m; ++column) {
        x += step;
        const double ny = PixelValue(l.FocusY - heightAt(x) * l.Scale);
        c.line(px, py, column + 1, ny, color);
        px = column + 1;
        py = ny;
    }
}

}  // namespace

void DrawPredictedConic(tessmoor::Canvas& c, const AreaLawState& run, const AreaLawLayout& l, tessmoor::Color color) {
    c.setPenWidth(1);
    switch (run.Kind) {
        case OrbitKind::ellipse:
        case OrbitKind::nearParabolic: drawEllipse(c, run, l, color); return;
        case OrbitKind::parabola: {
            const double q = run.SpeedSq;
            // For example, q = 2 gives y = 1 - x²/4: the curve is 1 unit above the sun at x = 0
            // and level with the sun at x = ±2.
            drawByColumns(c, l, [q](double x) { return 1 - x * x / (q * q); }, color);
            return;
        }
        case OrbitKind::hyperbola: {
            // Slope sigma = A/B. Two lines go down to both side edges from the sun. Two more go
            // from centreY, C lengths above the sun, and these are the curve's asymptotes, since C
            // - A·sqrt(1 + x²/B²) approaches C - A|x|/B.
            const double m = PixelValue(c.pixelWidth() / 2.0);
            const double sigma = run.conic.HypA / run.conic.HypB;
            const double fx = l.FocusX, fy = l.FocusY, centreY = fy - run.conic.HypC * l.Scale;
            c.line(fx, fy, fx + m, fy + sigma * m, color);
            c.line(fx, fy, fx - m, fy + sigma * m, color);
            c.line(fx, centreY, fx + m, centreY + sigma * m, color);
            c.line(fx, centreY, fx - m, centreY + sigma * m, color);
            const double A = run.conic.HypA, B = run.conic.HypB, C = run.conic.HypC;
            drawByColumns(c, l, [A, B, C](double x) { return C - A * std::sqrt(1 + x * x / (B * B)); }, color);
            return;
        }
    }
}

// The tip is `at` plus the velocity times k, with y negated. A zero speed draws nothing, which
// also avoids dividing by it.
void DrawVelocityArrowAt(tessmoor::Canvas& c, const AreaLawState& run, const AreaLawLayout& l, tessmoor::PixelPoint at,
                         tessmoor::Color color) {
    const double k = l.ArrowScale;
    const double vx = run.body.vx, vy = run.body.vy;
    const double tipX = PixelValue(at.X + vx * k), tipY = PixelValue(at.Y - vy * k);
    const double speed = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    if (!(speed > 0)) return;
    const double ux = vx / speed, uy = vy / speed;
    const double L = l.ArrowHeadLength, w = l.ArrowHalfWidth;
    // The base lies L back from the tip along the velocity, and the barbs lie w to either side of
    // it. For example, at (10, 50), velocity (1, 0), k = 100, L = 5 and w = 2 give tip (110, 50),
    // base (105, 50) and barbs (105, 48) and (105, 52).
    const double baseX = PixelValue(tipX - L * ux), baseY = PixelValue(tipY + L * uy);
    const double barbX = PixelValue(baseX - w * uy), barbY = PixelValue(baseY - w * ux);
    c.setPenWidth(1);
    c.line(at.X, at.Y, tipX, tipY, color);
    c.line(tipX, tipY, barbX, barbY, color);
    c.line(tipX, tipY, 2 * baseX - barbX, 2 * baseY - barbY, color);
}

}  // namespace calmoth
