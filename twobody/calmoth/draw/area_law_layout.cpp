#include "twobody/calmoth/draw/area_law_layout.h"

#include "common/draw/pane_mapping.h"

#include <algorithm>

namespace calmoth {

using tessmoor::PixelValue;

namespace {

// The ellipse with its long axis up the picture: the start at the top, the sun below it.
AreaLawLayout standingEllipse(const AreaLawState& run, double W, double H) {
    const double a = run.conic.SemiMajor, b = run.conic.SemiMinor, r2 = run.conic.OtherApsis, v = run.InitialSpeed;
    AreaLawLayout l;
    double s = a >= 10 ? 0.45 * H / 10 : 0.45 * H / a;
    const double farSpeed = v / r2;
    l.ArrowScale = r2 < 1 ? 0.45 * W / farSpeed : 0.45 * W / v;
    if (a < 10 && b * s > 0.45 * W) s = 0.45 * W / b;
    std::int32_t R = PixelValue(0.25 * s);
    if (r2 < 1) R = PixelValue(0.35 * r2 * s);
    if (a > 4) R = PixelValue(0.5 * s);
    if (0.06 * s > R) R = PixelValue(0.06 * s);
    if (R > 0.03 * (W + H)) R = PixelValue(0.03 * (W + H));
    l.SunRadius = std::max(std::min(R, 20), 8);
    l.BodyRadius = std::max(PixelValue(0.3 * l.SunRadius), 4);
    l.FocusX = PixelValue(W / 2);
    l.FocusY = a >= 10 ? PixelValue(H / 2 - 9 * s) : PixelValue(H / 2 - (a - 1) * s);
    l.Scale = s;
    return l;
}

// The ellipse of a wide picture on its side: the start left of the sun, moving up.
AreaLawLayout lyingEllipse(const AreaLawState& run, double W, double H) {
    const double a = run.conic.SemiMajor, b = run.conic.SemiMinor, r2 = run.conic.OtherApsis, v = run.InitialSpeed;
    AreaLawLayout l;
    double s = a >= 20 ? 0.45 * W / 20 : 0.45 * W / a;
    l.ArrowScale = r2 < 1 ? 0.45 * H / (v / r2) : 0.45 * H / v;
    if (a < 20 && b * s > 0.45 * H) s = 0.45 * H / b;
    l.FocusX = a > 20 ? PixelValue(W / 2 - 19 * s) : PixelValue(W / 2 - (a - 1) * s);
    l.FocusY = PixelValue(H / 2);
    std::int32_t R = PixelValue(0.25 * s);
    if (a > 8) R = PixelValue(0.5 * s);
    if (r2 < 1) R = PixelValue(0.25 * r2 * s);
    if (0.06 * s > R) R = PixelValue(0.06 * s);
    if (R > 0.03 * (W + H)) R = PixelValue(0.03 * (W + H));
    l.SunRadius = std::max(std::min(R, 35), 15);
    std::int32_t body = std::max(PixelValue(0.25 * l.SunRadius), 5);
    if (a < 10 && 0.03 * a * s > body) body = PixelValue(0.03 * a * s);
    if (a > 10 && 0.3 * s > body) body = PixelValue(0.3 * s);
    l.BodyRadius = body;
    l.Scale = s;
    return l;
}

// A parabola or a hyperbola: ten start distances in 0.45 of the height, the sun nine of them
// above the middle; the sun's radius half a start distance, the body's `bodyShare` of the sun's.
AreaLawLayout openOrbit(const AreaLawState& run, double W, double H, double bodyShare) {
    AreaLawLayout l;
    l.Scale = 0.45 * H / 10;
    l.FocusX = PixelValue(W / 2);
    l.FocusY = PixelValue(H / 2 - 9 * l.Scale);
    l.ArrowScale = 0.45 * W / run.InitialSpeed;
    l.SunRadius = PixelValue(0.5 * l.Scale);
    l.BodyRadius = PixelValue(bodyShare * l.SunRadius);
    return l;
}

AreaLawLayout hyperbola(const AreaLawState& run, double W, double H) {
    AreaLawLayout l = openOrbit(run, W, H, 0.6);
    // The asymptotes' ends at the picture's side edges stay above its bottom.
    const std::int32_t d = PixelValue(l.FocusY + l.FocusX * run.conic.HypA / run.conic.HypB - H);
    if (d < 0) l.FocusY = PixelValue(l.FocusY - d / 2.0);
    return l;
}

}  // namespace

AreaLawLayout LayOutAreaLaw(const AreaLawState& run, double width, double height) {
    const double W = std::max(width, 1.0), H = std::max(height, 1.0);
    AreaLawLayout l;
    switch (run.Kind) {
        case OrbitKind::ellipse:
            l = run.LyingOnItsSide ? lyingEllipse(run, W, H) : standingEllipse(run, W, H);
            break;
        case OrbitKind::nearParabolic: l = standingEllipse(run, W, H); break;
        case OrbitKind::parabola: l = openOrbit(run, W, H, 0.5); break;
        case OrbitKind::hyperbola: l = hyperbola(run, W, H); break;
    }
    // A wide picture has half the arrows' scale: the start arrow then ends below the label in
    // the picture's top left corner.
    if (W > H) l.ArrowScale /= 2;
    // The arrowhead: for a slow start on an ellipse whose other apsis is the perihelion, sized by
    // the speed there.
    const double farSpeed = run.Kind == OrbitKind::ellipse || run.Kind == OrbitKind::nearParabolic
                                ? run.InitialSpeed / run.conic.OtherApsis
                                : 0;
    const double f = run.InitialSpeed > 1 ? 0.05 * run.InitialSpeed : 0.05 * farSpeed;
    l.ArrowHeadLength = PixelValue(f * l.ArrowScale);
    l.ArrowHalfWidth = PixelValue(l.ArrowHeadLength / 3.0);
    return l;
}

}  // namespace calmoth
