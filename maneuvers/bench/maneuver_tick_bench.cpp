// One timer tick of pellizo's model (its substeps, due maneuvers, landing and escape tests, the
// drawing state and the trace rings) with a picture that draws nothing: on the default flight in
// vacuum, and low in the air where every step is the drag step; beside the first, the same four
// steps and the station's sine and cosine written inline, as the reference of the tick's own cost.
// Then the printer replay of the whole default flight.

#include <benchmark/benchmark.h>

#include <cmath>

#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/model/print_replay.h"

namespace {

using namespace maneuvers;

ManeuverShared DefaultFlight() {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    s.EscapeRadius = ComputeEscapeRadius(s);
    s.RunningFlag = tessmoor::kTrue;
    return s;
}

// Ticks the flight for `state.iterations()` ticks, restarting it after each 20 periods so that it
// stays on its orbit.
void RunTicks(benchmark::State& state, ManeuverShared s) {
    NoManeuverPicture none;
    const ManeuverShared start = s;
    for (auto _ : state) {
        const ManeuverTickOutcome r = ManeuverTick(s, none);
        benchmark::DoNotOptimize(r);
        if (s.StepCount > 20 * kStepsPerPeriod || r.end != TickEnd::Moved) {
            state.PauseTiming();
            s = start;
            state.ResumeTiming();
        }
    }
    state.counters["steps/tick"] = s.SubstepsPerTick;
}

void BM_TickDefaultFlight(benchmark::State& state) { RunTicks(state, DefaultFlight()); }
BENCHMARK(BM_TickDefaultFlight);

// Four steps of the classical Runge-Kutta scheme for x'' = -x/|x|^3 (four force evaluations a
// step, no kept factor), then the station's place and the ship's relative position.
void BM_FourStepsInline(benchmark::State& state) {
    const double h = 2 * tessmoor::kPi / kStepsPerPeriod;
    double x = 0, y = 1, vx = 1.1, vy = 0, phi = 0;
    const auto accel = [](double px, double py, double& ax, double& ay) {
        const double r = std::sqrt(px * px + py * py);
        const double k = -1 / (r * r * r);
        ax = k * px;
        ay = k * py;
    };
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            double a1x, a1y, a2x, a2y, a3x, a3y, a4x, a4y;
            accel(x, y, a1x, a1y);
            accel(x + h / 2 * vx, y + h / 2 * vy, a2x, a2y);
            accel(x + h / 2 * vx + h * h / 4 * a1x, y + h / 2 * vy + h * h / 4 * a1y, a3x, a3y);
            accel(x + h * vx + h * h / 2 * a2x, y + h * vy + h * h / 2 * a2y, a4x, a4y);
            x += h * vx + h * h / 6 * (a1x + a2x + a3x);
            y += h * vy + h * h / 6 * (a1y + a2y + a3y);
            vx += h / 6 * (a1x + 2 * a2x + 2 * a3x + a4x);
            vy += h / 6 * (a1y + 2 * a2y + 2 * a3y + a4y);
            phi += h;
        }
        const double s = std::sin(phi), c = std::cos(phi);
        const double xi = (x - s) * c - (y - c) * s;
        const double eta = (x - s) * s + (y - c) * c;
        benchmark::DoNotOptimize(xi);
        benchmark::DoNotOptimize(eta);
    }
}
BENCHMARK(BM_FourStepsInline);

void BM_TickInTheAir(benchmark::State& state) {
    ManeuverShared s = DefaultFlight();
    s.InitialHeight = 0.1;
    s.MaxHeight = 0.15;
    s.AtmosphereHeight = 0.01;
    s.DragCoefficient = 0.001;
    s.ManeuverList = {{0, kForward, kOrientVertical, 0.0}};
    UpdateDerivedInputs(s);
    RestartSimulation(s);
    RunTicks(state, s);
}
BENCHMARK(BM_TickInTheAir);

void BM_ReplayDefaultFlight(benchmark::State& state) {
    ManeuverShared s = DefaultFlight();
    NoManeuverPicture none;
    for (auto _ : state) {
        ReplayFlight(s, 8200, none);
        benchmark::DoNotOptimize(s.ShipX);
    }
    state.counters["steps"] = 8200;
}
BENCHMARK(BM_ReplayDefaultFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
