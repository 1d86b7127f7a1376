// One moving tick of the hodograph window (ten integration calls of 300 steps, two trace
// segments per call in each picture, the two vectors moved) through the window's own tick,
// against the same steps and drawing written inline on plain pictures; and the same while a
// figure is being printed, when each call also draws its two segments on the page.

#include "common/benchmain/bench_context.h"
#include "common/benchmain/plain_picture.h"
#include "common/core/kepler_step.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/fiskell/ui/hodograph_program.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using tessmoor::BenchContext;

constexpr tessmoor::ScreenTwips kScreen{15360, 11520};

// The run starts again, untimed, a segment before its end, so that every tick timed is one of a
// running run (and a printed figure stays armed on its page).
void restartBeforeTheEnd(benchmark::State& bench, fiskell::HodographWindow& window) {
    if (window.run().SegmentsDone + 1 < window.run().SegmentCount) return;
    bench.PauseTiming();
    window.Restart();
    bench.ResumeTiming();
}

void BM_HodographWindowTick(benchmark::State& bench) {
    BenchContext ctx;
    fiskell::HodographProgram program(ctx);
    program.Main(kScreen);
    fiskell::HodographWindow& window = program.window();
    window.Go();
    for (auto _ : bench) {
        restartBeforeTheEnd(bench, window);
        window.Tick();
    }
}
BENCHMARK(BM_HodographWindowTick);

// Arms live printing: the dialog shown, Start pressed, so the run restarts and draws on the page.
tessmoor::Canvas& armPrinting(fiskell::HodographWindow& window) {
    window.printing().setPrinterProbe([] { return true; });
    window.printing().ShowPrintDialog();
    window.printing().dialog()->findChild<QPushButton*>(QStringLiteral("Command_Print"))->click();
    return *window.printing().activePage();
}

void BM_HodographWindowTickPrinting(benchmark::State& bench) {
    BenchContext ctx;
    fiskell::HodographProgram program(ctx);
    program.Main(kScreen);
    fiskell::HodographWindow& window = program.window();
    armPrinting(window);
    for (auto _ : bench) {
        restartBeforeTheEnd(bench, window);
        window.Tick();
    }
}
BENCHMARK(BM_HodographWindowTickPrinting);

// The same work in one loop: per call 300 steps and two segments in each picture; per frame
// the old vector drawn in the sky colour and the new one in white, in both pictures.
void inlineTicks(benchmark::State& bench, bool printing) {
    BenchContext ctx;
    fiskell::HodographProgram program(ctx);
    program.Main(kScreen);
    tessmoor::Canvas* page = printing ? &armPrinting(program.window()) : nullptr;
    const double sp = 185, sa = 724;
    const double X0 = 1690, Y0 = 1720, U0 = 3140;
    QPointF pagePos(X0, Y0 - sp), pageVel(U0 + 1.2 * sa, Y0);
    const QSize size = program.window().orbitPicture().size();
    tessmoor::PlainPicture orbit(size), velocity(size);
    const auto c = tessmoor::KeplerStepConstants::forStep(2.0824056e-5);
    tessmoor::KeplerBody body;
    body.start(0, 1, 1.2, 0);
    const double s = 100, sv = 150;
    const QPoint o(size.width() / 2, size.height() / 2), u(size.width() / 3, size.height() / 2);
    std::array<QPoint, 20> trail{}, vtrail{};
    QPoint tip = o, vtip = u;
    int frame = 0;
    for (auto _ : bench) {
        if (++frame > 240) {
            body.start(0, 1, 1.2, 0);
            frame = 0;
        }
        for (int call = 0; call < 10; ++call) {
            for (int k = 0; k < 300; ++k) tessmoor::KeplerStep(body, c);
            for (int i = 19; i >= 1; --i) {
                trail[i] = trail[i - 1];
                vtrail[i] = vtrail[i - 1];
            }
            trail[0] = QPoint(static_cast<int>(std::lround(o.x() + body.x * s)), static_cast<int>(std::lround(o.y() - body.y * s)));
            vtrail[0] = QPoint(static_cast<int>(std::lround(u.x() + body.vx * sv)),
                               static_cast<int>(std::lround(u.y() - body.vy * sv)));
            orbit.segment(trail[1], trail[0], Qt::red);
            orbit.segment(trail[19], trail[18], Qt::green);
            velocity.segment(vtrail[1], vtrail[0], Qt::red);
            velocity.segment(vtrail[19], vtrail[18], Qt::cyan);
            if (page) {
                const QPointF pos(X0 + body.x * sp, Y0 - body.y * sp), vel(U0 + body.vx * sa, Y0 - body.vy * sa);
                page->line(std::round(pagePos.x()), std::round(pagePos.y()), std::round(pos.x()), std::round(pos.y()));
                page->line(std::round(pageVel.x()), std::round(pageVel.y()), std::round(vel.x()), std::round(vel.y()));
                pagePos = pos;
                pageVel = vel;
            }
        }
        const QPoint newTip = trail[0] + QPoint(static_cast<int>(body.vx * sv), static_cast<int>(-body.vy * sv));
        const QPoint newVtip = u + (newTip - trail[0]);
        for (const auto& [pic, from, to, colour] :
             {std::tuple{&orbit, trail[1], tip, QColor(Qt::black)}, std::tuple{&orbit, trail[0], newTip, QColor(Qt::white)},
              std::tuple{&velocity, u, vtip, QColor(Qt::black)}, std::tuple{&velocity, u, newVtip, QColor(Qt::white)}}) {
            pic->segment(from, to, colour);
            pic->segment(to, to + QPoint(-6, -3), colour);
            pic->segment(to, to + QPoint(-6, 3), colour);
        }
        tip = newTip;
        vtip = newVtip;
        benchmark::DoNotOptimize(body);
    }
}

void BM_InlineTick(benchmark::State& bench) { inlineTicks(bench, false); }
BENCHMARK(BM_InlineTick);

void BM_InlineTickPrinting(benchmark::State& bench) { inlineTicks(bench, true); }
BENCHMARK(BM_InlineTickPrinting);

}  // namespace
