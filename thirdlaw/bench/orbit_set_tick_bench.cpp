// One timer event of the simultaneous orbit-set window (ARsim: 3 frames of 6 steps of every
// orbit, each frame drawn into the window's picture) through the window's own tick, with the
// default 4 orbits and with 50, against the same work written inline; and with 50 short orbits
// of the highest eccentricity, which take substeps.

#include "common/core/kepler_step.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "thirdlaw/ui/orbit_set_window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using thirdlaw::OrbitList;
using thirdlaw::OrbitSetKind;

// The default set, or n orbits of axes from 0.6 to 8 with eccentricity 0.3.
OrbitList OrbitsFor(int n) {
    if (n == 4) return thirdlaw::DefaultOrbits(OrbitSetKind::ARsim);
    OrbitList list;
    for (int i = 0; i < n; ++i) list.Orbits.push_back(thirdlaw::PerihelionFromSemiAxis(0.6 + 7.4 * i / (n - 1), 0.3));
    return list;
}

// n orbits of axes from 0.55 to 1 with eccentricity 0.8.
OrbitList EccentricOrbits(int n) {
    OrbitList list;
    for (int i = 0; i < n; ++i) list.Orbits.push_back(thirdlaw::PerihelionFromSemiAxis(0.55 + 0.45 * i / (n - 1), 0.8));
    return list;
}

struct Bench {
    tessmoor::QtAppContext ctx;
    thirdlaw::PeriodLawShared shared;
    tessmoor::UniformRandom random;
    thirdlaw::OrbitSetHost host{ctx, shared, random, 0, [](OrbitSetKind) {}, [] {}};
    std::unique_ptr<thirdlaw::OrbitSetForm> window;

    explicit Bench(int orbits) : Bench(OrbitsFor(orbits)) {}
    explicit Bench(OrbitList list) {
        window = std::make_unique<thirdlaw::OrbitSetForm>(OrbitSetKind::ARsim, host);
        window->setGeometry(50, 50, 360, 510);
        window->show();
        window->activateOrbitSet();
        window->orbitList() = std::move(list);
        window->acceptPanel();
    }
};

void BM_ARsimWindowTick(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    b.window->go();
    for (auto _ : state) b.window->tick();
    state.counters["orbits"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ARsimWindowTick)->Arg(4)->Arg(50);

void BM_ARsimWindowTickEccentric(benchmark::State& state) {
    Bench b(EccentricOrbits(static_cast<int>(state.range(0))));
    b.window->go();
    for (auto _ : state) b.window->tick();
    state.counters["orbits"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ARsimWindowTickEccentric)->Arg(50);

// The same steps and drawing in one loop: every orbit's steps, then per frame every marker
// moved with the exclusive-or pen and every trace segment drawn.
void BM_ARsimInlineTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(n);
    tessmoor::PictureBox& picture = b.window->picture();
    const OrbitList list = OrbitsFor(n);
    const auto c = tessmoor::KeplerStepConstants::forStepsPerUnit(3000);
    std::vector<tessmoor::KeplerBody> bodies(n);
    for (int i = 0; i < n; ++i) bodies[i].start(0, list.Orbits[i].StartDistance, list.Orbits[i].Speed, 0);
    const thirdlaw::OrbitSetGeometry& g = b.window->scene().Geometry;
    std::vector<thirdlaw::PixelPos> previous(n), current(n);
    thirdlaw::PixelPos refPrevious, refCurrent;
    double phase = 0;
    float time = 0;
    auto marker = [&](thirdlaw::PixelPos p, tessmoor::Color fill) {
        picture.setFillStyle(tessmoor::FillStyle::solid);
        picture.setFillColor(fill);
        picture.circle(p.x, p.y, g.PlanetRadius, tessmoor::colors::white);
    };
    auto at = [&](double x, double y) {
        return thirdlaw::PixelPos{static_cast<std::int16_t>(std::lround(g.Cx + x * g.S)),
                                  static_cast<std::int16_t>(std::lround(g.Cy - y * g.S))};
    };
    for (auto _ : state) {
        for (int frame = 0; frame < 3; ++frame) {
            for (int step = 0; step < 6; ++step) {
                for (auto& body : bodies) tessmoor::KeplerStep(body, c);
                time += 1.0f / 3000;
                phase += c.h;
            }
            previous.swap(current);
            refPrevious = refCurrent;
            for (int i = 0; i < n; ++i) current[i] = at(bodies[i].x, bodies[i].y);
            refCurrent = at(std::sin(phase), std::cos(phase));
            picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
            for (int i = 0; i < n; ++i) marker(previous[i], tessmoor::colors::red);
            marker(refPrevious, tessmoor::colors::blue);
            picture.setDrawMode(tessmoor::DrawMode::copy);
            picture.line(refPrevious.x, refPrevious.y, refCurrent.x, refCurrent.y, tessmoor::rgb(0, 255, 0));
            for (int i = 0; i < n; ++i)
                picture.line(previous[i].x, previous[i].y, current[i].x, current[i].y, tessmoor::rgb(255, 255, 0));
            picture.setDrawMode(tessmoor::DrawMode::exclusiveOr);
            marker(refCurrent, tessmoor::colors::blue);
            for (int i = 0; i < n; ++i) marker(current[i], tessmoor::colors::red);
            picture.setDrawMode(tessmoor::DrawMode::copy);
        }
        benchmark::DoNotOptimize(time);
    }
    state.counters["orbits"] = n;
}
BENCHMARK(BM_ARsimInlineTick)->Arg(4)->Arg(50);

}  // namespace
