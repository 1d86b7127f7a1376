#include "twobody/calmoth/model/area_law_run.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace calmoth {

using tessmoor::nearestInteger;
using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {

constexpr double kPiValue = 3.14159265358979;

// The ellipse with its long axis up the picture: the start at the top, the sun below it.
void standingEllipse(AreaLawState& run, double v, double W, double H) {
    const double a = run.SemiMajor, b = run.SemiMinor, r2 = run.OtherApsis;
    AreaLawLayout& l = run.layout;
    double s = a >= 10 ? 0.45 * H / 10 : 0.45 * H / a;
    const double farSpeed = v / r2;
    l.ArrowScale = r2 < 1 ? 0.45 * W / farSpeed : 0.45 * W / v;
    if (a < 10 && b * s > 0.45 * W) s = 0.45 * W / b;
    std::int32_t R = nearestInteger(0.25 * s, -32768, 32767);
    if (r2 < 1) R = nearestInteger(0.35 * r2 * s, -32768, 32767);
    if (a > 4) R = nearestInteger(0.5 * s, -32768, 32767);
    if (0.06 * s > R) R = nearestInteger(0.06 * s, -32768, 32767);
    if (R > 0.03 * (W + H)) R = nearestInteger(0.03 * (W + H), -32768, 32767);
    l.SunRadius = std::max(std::min(R, 20), 8);
    l.BodyRadius = std::max(nearestInteger(0.3 * l.SunRadius, -32768, 32767), 4);
    l.FocusX = nearestInteger(W / 2, -32768, 32767);
    l.FocusY = a >= 10 ? nearestInteger(H / 2 - 9 * s, -32768, 32767) : nearestInteger(H / 2 - (a - 1) * s, -32768, 32767);
    l.Scale = s;
    l.LyingOnItsSide = false;
    run.body.start(0, 1, v, 0);
}

// The ellipse of a wide picture on its side: the start left of the sun, moving up.
void lyingEllipse(AreaLawState& run, double v, double W, double H) {
    const double a = run.SemiMajor, b = run.SemiMinor, r2 = run.OtherApsis;
    AreaLawLayout& l = run.layout;
    double s = a >= 20 ? 0.45 * W / 20 : 0.45 * W / a;
    l.ArrowScale = r2 < 1 ? 0.45 * H / (v / r2) : 0.45 * H / v;
    if (a < 20 && b * s > 0.45 * H) s = 0.45 * H / b;
    l.FocusX = a > 20 ? nearestInteger(W / 2 - 19 * s, -32768, 32767) : nearestInteger(W / 2 - (a - 1) * s, -32768, 32767);
    l.FocusY = nearestInteger(H / 2, -32768, 32767);
    std::int32_t R = nearestInteger(0.25 * s, -32768, 32767);
    if (a > 8) R = nearestInteger(0.5 * s, -32768, 32767);
    if (r2 < 1) R = nearestInteger(0.25 * r2 * s, -32768, 32767);
    if (0.06 * s > R) R = nearestInteger(0.06 * s, -32768, 32767);
    if (R > 0.03 * (W + H)) R = nearestInteger(0.03 * (W + H), -32768, 32767);
    l.SunRadius = std::max(std::min(R, 35), 15);
    std::int32_t body = std::max(nearestInteger(0.25 * l.SunRadius, -32768, 32767), 5);
    if (a < 10 && 0.03 * a * s > body) body = nearestInteger(0.03 * a * s, -32768, 32767);
    if (a > 10 && 0.3 * s > body) body = nearestInteger(0.3 * s, -32768, 32767);
    l.BodyRadius = body;
    l.Scale = s;
    l.LyingOnItsSide = true;
    run.body.start(-1, 0, 0, v);
}

void ellipse(AreaLawState& run, double v, double q, double W, double H, bool decimalComma) {
    run.Kind = OrbitKind::ellipse;
    const double a = 1 / (2 - q);
    run.SemiMajor = a;
    run.SemiMinor = v * std::sqrt(a);
    run.OtherApsis = q * a;
    run.EccSigned = q - 1;
    run.Label = run.EccSigned != 0
                    ? " Эллиптическая орбита \n Большая полуось " + tessmoor::formatNumber(a, "#0.0#", decimalComma)
                    : std::string(" Круговая орбита ");
    const double g = a * run.SemiMinor;
    run.AreaFactor = 1000 * g > 99999 ? 10 : 1000 * g > 9999 ? 100 : 1000;
    run.TheoryArea = g * run.AreaFactor;
    run.TimeSpan = 2 * kPiValue * std::sqrt(a * a * a);
    standingEllipse(run, v, W, H);
    if (q > 2 - 20 * kParabolaTolerance) {
        run.Kind = OrbitKind::nearParabolic;
        run.IncomingPending = kTrue;
        run.TimeSpan = 2 * kPiValue * 10;
        run.AreaFactor = 1000;
        run.TheoryArea = v * (2 * kPiValue * 10) / 16 / 2 * 1000;
    }
    if (W > H && run.Kind == OrbitKind::ellipse) lyingEllipse(run, v, W, H);
}

void openOrbitLayout(AreaLawState& run, double v, double W, double H) {
    AreaLawLayout& l = run.layout;
    l.Scale = 0.45 * H / 10;
    l.FocusX = nearestInteger(W / 2, -32768, 32767);
    l.FocusY = nearestInteger(H / 2 - 9 * l.Scale, -32768, 32767);
    l.ArrowScale = 0.45 * W / v;
    l.LyingOnItsSide = false;
}

void parabola(AreaLawState& run, double W, double H) {
    // sqrt 2 as the box shows it, four decimals, and its square.
    const double v = kParabolaSpeed;
    run.InitialSpeed = v;
    run.SpeedSq = v * v;
    run.Kind = OrbitKind::parabola;
    run.Label = " Параболическая траектория ";
    openOrbitLayout(run, v, W, H);
    run.TimeSpan = 2 * kPiValue * 10;
    run.AreaFactor = 1000;
    run.TheoryArea = v * (2 * kPiValue * 10) / 16 / 2 * 1000;
    run.layout.SunRadius = nearestInteger(0.5 * run.layout.Scale, -32768, 32767);
    run.layout.BodyRadius = nearestInteger(0.5 * run.layout.SunRadius, -32768, 32767);
    run.body.start(0, 1, std::sqrt(run.SpeedSq), 0);
    run.IncomingPending = kTrue;
}

void hyperbola(AreaLawState& run, double v, double q, double W, double H) {
    run.Kind = OrbitKind::hyperbola;
    run.Label = " Гиперболическая траектория ";
    run.HypB = 1 / std::sqrt(1 - 2 / q);
    run.HypA = 0.5 / (q / 2 - 1);
    run.HypC = 1 + run.HypA;
    openOrbitLayout(run, v, W, H);
    AreaLawLayout& l = run.layout;
    // The asymptotes' ends at the picture's side edges stay above its bottom.
    const std::int32_t d = nearestInteger(l.FocusY + l.FocusX * run.HypA / run.HypB - H, -32768, 32767);
    if (d < 0) l.FocusY = nearestInteger(l.FocusY - d / 2.0, -32768, 32767);
    run.TimeSpan = 2 * kPiValue * 15;
    run.AreaFactor = 1000;
    run.TheoryArea = v * (2 * kPiValue * 15) / 16 / 2 * 1000;
    l.SunRadius = nearestInteger(0.5 * l.Scale, -32768, 32767);
    l.BodyRadius = nearestInteger(0.6 * l.SunRadius, -32768, 32767);
    run.body.start(0, 1, v, 0);
    run.IncomingPending = kTrue;
}

}  // namespace

