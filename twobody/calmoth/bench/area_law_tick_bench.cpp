// One moving tick of calmoth at its start speed (200 steps of 5 substeps with the area sum, a
// trail step and a radius to the sun after each step, the sector's figure printed on the window)
// through the window's own tick, against the same work written inline on the window's picture
// and surface, and on plain pictures of the same sizes that write their one-pixel radii span by
// span and ask Qt to repaint every line, as a plain Qt program would.

#include "common/benchmain/bench_context.h"
#include "common/benchmain/plain_picture.h"
#include "common/core/kepler_step.h"
#include "common/core/numbers.h"
#include "common/ui/picture_box.h"
#include "twobody/calmoth/ui/area_law_program.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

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

// The model's work of a tick written out: the sector restarted every 340 ticks, 200 steps of
// five substeps with the area sum, each step followed by the trail moved on.
struct WrittenOutRun {
    explicit WrittenOutRun(const calmoth::AreaLawWindow& window)
        : run(window.run()), layout(window.figure().layout()), body(run.body) {}

    void startTick() {
        if (++tickInSector > 20 * 17) {
            body = run.body;
            tickInSector = 1;
        }
    }
    void step() {
        for (int k = 0; k < 5; ++k) {
            tessmoor::KeplerStep(body, run.step);
            areaSum += std::abs(body.x * body.dy - body.y * body.dx);
        }
        for (std::size_t i = 9; i > 0; --i) trail[i] = trail[i - 1];
        trail[0] = {static_cast<std::int32_t>(std::lround(layout.FocusX + body.x * layout.Scale)),
                    static_cast<std::int32_t>(std::lround(layout.FocusY - body.y * layout.Scale))};
    }
    QPoint at(std::size_t i) const { return {trail[i].X, trail[i].Y}; }
    std::string figure() const {
        return tessmoor::formatNumber(areaSum / 2 / 3.14159265358979 * 16 * 100, "0000", false);
    }

    const calmoth::AreaLawState& run;
    const calmoth::AreaLawLayout layout;
    tessmoor::KeplerBody body;
    std::array<tessmoor::PixelPoint, 10> trail{};
    double areaSum = 0;
    int tickInSector = 0;
};

void BM_AreaLawInlineTick(benchmark::State& bench) {
    StartedAreaLaw s;
    calmoth::AreaLawWindow& window = s.program.window();
    tessmoor::Canvas& picture = window.picture();
    tessmoor::Canvas& surface = window.surface();
    WrittenOutRun r(window);
    const calmoth::AreaLawLayout& l = r.layout;
    const double rowX = window.figure().row().RowX, rowY = 940, rowH = window.figure().row().RowHeight;
    const double figW = window.figure().row().FigureWidth;
    for (auto _ : bench) {
        r.startTick();
        for (int step = 0; step < 200; ++step) {
            r.step();
            const auto& trail = r.trail;
            picture.setPenWidth(2);
            picture.line(trail[1].X, trail[1].Y, trail[0].X, trail[0].Y, tessmoor::colors::red);
            picture.line(trail[9].X, trail[9].Y, trail[8].X, trail[8].Y, tessmoor::rgb(255, 255, 0));
            picture.setPenWidth(1);
            picture.line(trail[0].X, trail[0].Y, l.FocusX, l.FocusY, tessmoor::colors::blue);
        }
        surface.box(rowX, rowY, rowX + figW, rowY + rowH, tessmoor::BoxFill::filled, tessmoor::rgb(240, 240, 240));
        surface.setCurrentPosition(rowX, rowY);
        surface.setForeColor(tessmoor::colors::red);
        surface.print(r.figure(), tessmoor::TextEnd::sameLine);
        benchmark::DoNotOptimize(r.body);
    }
}
BENCHMARK(BM_AreaLawInlineTick);

void BM_AreaLawPlainTick(benchmark::State& bench) {
    StartedAreaLaw s;
    calmoth::AreaLawWindow& window = s.program.window();
    tessmoor::PlainPicture picture(window.picture().size());
    tessmoor::PlainPicture surface(window.surface().size());
    picture.show();
    surface.show();
    QApplication::processEvents();
    WrittenOutRun r(window);
    const QPoint sun(static_cast<int>(std::lround(r.layout.FocusX)), static_cast<int>(std::lround(r.layout.FocusY)));
    for (auto _ : bench) {
        r.startTick();
        for (int step = 0; step < 200; ++step) {
            r.step();
            picture.segment(r.at(1), r.at(0), Qt::red, 2);
            picture.segment(r.at(9), r.at(8), Qt::yellow, 2);
            picture.spanLine(r.at(0), sun, Qt::blue);
        }
        surface.text(QPoint(200, 60), QString::fromStdString(r.figure()), Qt::red);
        benchmark::DoNotOptimize(r.body);
    }
}
BENCHMARK(BM_AreaLawPlainTick);

}  // namespace
