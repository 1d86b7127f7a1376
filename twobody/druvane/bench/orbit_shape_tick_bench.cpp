// One tick of the orbit-shape window (a motion tick of ten integration calls of 300 steps, two
// trail segments a call and one curve segment, or a mark tick with its figure and bar) through
// the window's own tick, against the same steps and drawing written inline on plain pictures;
// and the same while a figure is printed, when each call also draws a segment on the page (at
// the figure's line width 2) and each motion tick a curve segment (width 1).

#include "common/benchmain/bench_context.h"
#include "common/benchmain/plain_picture.h"
#include "common/core/kepler_step.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

constexpr tessmoor::ScreenTwips kShapeBenchScreen{15360, 11520};

// The run starts again, untimed, a mark before its end, so that every tick timed is one of a
// running run (and a printed figure stays armed on its page).
void restartShapeBeforeTheEnd(benchmark::State& bench, druvane::OrbitShapeWindow& window) {
    if (window.run().MarkCount + 1 < window.run().MarksPerRun) return;
    bench.PauseTiming();
    window.RestartRun();
    window.ToggleRun();
    bench.ResumeTiming();
}

// Arms live printing on a PDF page: the dialog shown, Start pressed, so the run restarts and runs.
tessmoor::Canvas& armShapePrinting(tessmoor::BenchContext& ctx, druvane::OrbitShapeWindow& window) {
    druvane::OrbitShapePrintHost& host = window.printing();
    host.setPrinterProbe([] { return true; });
    ctx.answers.choosePrinter(host.printDialog().printer());
    host.ShowPrintDialog();
    host.dialog()->findChild<QPushButton*>(QStringLiteral("Command_Print"))->click();
    return *host.activePage();
}

void windowTicks(benchmark::State& bench, bool printing) {
    tessmoor::BenchContext ctx;
    druvane::OrbitShapeProgram program(ctx);
    program.Main(kShapeBenchScreen);
    druvane::OrbitShapeWindow& window = program.window();
    if (printing) {
        armShapePrinting(ctx, window);
    } else {
        window.ToggleRun();
    }
    for (auto _ : bench) {
        restartShapeBeforeTheEnd(bench, window);
        window.Tick();
    }
}

void BM_OrbitShapeWindowTick(benchmark::State& bench) { windowTicks(bench, false); }
BENCHMARK(BM_OrbitShapeWindowTick);

void BM_OrbitShapeWindowTickPrinting(benchmark::State& bench) { windowTicks(bench, true); }
BENCHMARK(BM_OrbitShapeWindowTickPrinting);

QPoint shapeBenchPoint(QPoint o, double x, double y, double s) {
    return {static_cast<int>(std::lround(o.x() + x * s)), static_cast<int>(std::lround(o.y() - y * s))};
}

// The same work in one loop: per call 300 steps and two trail segments; per motion tick one
// curve segment, both at the window's thick width 2; every eleventh tick the mark: radius, its head, the line to the empty focus and
// the two bar parts.
void inlineShapeTicks(benchmark::State& bench, bool printing) {
    tessmoor::BenchContext ctx;
    druvane::OrbitShapeProgram program(ctx);
    program.Main(kShapeBenchScreen);
    tessmoor::Canvas* page = printing ? &armShapePrinting(ctx, program.window()) : nullptr;
    const QSize size = program.window().orbitPicture().size();
    tessmoor::PlainPicture orbit(size), chart(size);
    const double a = 1.78571465;
    const auto c = tessmoor::KeplerStepConstants::forStep(printing ? 4.54343e-5 : 1.99911e-5);
    tessmoor::KeplerBody body;
    body.start(0, 1, 1.2, 0);
    const double s = 0.45 * size.height() / a, sp = 380;
    const QPoint o(size.width() / 2, size.height() / 2), po(1474, 1726);
    const QPoint focus2 = shapeBenchPoint(o, 0, -2 * (a - 1), s);
    std::array<QPoint, 10> trail{};
    trail.fill(shapeBenchPoint(o, 0, 1, s));
    QPoint pagePos = shapeBenchPoint(po, 0, 1, sp);
    double curveX = 0.1 * size.width(), pageCurveX = 2255;
    int curveY = static_cast<int>(std::lround(o.y())), pageCurveY = 1000;
    int tick = 0, marks = 0;
    for (auto _ : bench) {
        if (++tick == 11) {
            tick = 0;
            const int bar = static_cast<int>(std::lround(curveX));
            const QPoint p = trail[0];
            orbit.segment(p, shapeBenchPoint(o, 0, 0, 1), Qt::cyan);
            orbit.segment(p, p + QPoint(-4, 2), Qt::cyan);
            orbit.segment(p, p + QPoint(-2, 4), Qt::cyan);
            orbit.segment(p, focus2, Qt::yellow);
            chart.segment(QPoint(bar, 50), QPoint(bar, curveY), Qt::cyan);
            chart.segment(QPoint(bar, curveY), QPoint(bar, 350), Qt::yellow);
            if (++marks == 24) {
                body.start(0, 1, 1.2, 0);
                marks = 0;
            }
            continue;
        }
        for (int call = 0; call < 10; ++call) {
            for (int k = 0; k < 300; ++k) tessmoor::KeplerStep(body, c);
            for (int i = 9; i >= 1; --i) trail[static_cast<std::size_t>(i)] = trail[static_cast<std::size_t>(i - 1)];
            trail[0] = shapeBenchPoint(o, body.x, body.y, s);
            orbit.segment(trail[1], trail[0], Qt::white, 2);
            orbit.segment(trail[9], trail[8], Qt::red, 2);
            if (page) {
                const QPoint pos = shapeBenchPoint(po, body.x, body.y, sp);
                page->setPenWidth(2);
                page->line(pagePos.x(), pagePos.y(), pos.x(), pos.y());
                pagePos = pos;
            }
        }
        const int previousY = curveY;
        const double previousX = curveX;
        curveX += 0.8 * size.width() / 25 / 10;
        curveY = static_cast<int>(std::lround(50 + body.r * s));
        chart.segment(QPoint(static_cast<int>(previousX), previousY), QPoint(static_cast<int>(curveX), curveY), Qt::gray, 2);
        if (page) {
            const int previousPageY = pageCurveY;
            const double previousPageX = pageCurveX;
            pageCurveX += 11.6;
            pageCurveY = static_cast<int>(std::lround(1000 + body.r * sp));
            page->setPenWidth(1);
            page->line(previousPageX, previousPageY, pageCurveX, pageCurveY);
        }
        benchmark::DoNotOptimize(body);
    }
}

void BM_InlineShapeTick(benchmark::State& bench) { inlineShapeTicks(bench, false); }
BENCHMARK(BM_InlineShapeTick);

void BM_InlineShapeTickPrinting(benchmark::State& bench) { inlineShapeTicks(bench, true); }
BENCHMARK(BM_InlineShapeTickPrinting);

}  // namespace
