#include "twobody/vaunder/draw/precession_geometry.h"

#include "common/core/numbers.h"

#include <algorithm>

namespace vaunder {

namespace {
std::int32_t CInt(double x) {
    const std::int64_t v = tessmoor::roundHalfEven(x).value_or(0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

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
    g.CentreX = CInt(width / 2.0);
    g.CentreY = CInt(height / 2.0);
    g.ArrowHead = CInt(0.08 * run.TopSpeed * g.VelocityScale);
    g.ArrowHalfWidth = CInt(g.ArrowHead / 3.0);
    g.PlanetRadius = reduced ? CInt(0.7 * r1 * g.Scale) : CInt(g.Scale);
    std::int32_t m = CInt(0.25 * g.PlanetRadius);
    m = std::min(m, CInt(0.025 * L));
    m = std::max(m, CInt(0.015 * L));
    g.MarkerRadius = std::max(m, 5);
    g.RingRadius = g.MarkerRadius + 1;
    return g;
}

PrinterGeometry FitPrinterGeometry(const PrecessionShared& shared, const PrecessionRun& run,
                                   std::int32_t screenPlanetRadius) {
    PrinterGeometry g;
    const double K = std::min(shared.Print.PrintFigWidth, shared.Print.PrintFigHeight);
    g.Scale = static_cast<float>(0.45 * K / shared.MaxDistance);
    g.VelocityScale = static_cast<float>(0.5 * K / run.TopSpeed);
    g.CentreX = shared.Print.PrintFigLeft + shared.Print.PrintFigWidth / 2;
    g.CentreY = shared.Print.PrintFigTop + shared.Print.PrintFigHeight / 2;
    g.ArrowHead = CInt(0.07 * run.TopSpeed * g.VelocityScale);
    g.ArrowHalfWidth = CInt(g.ArrowHead / 3.0);
    const double r1 = run.OtherApsis;
    g.PlanetRadius = r1 < 1.2 ? CInt(0.8 * r1 * g.Scale) : CInt(g.Scale);
    g.PlanetRadius = std::max(g.PlanetRadius, CInt(0.1 * g.Scale));
    std::int32_t m = CInt(0.3 * screenPlanetRadius);
    m = std::min(m, CInt(0.06 * K));
    g.MarkerRadius = std::max(m, CInt(0.01 * K));
    return g;
}

}  // namespace vaunder
