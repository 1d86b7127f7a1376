// What drawing costs on an 800 x 600 picture, so a program can hold its tick budget against it:
// a marker disc drawn and removed in exclusive-or mode, short trace segments in copy mode, long
// sloped lines, and the repaint of what a tick drew. Runs on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "common/ui/picture_box.h"

namespace tessmoor {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

void prepare(PictureBox& picture) {
    picture.resize(kWidth, kHeight);
    picture.setBackColor(colors::black);
    picture.clear();
}

// A planet marker as the views draw it: a filled disc with its outline, radius 4.
void BM_XorDiscDrawAndErase(benchmark::State& state) {
    PictureBox picture;
    prepare(picture);
    picture.setDrawMode(DrawMode::exclusiveOr);
    picture.setFillStyle(FillStyle::solid);
    picture.setFillColor(colors::red);
    int i = 0;
    for (auto _ : state) {
        const double x = 100 + (i * 7) % 600, y = 100 + (i * 3) % 400;
        picture.circle(x, y, 4, colors::white);
        picture.circle(x, y, 4, colors::white);
        ++i;
    }
    state.counters["discs/s"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_XorDiscDrawAndErase);

// Rings and discs of other sizes and pens: a star's rings, a focus, a wide marker, and a
// circle too large for its rows to be kept.
void BM_XorCircleDrawAndErase(benchmark::State& state) {
    PictureBox picture;
    prepare(picture);
    picture.setDrawMode(DrawMode::exclusiveOr);
    picture.setPenWidth(static_cast<int>(state.range(1)));
    picture.setFillStyle(state.range(2) != 0 ? FillStyle::solid : FillStyle::transparent);
    picture.setFillColor(colors::red);
    const double radius = static_cast<double>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        const double x = 150 + (i * 7) % 500, y = 150 + (i * 3) % 300;
        picture.circle(x, y, radius, colors::white);
        picture.circle(x, y, radius, colors::white);
        ++i;
    }
    state.counters["circles/s"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_XorCircleDrawAndErase)
    ->ArgNames({"radius", "pen", "filled"})
    ->Args({8, 1, 0})
    ->Args({8, 2, 1})
    ->Args({40, 1, 1})
    ->Args({100, 1, 0});

// A trace segment of about five pixels, the length a step moves a body.
void BM_ShortLineSegments(benchmark::State& state) {
    PictureBox picture;
    prepare(picture);
    picture.setPenWidth(static_cast<int>(state.range(0)));
    double angle = 0;
    double x = 400, y = 300;
    for (auto _ : state) {
        const double nx = 400 + 250 * std::cos(angle), ny = 300 - 250 * std::sin(angle);
        picture.line(x, y, nx, ny, colors::white);
        x = nx;
        y = ny;
        angle += 0.02;
    }
    state.counters["segments/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShortLineSegments)->Arg(1)->Arg(2);

// A long one-pixel line of any slope from the centre to a circle of radius 250 (a radius to the
// sun, the line joining two stars), in copy mode or drawn and erased in exclusive-or mode.
void BM_LongSlopedLines(benchmark::State& state) {
    PictureBox picture;
    prepare(picture);
    const bool exclusiveOr = state.range(0) != 0;
    picture.setDrawMode(exclusiveOr ? DrawMode::exclusiveOr : DrawMode::copy);
    double angle = 0.01;
    for (auto _ : state) {
        const double x = 400 + 250 * std::cos(angle), y = 300 - 250 * std::sin(angle);
        picture.line(400, 300, x, y, colors::white);
        if (exclusiveOr) picture.line(400, 300, x, y, colors::white);
        angle += 0.013;
    }
    state.counters["lines/s"] =
        benchmark::Counter((exclusiveOr ? 2.0 : 1.0) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongSlopedLines)->ArgName("xor")->Arg(0)->Arg(1);

// One tick of a three-body view: three markers removed, three trace segments, three markers
// drawn, then the event loop repaints the touched rectangles of the shown picture.
void BM_TickWithRepaint(benchmark::State& state) {
    PictureBox picture;
    prepare(picture);
    picture.show();
    QApplication::processEvents();
    double t = 0;
    const auto body = [&](int k, double time) {
        return CanvasPoint{400 + (100 + 80 * k) * std::cos(time * (k + 1)),
                           300 - (100 + 80 * k) * std::sin(time * (k + 1))};
    };
    const auto marker = [&](CanvasPoint p) {
        picture.setDrawMode(DrawMode::exclusiveOr);
        picture.setFillStyle(FillStyle::solid);
        picture.circle(p.x, p.y, 4, colors::white);
        picture.setDrawMode(DrawMode::copy);
    };
    for (int k = 0; k < 3; ++k) marker(body(k, t));
    for (auto _ : state) {
        const double next = t + 0.01;
        for (int k = 0; k < 3; ++k) {
            marker(body(k, t));
            const CanvasPoint a = body(k, t), b = body(k, next);
            picture.line(a.x, a.y, b.x, b.y, colors::red);
            marker(body(k, next));
        }
        QApplication::processEvents();
        t = next;
    }
    state.counters["ticks/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickWithRepaint);

}  // namespace
}  // namespace tessmoor
