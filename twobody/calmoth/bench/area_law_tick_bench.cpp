// One moving tick of calmoth at its start speed (200 steps of 5 substeps with the area sum, a
// trail step and a radius to the sun after each step, the sector's figure printed on the window)
// through the window's own tick, against the same work written inline on the window's picture
// and surface.

#include "common/benchmain/bench_context.h"
#include "common/core/kepler_step.h"
#include "common/core/numbers.h"
#include "common/ui/picture_box.h"
#include "twobody/calmoth/ui/area_law_program.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using tessmoor::BenchContext;

struct StartedAreaLaw {
    BenchContext ctx;
    calmoth::AreaLawProgram program{ctx};
    StartedAreaLaw() {
        program.Main(tessmoor::ScreenTwips{15360, 11520});
        program.window().kit().timer().stop();
        program.window().ToggleRun();
    }
};

void BM_AreaLawWindowTick(benchmark::State& bench) {
    StartedAreaLaw s;
    calmoth::AreaLawWindow& window = s.program.window();
    for (auto _ : bench) {
        if (!window.running()) {
            bench.PauseTiming();
            window.ToggleRun();
            bench.ResumeTiming();
        }
        window.Tick();
    }
}
BENCHMARK(BM_AreaLawWindowTick);

void BM_AreaLawInlineTick(benchmark::State& bench) {
    StartedAreaLaw s;
    calmoth::AreaLawWindow& window = s.program.window();
    tessmoor::Canvas& picture = window.picture();
    tessmoor::Canvas& surface = window.surface();
    const calmoth::AreaLawState& run = window.run();
    const calmoth::AreaLawLayout l = run.layout;
    const tessmoor::KeplerStepConstants c = run.step;
    const double rowX = window.figure().row().RowX, rowY = 940, rowH = window.figure().row().RowHeight;
    const double figW = window.figure().row().FigureWidth;
    tessmoor::KeplerBody body = run.body;
    std::array<tessmoor::PixelPoint, 10> trail{};
    double areaSum = 0;
    int tickInSector = 0;
    for (auto _ : bench) {
        if (++tickInSector > 20 * 17) {
            body = run.body;
            tickInSector = 1;
        }
        for (int step = 0; step < 200; ++step) {
            for (int k = 0; k < 5; ++k) {
                tessmoor::KeplerStep(body, c);
                areaSum += std::abs(body.x * body.dy - body.y * body.dx);
            }
            for (std::size_t i = 9; i > 0; --i) trail[i] = trail[i - 1];
            trail[0] = {static_cast<std::int32_t>(std::lround(l.FocusX + body.x * l.Scale)),
                        static_cast<std::int32_t>(std::lround(l.FocusY - body.y * l.Scale))};
            picture.setPenWidth(2);
            picture.line(trail[1].X, trail[1].Y, trail[0].X, trail[0].Y, tessmoor::colors::red);
            picture.line(trail[9].X, trail[9].Y, trail[8].X, trail[8].Y, tessmoor::rgb(255, 255, 0));
            picture.setPenWidth(1);
            picture.line(trail[0].X, trail[0].Y, l.FocusX, l.FocusY, tessmoor::colors::blue);
        }
        surface.box(rowX, rowY, rowX + figW, rowY + rowH, tessmoor::BoxFill::filled, tessmoor::rgb(240, 240, 240));
        surface.setCurrentPosition(rowX, rowY);
        surface.setForeColor(tessmoor::colors::red);
        surface.print(tessmoor::formatNumber(areaSum / 2 / 3.14159265358979 * 16 * 100, "0000", false),
                      tessmoor::TextEnd::sameLine);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_AreaLawInlineTick);

}  // namespace
