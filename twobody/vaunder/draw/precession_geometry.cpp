/*
 * Turns the picture's size or the page's figure box, with the run's top speed, its other apsis r1
 * and the shared largest distance, into the pixel sizes the figure draws with.
 */
#include "twobody/vaunder/draw/precession_geometry.h"

#include "common/core/numbers.h"

#include <algorithm>

namespace vaunder {

using tessmoor::nearestInteger;

ScreenGeometry FitScreenGeometry(int width, int height, const PrecessionShared& shared, const PrecessionRun& run) {
    ScreenGeometry g;
    g.Width = width;
    g.Height = height;
    const double L = width > height ? height : width;
    const double r1 = run.OtherApsis;
    const bool reduced = r1 < 1.25;
    g.Scale = static_cast<float>(0.45 * L / shared.MaxDistance);
    if (reduced) g.Scale = static_cast<float>(g.Scale * 0.95);
    g.VelocityScale = static_cast<float>(0.45 * L / run.TopSpeed);
    g.CentreX = nearestInteger(width / 2.0, INT32_MIN, INT32_MAX);
    g.CentreY = nearestInteger(height / 2.0, INT32_MIN, INT32_MAX);
    g.ArrowHead = nearestInteger(0.08 * run.TopSpeed * g.VelocityScale, INT32_MIN, INT32_MAX);
    g.ArrowHalfWidth = nearestInteger(g.ArrowHead / 3.0, INT32_MIN, INT32_MAX);
    g.PlanetRadius = reduced ? nearestInteger(0.7 * r1 * g.Scale, INT32_MIN, INT32_MAX) : nearestInteger(g.Scale, INT32_MIN, INT32_MAX);
    // Example: width 1024, height 768, MaxDistance 3, r1 at least 1.25: s = 115.2 and P = 115, so
    // 0.25 P = 28.75 rounds to 29, is cut to CInt(19.2) = 19, and stays above the floor
    // CInt(11.52) = 12.
    std::int32_t m = nearestInteger(0.25 * g.PlanetRadius, INT32_MIN, INT32_MAX);
    m = std::min(m, nearestInteger(0.025 * L, INT32_MIN, INT32_MAX));
    m = std::max(m, nearestInteger(0.015 * L, INT32_MIN, INT32_MAX));
    g.MarkerRadius = std::max(m, 5);
    // One pixel beyond the disc, so the ring drawn around a plain marker clears its outline.
    g.RingRadius = g.MarkerRadius + 1;
    return g;
}

PrinterGeometry FitPrinterGeometry(const PrecessionShared& shared, const PrecessionRun& run,
                                   const tessmoor::PrintFigureBox& box, std::int32_t screenPlanetRadius) {
    PrinterGeometry g;
    const double K = std::min(box.PrintFigWidth, box.PrintFigHeight);
    g.Scale = static_cast<float>(0.45 * K / shared.MaxDistance);
    g.VelocityScale = static_cast<float>(0.5 * K / run.TopSpeed);
    g.CentreX = box.PrintFigLeft + box.PrintFigWidth / 2;
    g.CentreY = box.PrintFigTop + box.PrintFigHeight / 2;
    g.ArrowHead = nearestInteger(0.07 * run.TopSpeed * g.VelocityScale, INT32_MIN, INT32_MAX);
    g.ArrowHalfWidth = nearestInteger(g.ArrowHead / 3.0, INT32_MIN, INT32_MAX);
    const double r1 = run.OtherApsis;
    // With r1 = 0.1 the reduced radius 0.08 scale falls below the floor CInt(0.1 scale) that is
    // applied next, and is raised to it.
    g.PlanetRadius = r1 < 1.2 ? nearestInteger(0.8 * r1 * g.Scale, INT32_MIN, INT32_MAX) : nearestInteger(g.Scale, INT32_MIN, INT32_MAX);
    g.PlanetRadius = std::max(g.PlanetRadius, nearestInteger(0.1 * g.Scale, INT32_MIN, INT32_MAX));
    // The page marker is sized from the screen's planet radius in pixels, so the screen fit must
    // come first: with P = 50 and K = 3000, 0.3 P = 15 is raised to CInt(30) = 30.
    std::int32_t m = nearestInteger(0.3 * screenPlanetRadius, INT32_MIN, INT32_MAX);
    m = std::min(m, nearestInteger(0.06 * K, INT32_MIN, INT32_MAX));
    g.MarkerRadius = std::max(m, nearestInteger(0.01 * K, INT32_MIN, INT32_MAX));
    return g;
}

}  // namespace vaunder
