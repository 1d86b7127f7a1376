#pragma once
// Where the orbit-shape figure stands: the scale, the foci, the reference levels and the symbol
// sizes of the two screen pictures (the orbit on the left, the bar chart of the focal distances on
// the right, both on the orbit's vertical scale), and of the printed figure, whose orbit has its
// focus at 24 % of the figure box and whose bars span 45 % of it from 51.5 %.
// Pixel values are whole, rounded half to even; scales are pixels per unit length.

#include "twobody/druvane/model/orbit_shape_run.h"

#include <cstdint>

namespace druvane {

struct ShapeGeometry {
    double Scale = 0;
    std::int32_t FocusX = 0, FocusY = 0;
    std::int32_t SecondFocusX = 0, SecondFocusY = 0;
    std::int32_t SunRadius = 0, BodyRadius = 0;
    std::int32_t RefY = 0;          // start apsis, directrix or far vertex: the bars' top
    std::int32_t OtherApsisY = 0;   // ellipse
    double BarStartX = 0;           // x of the first bar in the chart
    double BarSpacing = 0, CurveStep = 0;
    std::int32_t ArrowLength = 0, ArrowHalfWidth = 0;
    double BarHalfGap = 0;          // hyperbola: half the gap between its two bars
};

struct FigureBox {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ShapePageGeometry {
    double Scale = 0;
    std::int32_t FocusX = 0, FocusY = 0, SecondFocusX = 0, SecondFocusY = 0;
    std::int32_t SunRadius = 0, BodyRadius = 0;
    std::int32_t RefY = 0, OtherApsisY = 0;
    std::int32_t BarStartX = 0;
    double BarSpacing = 0, CurveStep = 0;
    std::int32_t ArrowLength = 0, ArrowHalfWidth = 0;
};

ShapeGeometry FitShapeGeometry(const OrbitShapeRun& run, double orbitWidth, double height, double chartWidth);
// The elliptic figure on the page.
ShapePageGeometry FitShapePage(const OrbitShapeRun& run, const FigureBox& box);

}  // namespace druvane
