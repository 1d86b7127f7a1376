/*
 * Chooses the main window's colours for either sky and fits its picture. FitPeriodLawScale turns
 * the reset orbit's axes, start speed and far apsis into a pixel scale S, a sun position, a speed
 * scale A, and the sizes of the sun, planet, marker and arrow head. toScreen then maps model
 * coordinates through S about the sun, with y flipped.
 */
#include "thirdlaw/draw/period_law_geometry.h"

#include "common/core/numbers.h"


#include <algorithm>
#include <cmath>

namespace thirdlaw {

using tessmoor::roundToInt16;
using tessmoor::rgb;


// The twelve values follow PeriodLawPalette's field order, so they must stay in that order; the
// predicted-curve colour is grey under both skies.
PeriodLawPalette PeriodLawPalette::forSky(bool dark) {
    if (dark) {
        return {rgb(0, 0, 0),     rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 255, 0),
                rgb(0, 255, 0),   rgb(255, 128, 0),   rgb(255, 255, 255), rgb(128, 128, 128),
                rgb(255, 0, 0),   rgb(0, 0, 255),     rgb(255, 255, 255), rgb(128, 0, 0)};
    }
    return {rgb(255, 255, 255), rgb(0, 0, 0),   rgb(255, 0, 0),     rgb(0, 0, 0),
            rgb(0, 0, 255),     rgb(0, 128, 128), rgb(0, 0, 0),     rgb(128, 128, 128),
            rgb(255, 0, 0),     rgb(0, 255, 0), rgb(0, 0, 255),     rgb(128, 128, 0)};
}

ScreenPoint PeriodLawGeometry::toScreen(double x, double y) const {
    return {roundToInt16(cx + x * static_cast<double>(S)), roundToInt16(cy - y * static_cast<double>(S))};
}

int MarkerRadiusFor(int planetRadius, bool brightPoint) {
    return brightPoint ? roundToInt16(0.75 * planetRadius) : planetRadius - 1;
}

PeriodLawGeometry FitPeriodLawScale(int width, int height, const PeriodLawWindowState& s, bool brightPoint) {
    PeriodLawGeometry g;
    g.width = width;
    g.height = height;
    g.landscape = width > height;
    const double W = width;
    const double H = height;
    const double a = s.SemiMajorAxis;
    const double b = s.SemiMinorAxis;
    const double v = s.InitialSpeed;
    const double q = s.OtherApsis;
    // The speed at the far apsis, the largest of an orbit started at its aphelion.
    const float u = static_cast<float>(v / q);
    auto f32 = [](double x) { return static_cast<float>(x); };

    // The orbit's major axis lies along the picture's longer side.
    const auto fitAlong = [&](double along, double across, double longest, int& centre) {
        // Worked: portrait 340 x 400 with a = 4 gives S = 0.45 * 400 / 4 = 45 and a sun at 200 - 3
        // * 45 = 65. This puts the ellipse's middle, a - 1 beyond the sun, at mid-height. If b S
        // would pass 0.45 of the cross side, b sets S instead.
        g.S = f32(0.45 * along / a);
        if (f32(b * g.S) > f32(0.45 * across)) g.S = f32(0.45 * across / b);
        centre = roundToInt16(along / 2 - (a - 1) * g.S);
        // From a = longest on, S and the centre stop depending on a, so larger orbits run past the
        // edge.
        if (a >= longest) {
            g.S = f32(0.45 * along / longest);
            centre = roundToInt16(along / 2 - (longest - 1) * static_cast<double>(g.S));
        }
        if (a < 1) {
            g.S = f32(0.45 * across);
            centre = roundToInt16(along / 2);
        }
        g.A = f32(0.45 * across / v);
        if (q < 1) g.A = f32(0.45 * across / u);
    };
    if (!g.landscape) {
        fitAlong(H, W, 6, g.cy);
        g.cx = roundToInt16(W / 2);
    } else {
        g.cy = roundToInt16(H / 2);
        fitAlong(W, H, 12, g.cx);
    }

    // With v > 1 and q >= 1, l A = 0.1 v * 0.45 across / v, that is 0.045 of the cross side; for
    // 340 pixels that is 15.3, which rounds to 15 under the cap of 16.
    const double l = v > 1 ? 0.1 * v : 0.1 * static_cast<double>(u);
    g.ArrowHead = std::min<int>(roundToInt16(l * g.A), 16);
    g.ArrowHalfWidth = roundToInt16(g.ArrowHead / 3.0);
    // The marker radius depends on the planet radius, which depends on the sun radius, so they are
    // set in this order.
    g.SunRadius = std::clamp<int>(roundToInt16(0.25 * g.S), 12, 25);
    g.PlanetRadius = std::clamp<int>(roundToInt16(0.25 * g.SunRadius), 5, 9);
    g.MarkerRadius = MarkerRadiusFor(g.PlanetRadius, brightPoint);
    return g;
}

}  // namespace thirdlaw