void ResetAreaLawRun(AreaLawState& run, double v, double q, double width, double height, bool decimalComma) {
    run.InitialSpeed = v;
    run.SpeedSq = q;
    run.Finished = false;
    run.IncomingPending = kFalse;
    run.HypA = run.HypB = run.HypC = 0;
    const double W = std::max(width, 1.0), H = std::max(height, 1.0);
    if (q < 2 - kParabolaTolerance) {
        ellipse(run, v, q, W, H, decimalComma);
    } else if (q <= 2 + kParabolaTolerance) {
        parabola(run, W, H);
    } else {
        hyperbola(run, v, q, W, H);
    }
    // A wide picture has half the arrows' scale: the start arrow then ends below the label in
    // the picture's top left corner.
    if (W > H) run.layout.ArrowScale /= 2;
    // The arrowhead: for a slow start on an ellipse whose other apsis is the perihelion, sized by
    // the speed there.
    const double farSpeed = run.Kind == OrbitKind::ellipse || run.Kind == OrbitKind::nearParabolic
                                ? run.InitialSpeed / run.OtherApsis
                                : 0;
    const double f = run.InitialSpeed > 1 ? 0.05 * run.InitialSpeed : 0.05 * farSpeed;
    run.layout.ArrowHeadLength = nearestInteger(f * run.layout.ArrowScale, -32768, 32767);
    run.layout.ArrowHalfWidth = nearestInteger(run.layout.ArrowHeadLength / 3.0, -32768, 32767);
    run.SectorIndex = 0;
    run.TickInSector = 0;
    run.AreaSum = 0;
    run.step = tessmoor::KeplerStepConstants::forStep(run.TimeSpan / run.SectorCount / run.TicksPerSector /
                                                      run.StepsPerTick / run.SubstepsPerStep);
}

