/*
 * Fits the drawing scales, origins and body, mark and arrow sizes of the hodograph figure: first
 * for the orbit and velocity pictures on screen, then for a printed figure box. Each function
 * switches on the run's mode to pick an orbit scale and an arrow scale from the picture size, the
 * start speed and the run's conic constants. It then places the origins and derives the body, mark
 * and arrow-head sizes from the orbit scale. A tail shared by all three shapes fills the remaining
 * fields. The two functions read only the run and their sizes, never each other's results.
 */
#include "twobody/fiskell/draw/hodograph_geometry.h"

#include "common/draw/pane_mapping.h"

#include <algorithm>
#include <cmath>

namespace fiskell {

using tessmoor::PixelValue;

namespace {

// A size held to at least a bound, the bound rounded.
std::int32_t atLeast(std::int32_t value, double bound) { return std::max(value, PixelValue(bound)); }

}  // namespace

// Works in pixels of the two pictures: W1 by H1 for the orbit and W2 by H2 for the velocity
// arrows.
HodographGeometry FitHodographGeometry(const HodographRun& run, tessmoor::PixelSize orbitPicture,
                                       tessmoor::PixelSize velocityPicture) {
    const double W1 = orbitPicture.Width, H1 = orbitPicture.Height;
    const double W2 = velocityPicture.Width, H2 = velocityPicture.Height;
    const double v0 = run.StartSpeed;
    const ConicConstants& c = run.conic;
    HodographGeometry g;
    double s1 = 0;
    switch (run.Mode) {
        case HodographMode::ellipse: {
            const double a = c.SemiMajor, b = c.SemiMinor, va = c.FarSpeed;
            // The semi-major axis is fitted to 35% of the height, but if the semi-minor axis would
            // then exceed 35% of the width, the scale is refitted to the width. Example: H1 = 400,
            // a = 2 gives s1 = 70; with b = 1.5 and W1 = 200, 105 > 70, so s1 becomes 0.35 · 200 /
            // 1.5 ≈ 46.7.
            s1 = static_cast<float>(0.35 * H1 / a);
            if (b * s1 > 0.35 * W1) s1 = static_cast<float>(0.35 * W1 / b);
            // The velocity picture must hold an arrow as long as the start speed plus one as long
            // as the far speed, so their sum spans 80% of its width.
            g.ArrowScale = static_cast<float>(0.8 * W2 / (va + v0));
            const double sv = g.ArrowScale;
            // Both origins move left by (v0 − va)/2 in arrow pixels, half that shift for the orbit
            // picture. The orbit origin moves up by half of (a − 1) orbit units.
            g.OrbitOrigin = {PixelValue(W1 / 2 - (v0 - va) / 2 * sv * 0.5), PixelValue(H1 / 2 - (a - 1) * s1 * 0.5)};
            g.VelocityOrigin = {PixelValue(W2 / 2 - (v0 - va) / 2 * sv), PixelValue(H2 / 2)};
            // Below 1 the other apsis sets the body's size (a fifth of it); otherwise a fifth of
            // the unit length does. Either way the radius is then held to at least 0.05 · s1.
            g.BodyRadius = PixelValue(c.OtherApsis < 1 ? 0.2 * c.OtherApsis * s1 : 0.2 * s1);
            g.BodyRadius = atLeast(g.BodyRadius, 0.05 * s1);
            g.MarkRadius = atLeast(PixelValue(0.3 * g.BodyRadius), 0.03 * a * s1);
            g.ArrowHeadLength = PixelValue(0.06 * a * s1);
            break;
        }
        case HodographMode::parabola:
            // The parabola has no finite axis, so 8 units fill 45% of the height and the origin
            // sits 3 units above the centre.
            s1 = static_cast<float>(0.45 * H1 / 8);
            g.ArrowScale = static_cast<float>(0.7 * W2 / v0);
            g.OrbitOrigin = {PixelValue(W1 / 2), PixelValue(H1 / 2 - 3 * s1)};
            g.VelocityOrigin = {PixelValue(0.1 * W2), PixelValue(H2 / 2)};
            g.BodyRadius = PixelValue(0.4 * s1);
            g.MarkRadius = PixelValue(0.65 * g.BodyRadius);
            g.ArrowHeadLength = PixelValue(0.3 * s1);
            break;
        case HodographMode::hyperbola: {
            // The scale falls as the start speed rises (1.4 / v0), keeping faster, wider
            // hyperbolas in the picture.
            s1 = static_cast<float>(0.45 * H1 / 5 * 1.4 / v0);
            g.ArrowScale = static_cast<float>(0.8 * W2 / v0);
            g.OrbitOrigin = {PixelValue(W1 / 2), PixelValue(H1 / 2)};
            // Lift the figure so that the asymptotes leave the picture at its sides, not its foot.
            const std::int32_t t =
                PixelValue(g.OrbitOrigin.Y + g.OrbitOrigin.X * static_cast<double>(c.HypA) / c.HypB - H1);
            // Y grows only when t is negative, by half of its size. Example: Y = 200, X = 300,
            // HypA/HypB = 0.5, H1 = 400 gives t = −50, so Y becomes 225.
            if (t < 0) g.OrbitOrigin.Y = PixelValue(g.OrbitOrigin.Y - t / 2.0);
            g.VelocityOrigin = {PixelValue(0.1 * W2), PixelValue(H2 / 2)};
            g.BodyRadius = PixelValue(0.35 * s1);
            g.MarkRadius = PixelValue(0.5 * g.BodyRadius);
            g.ArrowHeadLength = PixelValue(0.3 * s1);
            break;
        }
    }
    // Shared by all shapes: the trace is drawn 1% wider in scale than the arrows, and an arrow
    // head's half-width is a third of its length.
    g.OrbitScale = static_cast<float>(s1);
    g.TraceScale = static_cast<float>(1.01 * g.ArrowScale);
    g.ArrowHalfWidth = PixelValue(g.ArrowHeadLength / 3.0);
    return g;
}

// The same fitting for the printed figure, in page units, placed inside the box whose corner is
// (Lf, Tf).
PageGeometry FitPageGeometry(const HodographRun& run, const FigureBox& box) {
    const double Wf = box.Width, Hf = box.Height, Lf = box.Left, Tf = box.Top;
    const double v0 = run.StartSpeed;
    const ConicConstants& c = run.conic;
    PageGeometry g;
    double sp = 0;
    switch (run.Mode) {
        case HodographMode::ellipse: {
            const double a = c.SemiMajor, b = c.SemiMinor, va = c.FarSpeed;
            g.ArrowScale = static_cast<float>(0.5 * Wf * 0.85 / (va + v0));
            sp = static_cast<float>(0.5 * Hf * 0.4 / a);
            // The width test and the width limit differ (0.3 against 0.4), as the figure was laid out.
            if (b * sp > 0.5 * Wf * 0.3) sp = static_cast<float>(0.5 * Wf * 0.4 / b);
            // The orbit origin sits at a quarter of the box width and the velocity origin at 76%.
            // Both are moved left by (v0 − va)/2 in arrow units and set at half height.
            const double shift = (v0 - va) / 2 * g.ArrowScale;
            g.OrbitOrigin = {PixelValue(Lf + 0.25 * Wf - shift), PixelValue(Tf + 0.5 * Hf)};
            g.VelocityOrigin = {PixelValue(Lf + 0.76 * Wf - shift), PixelValue(Tf + 0.5 * Hf)};
            g.BodyRadius = PixelValue(c.OtherApsis < 1 ? 0.3 * c.OtherApsis * sp : 0.4 * sp);
            g.BodyRadius = atLeast(g.BodyRadius, 0.05 * sp);
            g.MarkRadius = atLeast(PixelValue(0.35 * g.BodyRadius), 0.03 * a * sp);
            g.ArrowHeadLength = PixelValue(0.2 * a * sp);
            break;
        }
        case HodographMode::parabola:
            g.ArrowScale = static_cast<float>(Wf / 2 * 0.7 / v0);
            sp = static_cast<float>(Hf * 0.22 / 6);
            g.OrbitOrigin = {PixelValue(Lf + 0.22 * Wf), PixelValue(Tf + 0.5 * Hf - 3 * sp)};
            g.VelocityOrigin = {PixelValue(Lf + 0.6 * Wf), PixelValue(Tf + 0.5 * Hf)};
            g.BodyRadius = PixelValue(0.55 * sp);
            g.MarkRadius = PixelValue(0.6 * g.BodyRadius);
            g.ArrowHeadLength = PixelValue(0.9 * sp);
            break;
        case HodographMode::hyperbola:
            g.ArrowScale = static_cast<float>(Wf / 2 * 0.7 / v0);
            sp = static_cast<float>(Hf * 0.22 / 5 * 1.4 / v0);
            g.OrbitOrigin = {PixelValue(Lf + 0.24 * Wf), PixelValue(Tf + 0.5 * Hf)};
            g.VelocityOrigin = {PixelValue(Lf + 0.6 * Wf), PixelValue(Tf + 0.5 * Hf + sp)};
            g.BodyRadius = PixelValue(0.55 * sp);
            g.MarkRadius = PixelValue(0.6 * g.BodyRadius);
            g.ArrowHeadLength = PixelValue(0.5 * sp);
            break;
    }
    g.OrbitScale = static_cast<float>(sp);
    g.ArrowHalfWidth = PixelValue(g.ArrowHeadLength / 3.0);
    // Only open shapes get half extents, in orbit units: Wf = 2000 with sp = 50 gives HalfWidth
    // 10. The sp > 0 test keeps the division defined. The ellipse leaves both at their defaults.
    if (run.Mode != HodographMode::ellipse && sp > 0) {
        g.HalfWidth = static_cast<float>(0.25 * Wf / sp);
        g.HalfHeight = static_cast<float>(0.5 * Hf / sp);
    }
    return g;
}

}  // namespace fiskell
