#pragma once
// The palette, scale and sizes of the main window's picture. Pixels, y downwards; the sun at
// (cx, cy), S pixels per unit of distance, A pixels per unit of speed for the velocity arrow.

#include "common/core/colors.h"
#include "thirdlaw/model/period_law_state.h"

namespace thirdlaw {

using tessmoor::Color;

struct PeriodLawPalette {
    Color background, foreground, brightFill, planetTrace, referenceTrace, sunFill, sunEdge, predicted,
        planetMarker, referenceMarker, outline, timeMark;
    static PeriodLawPalette forSky(bool dark);
};

struct ScreenPoint {
    int x = 0, y = 0;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};

struct PeriodLawGeometry {
    int width = 0, height = 0;
    bool landscape = false;
    int cx = 0, cy = 0;
    float S = 1;  // pixels per unit of distance
    float A = 1;  // pixels per unit of speed
    int SunRadius = 12;
    int PlanetRadius = 5;  // also rings and time marks
    int MarkerRadius = 4;
    int ArrowHead = 0;
    int ArrowHalfWidth = 0;

    // The screen point of (x, y): (CInt(cx + x S), CInt(cy - y S)).
    ScreenPoint toScreen(double x, double y) const;
};

// Fits the orbit of the last reset into a picture of width x height pixels: portrait pictures
// (not wider than high) keep the ellipse's middle in the middle and cap at a = 6, landscape ones
// turn it on its side and cap at a = 12.
PeriodLawGeometry FitPeriodLawScale(int width, int height, const PeriodLawWindowState& s, bool brightPoint);

// The marker radius of the style: 3/4 of the planet radius for bright points, else one less.
int MarkerRadiusFor(int planetRadius, bool brightPoint);

}  // namespace thirdlaw