void KeplerSubstepsWithArea(AreaLawState& run) {
    tessmoor::KeplerBody& b = run.body;
    for (std::int32_t i = 0; i < run.SubstepsPerStep; ++i) {
        tessmoor::KeplerStep(b, run.step);
        run.AreaSum += std::abs(b.x * b.dy - b.y * b.dx);
    }
}

double SectorFigure(const AreaLawState& run) {
    if (IsOpen(run.Kind)) return run.AreaSum / 2 * run.AreaFactor;
    return run.AreaSum / 2 / kPiValue / run.TicksPerSector * run.TickInSector * run.SectorCount * run.AreaFactor;
}

AreaLawTickEnd AreaLawTick(AreaLawState& run, AreaLawSink& sink) {
    if (run.TickInSector < run.TicksPerSector) {
        ++run.TickInSector;
        for (std::int32_t i = 0; i < run.StepsPerTick; ++i) {
            KeplerSubstepsWithArea(run);
            sink.bodyStepped();
        }
        sink.sectorFigureShown(SectorFigure(run), run.TickInSector == run.TicksPerSector);
        return AreaLawTickEnd::moved;
    }
    run.TickInSector = 0;
    run.AreaSum = 0;
    ++run.SectorIndex;
    if (run.SectorIndex < run.SectorCount) {
        sink.sectorBegins();
        return AreaLawTickEnd::sectorEnded;
    }
    if (IsOpen(run.Kind) && tessmoor::IsSet(run.IncomingPending)) {
        run.body.x = -run.body.x;
        run.body.vy = -run.body.vy;
        run.SectorIndex = 0;
        run.IncomingPending = kFalse;
        sink.halfTurned();
        return AreaLawTickEnd::turned;
    }
    run.Running = kFalse;
    run.Finished = true;
    sink.runEnded();
    return AreaLawTickEnd::ended;
}

double ExampleSpeed(AreaLawExample example) {
    switch (example) {
        case AreaLawExample::elliptic: return 1.25;
        case AreaLawExample::parabolic: return kParabolaSpeed;
        case AreaLawExample::hyperbolic: return 1.47;
    }
    return 1.25;
}

std::optional<AreaLawExample> ExampleForCommandLine(std::string_view line) {
    // Of the entries 0 to 2 the line may name, 1 and 2 are the examples; 0 starts as with no line.
    const std::optional<int> index = tessmoor::IndexForCommandLine(line, 3);
    if (index == 1) return AreaLawExample::parabolic;
    if (index == 2) return AreaLawExample::hyperbolic;
    return std::nullopt;
}

}  // namespace calmoth
