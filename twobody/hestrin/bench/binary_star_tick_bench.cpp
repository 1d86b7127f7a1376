// One timer tick of hestrin's main window at the defaults (3 x 4 steps and 3 drawing steps), on
// the screen alone and on the screen and the page while a figure is printed, against the same
// work written inline on the window's picture, and on a plain picture of the same size that
// writes its one-pixel lines span by span and asks Qt to repaint every drawing, as a plain Qt
// program would.

#include "common/benchmain/bench_context.h"
#include "common/benchmain/plain_picture.h"
#include "common/benchmain/xor_marker.h"
#include "common/core/kepler_step.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "twobody/hestrin/ui/hestrin_program.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using tessmoor::BenchContext;

// hestrin started in a window of 620 x 700 pixels, its run reset; with `printDialog` its print
// dialog shown over it, with a printer to print on.
struct StartedHestrin {
    BenchContext ctx;
    hestrin::HestrinProgram program{ctx};
    explicit StartedHestrin(bool printDialog = false) {
        program.Main(tessmoor::ScreenTwips{15360, 11520});
        program.window().resize(620, 700);
        program.window().RestartRun();
        if (!printDialog) return;
        program.setPrinterProbe([] { return true; });
        program.ShowPrintDialog();
    }
};

void BM_BinaryStarWindowTick(benchmark::State& bench) {
    StartedHestrin started;
    hestrin::HestrinProgram& program = started.program;
    hestrin::BinaryStarWindow& window = program.window();
    window.ToggleRun();
    for (auto _ : bench) {
        if (!window.running()) window.ToggleRun();
        window.Tick();
    }
}
BENCHMARK(BM_BinaryStarWindowTick);

void BM_BinaryStarWindowTickPrinting(benchmark::State& bench) {
    StartedHestrin started(true);
    hestrin::HestrinProgram& program = started.program;
    program.printDialog().findChild<QPushButton*>(QStringLiteral("Command_Print"))->click();
    hestrin::BinaryStarWindow& window = program.window();
    for (auto _ : bench) {
        if (!window.running()) window.ToggleRun();
        window.Tick();
    }
    bench.counters["printing"] = program.shared().Print.PrintActive ? 1 : 0;
}
BENCHMARK(BM_BinaryStarWindowTickPrinting);

// The model's work of a drawing step written out: four steps of the relative orbit, which starts
// again after a period, and the two stars' places in the window's mapping.
struct WrittenOutRun {
    WrittenOutRun() { body.start(-1, 0, 0, 1.22); }
    void drawingStep() {
        for (int i = 0; i < 4; ++i) {
            if (++steps >= 4200) {
                steps = 0;
                body.start(-1, 0, 0, 1.22);
            }
            tessmoor::KeplerStep(body, c);
        }
    }
    tessmoor::PixelPoint star1(const hestrin::FigureGeometry& g) const {
        return g.map.ToPixel(share1 * body.x, share1 * body.y);
    }
    tessmoor::PixelPoint star2(const hestrin::FigureGeometry& g) const {
        return g.map.ToPixel(-share2 * body.x, -share2 * body.y);
    }

    static constexpr double share1 = 1 / 1.5, share2 = 0.5 / 1.5;
    const tessmoor::KeplerStepConstants c =
        tessmoor::KeplerStepConstants::forStep(2 * tessmoor::kPi * std::pow(1.954652, 1.5) / 4200);
    tessmoor::KeplerBody body;
    long steps = 0;
};

// The same steps and drawing written out in one loop on the window's picture: per drawing step
// the two markers and rings moved with the exclusive-or pen, the joining line, and three trace
// segments; with `page`, three lines on a recorded page too.
void inlineTick(benchmark::State& bench, tessmoor::Canvas* page) {
    StartedHestrin started;
    hestrin::HestrinProgram& program = started.program;
    tessmoor::PictureBox& picture = program.window().picture();
    picture.setScalePixels();
    // The window's own figure: its mapping and disc sizes, so that the lines and discs are as long
    // and as large as the window's.
    const hestrin::FigureGeometry& g = program.window().figure().screen();
    WrittenOutRun r;
    auto markers = [&](int x1, int y1, int x2, int y2) {
        picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
        picture.line(x1, y1, x2, y2, tessmoor::rgb(128, 128, 128));
        tessmoor::DrawXorMarker(picture, x1, y1, g.starRadius1, g.ringRadius1, tessmoor::colors::red);
        tessmoor::DrawXorMarker(picture, x2, y2, g.starRadius2, g.ringRadius2, tessmoor::colors::blue);
    };
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (auto _ : bench) {
        for (int frame = 0; frame < 3; ++frame) {
            r.drawingStep();
            const tessmoor::PixelPoint p1 = r.star1(g), p2 = r.star2(g);
            const int n1 = p1.X, m1 = p1.Y, n2 = p2.X, m2 = p2.Y;
            markers(x1, y1, x2, y2);
            picture.line(g.map.Origin.X, g.map.Origin.Y, g.map.Origin.X, g.map.Origin.Y, tessmoor::rgb(0, 255, 0));
            picture.line(x1, y1, n1, m1, tessmoor::rgb(0, 255, 255));
            picture.line(x2, y2, n2, m2, tessmoor::rgb(255, 255, 0));
            markers(n1, m1, n2, m2);
            if (page) {
                page->line(2000, 2000, 2000, 2000);
                page->line(2000 + x1, 2000 + y1, 2000 + n1, 2000 + m1);
                page->line(2000 + x2, 2000 + y2, 2000 + n2, 2000 + m2);
            }
            x1 = n1, y1 = m1, x2 = n2, y2 = m2;
        }
        benchmark::DoNotOptimize(r.body);
    }
}

void BM_PlainTick(benchmark::State& bench) {
    StartedHestrin started;
    hestrin::HestrinProgram& program = started.program;
    tessmoor::PlainPicture picture(program.window().picture().size());
    picture.show();
    QApplication::processEvents();
    const hestrin::FigureGeometry& g = program.window().figure().screen();
    WrittenOutRun r;
    const auto markers = [&](QPoint p1, QPoint p2) {
        picture.spanLine(p1, p2, QColor(128, 128, 128), true);
        picture.marker(p1, g.starRadius1, g.ringRadius1, Qt::red);
        picture.marker(p2, g.starRadius2, g.ringRadius2, Qt::blue);
    };
    QPoint p1, p2;
    for (auto _ : bench) {
        for (int frame = 0; frame < 3; ++frame) {
            r.drawingStep();
            const tessmoor::PixelPoint n1 = r.star1(g), n2 = r.star2(g);
            const QPoint q1(n1.X, n1.Y), q2(n2.X, n2.Y);
            markers(p1, p2);
            picture.spanLine(p1, q1, Qt::cyan);
            picture.spanLine(p2, q2, Qt::yellow);
            markers(q1, q2);
            p1 = q1;
            p2 = q2;
        }
        benchmark::DoNotOptimize(r.body);
    }
}
BENCHMARK(BM_PlainTick);

void BM_InlineTick(benchmark::State& bench) { inlineTick(bench, nullptr); }
BENCHMARK(BM_InlineTick);

void BM_InlineTickPrinting(benchmark::State& bench) {
    StartedHestrin started(true);
    hestrin::HestrinProgram& program = started.program;
    inlineTick(bench, program.printDialog().page());
}
BENCHMARK(BM_InlineTickPrinting);

}  // namespace
