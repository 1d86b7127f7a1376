#pragma once
// The pixel geometry of vaunder's figure: the picture's scale, centre, planet, marker and arrow
// sizes, and their twins on the printed figure. Computed at each reset from the run's apsides.

#include "common/core/print_host.h"
#include "twobody/vaunder/model/precession_state.h"

#include <cstdint>

namespace vaunder {

struct ScreenGeometry {
    float Scale = 1;          // s, pixels per planet radius
    float VelocityScale = 1;  // pixels per unit of speed
    std::int32_t CentreX = 0, CentreY = 0;
    std::int32_t ArrowHead = 0, ArrowHalfWidth = 0;
    std::int32_t PlanetRadius = 0;  // P
    std::int32_t MarkerRadius = 5;  // m
    std::int32_t RingRadius = 6;    // m + 1
    std::int32_t Width = 0, Height = 0;

    // A model point in pixels, unrounded: (cx + x s, cy - y s).
    double toX(double x) const { return CentreX + x * Scale; }
    double toY(double y) const { return CentreY - y * Scale; }
};

// L the picture's shorter side: s = 0.45 L / r_max (x 0.95 when r1 < 1.25); velocity scale
// 0.45 L / v_top; head A = CInt(0.08 v_top velocity scale), half-width CInt(A/3); planet
// P = CInt(s), or CInt(0.7 r1 s) when r1 < 1.25 (drawn reduced); marker m = CInt(0.25 P) held
// to CInt(0.015 L) .. CInt(0.025 L) and at least 5.
ScreenGeometry FitScreenGeometry(int width, int height, const PrecessionShared& shared, const PrecessionRun& run);

struct PrinterGeometry {
    float Scale = 0;          // PrinterScale
    float VelocityScale = 0;
    std::int32_t CentreX = 0, CentreY = 0;
    std::int32_t ArrowHead = 0, ArrowHalfWidth = 0;
    std::int32_t PlanetRadius = 0;  // Pp
    std::int32_t MarkerRadius = 0;  // Mp
    double toX(double x) const { return CentreX + x * Scale; }
    double toY(double y) const { return CentreY - y * Scale; }
};

// K the smaller side of the figure box on the page: scale 0.45 K / r_max, velocity scale
// 0.5 K / v_top, head CInt(0.07 v_top velocity scale); Pp = CInt(scale), or CInt(0.8 r1 scale)
// when r1 < 1.2, never below CInt(0.1 scale); Mp = CInt(0.3 P) of the screen planet, held to
// CInt(0.01 K) .. CInt(0.06 K).
PrinterGeometry FitPrinterGeometry(const PrecessionShared& shared, const PrecessionRun& run,
                                   const tessmoor::PrintFigureBox& box, std::int32_t screenPlanetRadius);

}  // namespace vaunder
