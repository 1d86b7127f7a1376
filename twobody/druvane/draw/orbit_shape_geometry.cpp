/*
 * Computes where the orbit-shape figure's parts stand, from the run's conic and the picture sizes.
 * FitShapeGeometry lays out the two screen pictures: it picks one of two internal fitters by orbit
 * mode, then derives the fields that every mode shares. FitShapePage lays out the elliptic figure
 * inside a printed figure box. Both put the sun's focus on a vertical axis, set a scale in pixels
 * per unit length, put the bars' top at the reference level and space the bars so that one run of
 * marks fills its share of the chart. Nothing is kept between calls, so each result depends only
 * on its arguments.
 */
#include "twobody/druvane/draw/orbit_shape_geometry.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace druvane {

using tessmoor::roundToInt16;

namespace {

// Fills the fields for the elliptic screen figure. The start apsis lies one unit above the focus,
// so RefY is one Scale above FocusY and the far apsis is OtherApsis units below the focus.
void fitEllipse(ShapeGeometry& g, const OrbitShapeRun& run, double w1, double h1, double w2) {
    const OrbitConic& c = run.conic;
    const double a = c.SemiMajor, b = c.SemiMinor;
    // The ellipse first takes 90 % of the height, unless its minor axis would then be wider than
    // 90 % of the width. Example: h1 = 400, w1 = 500, a = 2 and b = 1.5 give Scale 90; b·90 = 135
    // stays under 225, so Scale is kept, FocusY is 200 − 90 = 110 and SecondFocusY is 290.
    g.Scale = 0.45 * h1 / a;
    if (b * g.Scale > 0.45 * w1) g.Scale = 0.45 * w1 / b;
    g.FocusX = roundToInt16(w1 / 2);
    // The ellipse's centre at the picture's centre.
    g.FocusY = roundToInt16(h1 / 2 - (a - 1) * g.Scale);
    g.SecondFocusX = g.FocusX;
    g.SecondFocusY = roundToInt16(h1 / 2 + (a - 1) * g.Scale);
    // The sun's radius grows for wide orbits and shrinks when the far apsis is closer than one
    // unit. It never falls under 0.05 Scale, and it is finally held to 15..35 pixels.
    std::int32_t sun = roundToInt16(0.2 * g.Scale);
    if (c.OtherApsis > 3) sun = roundToInt16(0.3 * g.Scale);
    if (c.OtherApsis < 1) sun = roundToInt16(0.3 * c.OtherApsis * g.Scale);
    if (0.05 * g.Scale > sun) sun = roundToInt16(0.05 * g.Scale);
    g.SunRadius = std::clamp(sun, 15, 35);
    // The body is the larger of a fifth of the sun and 0.02 a Scale, held to 5..10 pixels.
    std::int32_t body = roundToInt16(0.2 * g.SunRadius);
    if (0.02 * a * g.Scale > body) body = roundToInt16(0.02 * a * g.Scale);
    g.BodyRadius = std::clamp(body, 5, 10);
    g.RefY = roundToInt16(g.FocusY - g.Scale);
    g.OtherApsisY = roundToInt16(g.FocusY + c.OtherApsis * g.Scale);
    // Bars start at 10 % of the chart width, and MarksPerRun spacings cover the next 80 %.
    g.BarStartX = roundToInt16(0.1 * w2);
    g.BarSpacing = 0.8 * w2 / run.MarksPerRun;
    g.ArrowLength = roundToInt16(0.05 * a * g.Scale);
}

// Parabola and hyperbola share the focus column and the symbol sizes. Only the hyperbola sets a
// second focus, and OtherApsisY stays 0 for both.
void fitOpen(ShapeGeometry& g, const OrbitShapeRun& run, double w1, double h1, double w2) {
    const OrbitConic& c = run.conic;
    g.FocusX = roundToInt16(w1 / 2);
    if (run.Mode == OrbitMode::parabola) {
        // The parabola's figure spans 10 units in 90 % of the height, with its focus 8 units above
        // the picture's centre.
        g.Scale = 0.45 * h1 / 10;
        g.FocusY = roundToInt16(h1 / 2 - 8 * g.Scale);
        g.SunRadius = std::clamp<std::int32_t>(roundToInt16(0.35 * g.Scale), 5, 15);
        g.RefY = roundToInt16(g.FocusY - 2 * g.Scale);  // the directrix y = 2
    } else {
        // The hyperbola spans 5 HypB. Its second focus sits 2 HypC above the first, which puts it
        // exactly one Scale below the picture's top; RefY lands two Scales below the top.
        g.Scale = 0.45 * h1 / c.HypB / 5;
        g.FocusY = roundToInt16((2 * c.HypC + 1) * g.Scale);
        g.SecondFocusX = g.FocusX;
        g.SecondFocusY = roundToInt16(g.FocusY - 2 * c.HypC * g.Scale);
        g.RefY = roundToInt16(g.FocusY - (2 * c.HypC - 1) * g.Scale);
        g.SunRadius = std::clamp<std::int32_t>(roundToInt16(0.5 * g.Scale), 5, 15);
    }
    g.BodyRadius = std::clamp<std::int32_t>(roundToInt16(0.65 * g.SunRadius), 4, 6);
    // Open orbits start their bars at the orbit picture's focus column, and MarksPerRun spacings
    // cover half of 85 % of the chart width.
    g.BarStartX = g.FocusX;
    g.BarSpacing = 0.85 * w2 / run.MarksPerRun / 2;
    g.ArrowLength = roundToInt16(0.5 * g.BarSpacing);
}

}  // namespace

