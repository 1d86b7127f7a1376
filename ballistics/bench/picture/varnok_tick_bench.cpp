// One timer event of twenty launches flown at once: the window's own tick (the model's steps
// with drag, the dial hand, every head moved with the exclusive-or pen and every trace segment
// drawn into the window's picture) against the same steps and drawing written inline on the
// same picture.

#include "ballistics/bench/picture/varnok_bench_program.h"
#include "ballistics/model/drag_step.h"
#include "ballistics/model/launch_run.h"
#include "common/ui/picture_box.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Twenty horizontal launches from 3185 km (half a planet radius) without drag, speeds 0.9 to 1.09:
// every perigee stays above the surface, so all twenty fly in both loops for ever.
std::vector<ballistics::LaunchRecord> twentyLaunches() {
    std::vector<ballistics::LaunchRecord> launches(20);
    for (int i = 0; i < 20; ++i) {
        ballistics::LaunchRecord& l = launches[static_cast<std::size_t>(i)];
        l.PlaceDegrees = -171 + 18.0 * i;
        l.Height = 0.5;
        l.Speed = 0.9 + 0.01 * i;
        l.DirectionDegrees = 90;
        l.DragCoefficient = 0;
    }
    return launches;
}

// The program with the twenty launches, flying at once.
struct Setup : ballistics::VarnokBenchProgram {
    Setup() : VarnokBenchProgram(twentyLaunches(), true) { window().Go(); }
};

void BM_TwentyLaunchesWindowTick(benchmark::State& bench) {
    Setup s;
    ballistics::BallisticWindow& w = s.program.window();
    for (auto _ : bench) {
        if (!w.running()) {
            w.Restart();
            w.Go();
        }
        w.Tick();
    }
}
BENCHMARK(BM_TwentyLaunchesWindowTick);

// The same three passes written out: k steps of every body, then the dial hand and, per body,
// the head erased, the trace segment and the head drawn again.
void BM_TwentyLaunchesInlineTick(benchmark::State& bench) {
    Setup s;
    ballistics::BallisticModel model = s.program.shared();
    tessmoor::PictureBox& picture = s.program.window().picture();
    const ballistics::SceneGeometry g = s.program.window().figure().geometry();
    const auto n = static_cast<std::size_t>(model.shared.LaunchCount());
    const int k = model.run.SubstepsPerDraw;
    std::vector<ballistics::DragStepTerms> terms;
    for (std::size_t i = 0; i < n; ++i)
        terms.push_back(ballistics::CurrentStepTerms(model, model.shared.Launches[i].DragCoefficient));
    const auto pixel = [&g](const ballistics::BodyState& b) {
        return QPoint(static_cast<int>(std::lround(g.OriginX + g.OrbitScale * b.X)),
                      static_cast<int>(std::lround(g.OriginY - g.OrbitScale * b.Y)));
    };
    std::vector<QPoint> now(n), before(n);
    for (std::size_t i = 0; i < n; ++i) now[i] = pixel(model.run.Bodies[i]);
    // The window's own head size and colours.
    const ballistics::SkyPalette& palette = s.program.window().figure().palette();
    const tessmoor::Color fill = palette.BrightHead, edge = palette.HeadEdge;
    const int head = s.program.window().figure().headRadius();
    QPoint hand(g.DialCentreX, g.DialCentreY - g.DialRadius);
    double angle = 0;
    for (auto _ : bench) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int j = 0; j < k; ++j) {
                for (std::size_t i = 0; i < n; ++i) ballistics::StepWithDrag(model.run.Bodies[i], terms[i]);
                angle += model.run.DialStep;
            }
            picture.setDrawMode(tessmoor::DrawMode::copy);
            picture.line(g.DialCentreX, g.DialCentreY, hand.x(), hand.y(), palette.Sky);
            hand = QPoint(static_cast<int>(std::lround(g.DialCentreX + std::sin(angle) * g.DialRadius)),
                          static_cast<int>(std::lround(g.DialCentreY - std::cos(angle) * g.DialRadius)));
            picture.line(g.DialCentreX, g.DialCentreY, hand.x(), hand.y(), palette.Dial);
            picture.setFillStyle(tessmoor::FillStyle::solid);
            picture.setFillColor(fill);
            picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
            for (std::size_t i = 0; i < n; ++i) {
                before[i] = now[i];
                now[i] = pixel(model.run.Bodies[i]);
                picture.circle(before[i].x(), before[i].y(), head, edge);
            }
            picture.setDrawMode(tessmoor::DrawMode::copy);
            for (std::size_t i = 0; i < n; ++i)
                picture.line(before[i].x(), before[i].y(), now[i].x(), now[i].y(),
                             palette.traceOf(static_cast<int>(i) + 1));
            picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
            for (std::size_t i = 0; i < n; ++i) picture.circle(now[i].x(), now[i].y(), head, edge);
            picture.setDrawMode(tessmoor::DrawMode::copy);
        }
    }
}
BENCHMARK(BM_TwentyLaunchesInlineTick);

}  // namespace
