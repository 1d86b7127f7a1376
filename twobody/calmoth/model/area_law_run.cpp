/*
 * Sets up and steps the area-law run. ResetAreaLawRun sorts the speed's square q into ellipse,
 * parabola or hyperbola. It fills in the conic, caption, time span, area factor and expected
 * sector figure, places the body and derives the integrator step, so it must come before any
 * AreaLawTick. Each tick then moves the body through the sectors, sums the swept area and reports
 * to an AreaLawSink.
 */
#include "twobody/calmoth/model/area_law_run.h"

#include "common/core/numbers.h"
#include "twobody/model/apsis_conic.h"
#include "twobody/model/speed_box_run.h"

#include <cmath>

namespace calmoth {

using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {

constexpr double kPiValue = 3.14159265358979;

void ellipse(AreaLawState& run, double v, double q, bool widePicture, bool decimalComma) {
    run.Kind = OrbitKind::ellipse;
    run.conic = twobody::ApsisConicOf<double>(twobody::ConicKind::ellipse, v, q);
    const double a = run.conic.SemiMajor;
    run.Label = run.conic.EccSigned != 0
                    ? " Эллиптическая орбита \n Большая полуось " + tessmoor::formatNumber(a, "#0.0#", decimalComma)
                    : std::string(" Круговая орбита ");
    const double g = a * run.conic.SemiMinor;
    // Keeps a b × factor to four digits: v = 1.36 gives a b ≈ 23.32, and 1000 a b ≈ 23320 > 9999
    // gives factor 100 and the figure 2332; a b above 99.999 takes factor 10.
    run.AreaFactor = 1000 * g > 99999 ? 10 : 1000 * g > 9999 ? 100 : 1000;
    run.TheoryArea = g * run.AreaFactor;
    run.TimeSpan = 2 * kPiValue * std::sqrt(a * a * a);
    // Above q = 1.98 the ellipse runs as an open orbit over 20π instead of a period. For v = 1.41
    // it expects 1.41 × 20π / 32 × 1000 ≈ 2769 and keeps its elliptic caption.
    if (q > 2 - 20 * kParabolaTolerance) {
        run.Kind = OrbitKind::nearParabolic;
        run.IncomingPending = kTrue;
        run.TimeSpan = 2 * kPiValue * 10;
        run.AreaFactor = 1000;
        run.TheoryArea = v * (2 * kPiValue * 10) / 16 / 2 * 1000;
    }
    run.LyingOnItsSide = widePicture && run.Kind == OrbitKind::ellipse;
    if (run.LyingOnItsSide) {
        run.body.start(-1, 0, 0, v);
    } else {
        run.body.start(0, 1, v, 0);
    }
}

// Ignores the caller's v and q and takes 1.4142 and its square, so the run matches the box's text.
void parabola(AreaLawState& run) {
    // sqrt 2 as the box shows it, four decimals, and its square.
    const double v = kParabolaSpeed;
    run.InitialSpeed = v;
    run.SpeedSq = v * v;
    run.Kind = OrbitKind::parabola;
    run.conic = twobody::ApsisConicOf<double>(twobody::ConicKind::parabola, v, run.SpeedSq);
    run.Label = " Параболическая траектория ";
    run.TimeSpan = 2 * kPiValue * 10;
    run.AreaFactor = 1000;
    // Twice the areal velocity is v, so each sector of span/16 sweeps v/2 × span/16; here that is
    // ≈ 2777.
    run.TheoryArea = v * (2 * kPiValue * 10) / 16 / 2 * 1000;
    run.body.start(0, 1, std::sqrt(run.SpeedSq), 0);
    run.IncomingPending = kTrue;
}

void hyperbola(AreaLawState& run, double v, double q) {
    run.Kind = OrbitKind::hyperbola;
    run.Label = " Гиперболическая траектория ";
    run.conic = twobody::ApsisConicOf<double>(twobody::ConicKind::hyperbola, v, q);
    run.TimeSpan = 2 * kPiValue * 15;
    run.AreaFactor = 1000;
    run.TheoryArea = v * (2 * kPiValue * 15) / 16 / 2 * 1000;
    run.body.start(0, 1, v, 0);
    run.IncomingPending = kTrue;
}

}  // namespace

void ResetAreaLawRun(AreaLawState& run, double v, double q, bool widePicture, bool decimalComma) {
    run.InitialSpeed = v;
    run.SpeedSq = q;
    run.Finished = false;
    run.IncomingPending = kFalse;
    run.LyingOnItsSide = false;
    run.conic = {};
    if (q < 2 - kParabolaTolerance) {
        ellipse(run, v, q, widePicture, decimalComma);
    } else if (q <= 2 + kParabolaTolerance) {
        parabola(run);
    } else {
        hyperbola(run, v, q);
    }
    // The step is derived last because it needs the TimeSpan the branch chose; with the default
    // counts it is TimeSpan / 320000.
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
        // The absolute value keeps AreaSum growing whichever way the body turns, as in a reversed
        // run.
        run.AreaSum += std::abs(b.x * b.dy - b.y * b.dx);
    }
}

double SectorFigure(const AreaLawState& run) {
    if (IsOpen(run.Kind)) return run.AreaSum / 2 * run.AreaFactor;
    // Ellipse: the circle after 10 of 20 ticks has swept π/32, giving π/32 / π / 20 × 10 × 16 ×
    // 1000 = 250; after 20 ticks the figure is 1000.
    return run.AreaSum / 2 / kPiValue / run.TicksPerSector * run.TickInSector * run.SectorCount * run.AreaFactor;
}

// Each sector is TicksPerSector moving ticks plus one boundary tick, so an ellipse ends after 16 ×
// 21 = 336 ticks and an open run after 672.
AreaLawTickOutcome AreaLawTick(AreaLawState& run, AreaLawSink& sink) {
    if (run.TickInSector < run.TicksPerSector) {
        ++run.TickInSector;
        for (std::int32_t i = 0; i < run.StepsPerTick; ++i) {
            KeplerSubstepsWithArea(run);
            sink.bodyStepped();
        }
        sink.sectorFigureShown(SectorFigure(run), run.TickInSector == run.TicksPerSector);
        return AreaLawTickOutcome::moved;
    }
    run.TickInSector = 0;
    run.AreaSum = 0;
    ++run.SectorIndex;
    if (run.SectorIndex < run.SectorCount) {
        sink.sectorBegins();
        return AreaLawTickOutcome::sectorEnded;
    }
    // An open run turns only once, after its outward sectors; this tick sends no sectorBegins.
    if (IsOpen(run.Kind) && tessmoor::IsSet(run.IncomingPending)) {
        twobody::MirrorOntoIncomingBranch(run.body);
        run.SectorIndex = 0;
        run.IncomingPending = kFalse;
        sink.halfTurned();
        return AreaLawTickOutcome::turned;
    }
    run.Running = kFalse;
    run.Finished = true;
    sink.runEnded();
    return AreaLawTickOutcome::ended;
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