ShapeGeometry FitShapeGeometry(const OrbitShapeRun& run, double orbitWidth, double height, double chartWidth) {
    ShapeGeometry g;
    if (run.Mode == OrbitMode::ellipse) {
        fitEllipse(g, run, orbitWidth, height, chartWidth);
    } else {
        fitOpen(g, run, orbitWidth, height, chartWidth);
    }
    // TicksPerMark steps of CurveStep add up to one BarSpacing, so the curve reaches the next
    // bar's x after one mark. Example: ArrowLength 9 gives an ArrowHalfWidth of 2.25, rounded to
    // 2; BarHalfGap stays 0 for every mode except the hyperbola.
    g.CurveStep = g.BarSpacing / run.TicksPerMark;
    g.ArrowHalfWidth = roundToInt16(g.ArrowLength / 4.0);
    if (run.Mode == OrbitMode::hyperbola) g.BarHalfGap = g.ArrowHalfWidth / 2.0;
    return g;
}

// Follows the screen ellipse in page proportions. The ellipse's width is held to 43 % of the box,
// the sun and body have no pixel clamps, and the arrowheads are a third of their length wide.
ShapePageGeometry FitShapePage(const OrbitShapeRun& run, const FigureBox& box) {
    const OrbitConic& c = run.conic;
    const double a = c.SemiMajor, b = c.SemiMinor;
    ShapePageGeometry g;
    g.Scale = 0.45 * box.Height / a;
    if (b * g.Scale > 0.5 * box.Width * 0.43) g.Scale = 0.5 * box.Width * 0.43 / b;
    g.FocusX = roundToInt16(box.Left + 0.24 * box.Width);
    g.FocusY = roundToInt16(box.Top + 0.5 * box.Height - (a - 1) * g.Scale);
    g.SecondFocusX = g.FocusX;
    g.SecondFocusY = roundToInt16(box.Top + 0.5 * box.Height + (a - 1) * g.Scale);
    std::int32_t sun = roundToInt16(0.35 * g.Scale);
    if (c.OtherApsis > 4) sun = roundToInt16(0.4 * g.Scale);
    if (c.OtherApsis < 1) sun = roundToInt16(0.4 * c.OtherApsis * g.Scale);
    if (0.05 * g.Scale > sun) sun = roundToInt16(0.05 * g.Scale);
    g.SunRadius = sun;
    g.BodyRadius = roundToInt16(0.35 * g.SunRadius);
    if (0.03 * a * g.Scale > g.BodyRadius) g.BodyRadius = roundToInt16(0.03 * a * g.Scale);
    g.RefY = roundToInt16(g.FocusY - g.Scale);
    g.OtherApsisY = roundToInt16(g.FocusY + c.OtherApsis * g.Scale);
    // Bars start 27.5 % of the box right of the focus, which is 51.5 % across the box, and
    // MarksPerRun spacings cover 45 % of its width.
    g.BarStartX = roundToInt16(g.FocusX + 0.275 * box.Width);
    g.BarSpacing = 0.9 * box.Width / 2 / run.MarksPerRun;
    g.CurveStep = g.BarSpacing / run.TicksPerMark;
    g.ArrowLength = roundToInt16(0.05 * a * g.Scale);
    g.ArrowHalfWidth = roundToInt16(g.ArrowLength / 3.0);
    return g;
}

}  // namespace druvane
