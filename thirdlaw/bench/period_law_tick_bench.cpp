// One timer event of the main window: 12 steps of the default orbit and 3 frames drawn into the
// window's picture, through the window's own tick and through its timer as the program runs it
// (the tick, then the pending events, which present the picture and the time), against the same
// work written inline on the window's picture, and written plainly: QPainter in integer
// coordinates on a plain picture, presented as a plain Qt program would.

#include "common/benchmain/bench_context.h"
#include "common/benchmain/plain_picture.h"
#include "common/core/kepler_step.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "thirdlaw/ui/period_law_program.h"

#include <QApplication>
#include <QPoint>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using tessmoor::BenchContext;

// The default orbit, from (0, 1) at speed sqrt(1.75), beside its reference circle, stepped as the
// window steps them (1414 steps a unit, four a frame, from the start again after 11312 steps) and
// placed in the pixels of a picture of the given size.
class BenchOrbit {
public:
    BenchOrbit(int width, int height) : S_(0.45 * height / 4), cx_(width / 2.0), cy_(height / 2.0 - 3 * S_) {
        body_.start(0, 1, std::sqrt(1.75), 0);
    }

    void stepFrame() {
        for (int i = 0; i < 4; ++i) {
            if (++steps_ >= 11312) {
                steps_ = 0;
                body_.start(0, 1, std::sqrt(1.75), 0);
            }
            tessmoor::KeplerStep(body_, c_);
            time_ += 1.0f / 1414;
            phase_ += c_.h;
        }
    }
    QPoint planet() const { return pixel(body_.x, body_.y); }
    QPoint reference() const { return pixel(std::sin(phase_), std::cos(phase_)); }
    float time() const { return time_; }

private:
    QPoint pixel(double x, double y) const {
        return {static_cast<int>(std::lround(cx_ + x * S_)), static_cast<int>(std::lround(cy_ - y * S_))};
    }

    const tessmoor::KeplerStepConstants c_ = tessmoor::KeplerStepConstants::forStepsPerUnit(1414);
    tessmoor::KeplerBody body_;
    double phase_ = 0;
    float time_ = 0;
    long steps_ = 0;
    double S_, cx_, cy_;
};

void BM_PeriodLawWindowTick(benchmark::State& bench) {
    BenchContext ctx;
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    thirdlaw::PeriodLawWindow& window = program.window();
    window.Go();
    for (auto _ : bench) {
        if (!tessmoor::IsSet(window.state().RunningFlag)) window.Go();
        window.PeriodLawTick();
    }
}
BENCHMARK(BM_PeriodLawWindowTick);

void BM_PeriodLawTimerTick(benchmark::State& bench) {
    BenchContext ctx(true);
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    thirdlaw::PeriodLawWindow& window = program.window();
    window.Go();
    window.timer().stop();
    for (auto _ : bench) {
        if (!tessmoor::IsSet(window.state().RunningFlag)) {
            window.Go();
            window.timer().stop();
        }
        window.timer().tick();
    }
}
BENCHMARK(BM_PeriodLawTimerTick);

// The same steps and drawing written out in one loop: steps, then per frame the two markers
// moved with the exclusive-or pen and the two trace segments.
void BM_InlineTick(benchmark::State& bench) {
    BenchContext ctx;
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    tessmoor::PictureBox& picture = program.window().picture();
    picture.setScalePixels();
    BenchOrbit orbit(picture.width(), picture.height());
    auto xorMarker = [&](int x, int y, tessmoor::Color fill) {
        picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
        picture.setFillStyle(tessmoor::FillStyle::solid);
        picture.setFillColor(fill);
        picture.circle(x, y, 5, tessmoor::colors::white);
        picture.setFillStyle(tessmoor::FillStyle::transparent);
        picture.circle(x, y, 6, tessmoor::colors::white);
    };
    int px = 0, py = 0, rx = 0, ry = 0;
    for (auto _ : bench) {
        for (int frame = 0; frame < 3; ++frame) {
            orbit.stepFrame();
            const QPoint planet = orbit.planet(), reference = orbit.reference();
            const int nx = planet.x(), ny = planet.y(), mx = reference.x(), my = reference.y();
            xorMarker(px, py, tessmoor::colors::red);
            xorMarker(rx, ry, tessmoor::colors::blue);
            picture.setDrawMode(tessmoor::DrawMode::copy);
            picture.line(px, py, nx, ny, tessmoor::rgb(255, 255, 0));
            picture.line(rx, ry, mx, my, tessmoor::rgb(0, 255, 0));
            xorMarker(mx, my, tessmoor::colors::blue);
            xorMarker(nx, ny, tessmoor::colors::red);
            px = nx, py = ny, rx = mx, ry = my;
        }
        benchmark::DoNotOptimize(orbit.time());
    }
}
BENCHMARK(BM_InlineTick);

void BM_PlainTick(benchmark::State& bench) {
    BenchContext ctx;
    thirdlaw::PeriodLawProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    const QSize size = program.window().picture().size();
    tessmoor::PlainPicture picture(size);
    picture.show();
    QApplication::processEvents();
    BenchOrbit orbit(size.width(), size.height());
    QPoint planet, reference;
    for (auto _ : bench) {
        for (int frame = 0; frame < 3; ++frame) {
            orbit.stepFrame();
            const QPoint planetNow = orbit.planet(), referenceNow = orbit.reference();
            picture.marker(planet, 5, 6, Qt::red);
            picture.marker(reference, 5, 6, Qt::blue);
            picture.segment(planet, planetNow, QColor(255, 255, 0));
            picture.segment(reference, referenceNow, QColor(0, 255, 0));
            picture.marker(referenceNow, 5, 6, Qt::blue);
            picture.marker(planetNow, 5, 6, Qt::red);
            planet = planetNow;
            reference = referenceNow;
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlainTick);

}  // namespace
