// One timer event of vaunder at its defaults: 12 calls of 6 substeps of the deformed planet's
// force and 3 draw steps (the marker moved with the exclusive-or pen, a trace segment), through
// the window's own tick, against the same work written inline on the window's picture; and the
// same while a figure is being printed, with the trace also drawn on the page.

#include "common/benchmain/bench_context.h"
#include "common/benchmain/xor_marker.h"
#include "common/core/kepler_step.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "twobody/vaunder/ui/precession_program.h"

#include <QAction>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using tessmoor::BenchContext;

struct Started {
    BenchContext ctx;
    vaunder::PrecessionProgram program{ctx};
    explicit Started(bool printing) {
        program.Main(tessmoor::ScreenTwips{15360, 11520});
        vaunder::PrecessionWindow& window = program.window();
        if (printing) {
            window.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
            window.printHost().dialog().findChild<QPushButton*>(QStringLiteral("Command_Print"))->click();
        }
        window.timer().stop();
        window.Go();
    }
};

void WindowTick(benchmark::State& bench, bool printing) {
    Started s(printing);
    vaunder::PrecessionWindow& window = s.program.window();
    for (auto _ : bench) window.PrecessionTick();
    bench.counters["page"] = window.printHost().dialog().activePage() != nullptr;
}

// The tick written out: the calls with the same force and bookkeeping, then per draw step the
// marker erased and drawn with the exclusive-or pen around the trace segment, and the trace's
// segment on the page while printing.
void InlineTick(benchmark::State& bench, bool printing) {
    Started s(printing);
    vaunder::PrecessionWindow& window = s.program.window();
    tessmoor::PictureBox& picture = window.picture();
    tessmoor::Canvas* page = window.printHost().dialog().activePage();
    const vaunder::PrecessionRun& run = window.run();
    const vaunder::ScreenGeometry g = window.figure().geometry();
    const vaunder::PrinterGeometry pg = window.figure().printerGeometry();
    tessmoor::KeplerBody body = run.satellite;
    const tessmoor::KeplerStepConstants c = run.step;
    const double b = 0.5;
    const int n = run.SubstepsPerCall, calls = run.CallsPerDraw;
    int counter = 0;
    float time = 0;
    auto xorMarker = [&](int x, int y) {
        tessmoor::DrawXorMarker(picture, x, y, g.MarkerRadius, g.RingRadius, tessmoor::colors::red);
    };
    int px = static_cast<int>(std::lround(g.toX(body.x))), py = static_cast<int>(std::lround(g.toY(body.y)));
    bool inside = false;
    for (auto _ : bench) {
        for (int draw = 0; draw < 3; ++draw) {
            for (int call = 0; call < calls; ++call) {
                ++counter;
                for (int i = 0; i < n; ++i) {
                    tessmoor::KeplerStepWith(body, c, [b, &inside](double, double, double r) {
                        if (r < 1) inside = true;
                        return -(1 / (r * r * r)) * (1 + b / (r * r));
                    });
                }
                time += 0.001f;
                if (counter >= 1000) counter = 0;
            }
            if (page) {
                page->setPenWidth(2);
                page->lineTo(pg.toX(body.x), pg.toY(body.y), tessmoor::colors::black);
            }
            const int nx = static_cast<int>(std::lround(g.toX(body.x)));
            const int ny = static_cast<int>(std::lround(g.toY(body.y)));
            xorMarker(px, py);
            picture.line(px, py, nx, ny, tessmoor::rgb(255, 255, 0));
            xorMarker(nx, ny);
            px = nx, py = ny;
        }
        benchmark::DoNotOptimize(time);
        benchmark::DoNotOptimize(inside);
    }
    bench.counters["page"] = page != nullptr;
}

void BM_PrecessionWindowTick(benchmark::State& bench) { WindowTick(bench, false); }
void BM_PrecessionInlineTick(benchmark::State& bench) { InlineTick(bench, false); }
void BM_PrecessionWindowTickPrinting(benchmark::State& bench) { WindowTick(bench, true); }
void BM_PrecessionInlineTickPrinting(benchmark::State& bench) { InlineTick(bench, true); }
BENCHMARK(BM_PrecessionWindowTick);
BENCHMARK(BM_PrecessionInlineTick);
BENCHMARK(BM_PrecessionWindowTickPrinting);
BENCHMARK(BM_PrecessionInlineTickPrinting);

}  // namespace
