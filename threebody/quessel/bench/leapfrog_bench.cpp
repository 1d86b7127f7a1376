// Cost of one integrator substep at the start-up configuration (85 substeps a tick), beside a
// plain loop of the same drift-kick-drift scheme on eight local doubles; and of the accept's
// pre-run over one revolution.

#include <benchmark/benchmark.h>

#include <cmath>

#include "threebody/model/three_body_sim.h"
#include "threebody/quessel/model/quessel_sim.h"

namespace {

threebody::ThreeBodyState StartUpState() {
    threebody::ThreeBodyState s;
    threebody::quessel::SetStartOptions(s);
    s.OriginIndex = threebody::origin::Light;
    threebody::DecodeViewSelection(s);
    threebody::quessel::SetDefaultInputs(s);
    threebody::InitialStateFromInputs(s);
    threebody::ResetSimulationState(s);
    return s;
}

// A tick's substeps per iteration; the counter reports the time per substep. The run starts
// again whenever it has gone round once, so the planet never ends in a star.
void ModelTick(benchmark::State& state) {
    const threebody::ThreeBodyState start = StartUpState();
    threebody::ThreeBodyState s = start;
    const long ticksPerRevolution = long{s.TicksPerMark} * s.MarksPerPeriod;
    long ticks = 0;
    for (auto _ : state) {
        threebody::AdvanceLeapfrog(s);
        benchmark::DoNotOptimize(s.TestBodyState);
        if (++ticks == ticksPerRevolution) {
            ticks = 0;
            s = start;
        }
    }
    state.counters["ns_per_substep"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * s.SubstepsPerTick,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ModelTick);

// The same scheme written out on locals, without the contact and escape tests' stores.
void PlainLoop(benchmark::State& state) {
    const threebody::ThreeBodyState start = StartUpState();
    const double muH = start.HeavyShare, muL = start.LightShare;
    const double dt = start.TimeStep, h = start.HalfStep, h2 = start.HalfStepSquared;
    const int substeps = start.SubstepsPerTick;
    const long ticksPerRevolution = long{start.TicksPerMark} * start.MarksPerPeriod;
    double rx = 0, ry = 1, vx = 1, vy = 0;
    double x = start.TestBodyStart.x, y = start.TestBodyStart.y;
    double ux = start.TestBodyStart.vx, uy = start.TestBodyStart.vy;
    long ticks = 0;
    for (auto _ : state) {
        for (int k = 0; k < substeps; ++k) {
            const double rxh = rx + vx * h, ryh = ry + vy * h;
            const double xh = x + ux * h, yh = y + uy * h;
            const double dLx = xh - muH * rxh, dLy = yh - muH * ryh;
            const double dHx = xh + muL * rxh, dHy = yh + muL * ryh;
            const double rhoL = std::sqrt(dLx * dLx + dLy * dLy);
            const double rhoH = std::sqrt(dHx * dHx + dHy * dHy);
            const double rho = std::sqrt(rxh * rxh + ryh * ryh);
            const double b = 1 / (rho * rho * rho);
            const double l = muL / (rhoL * rhoL * rhoL), m = muH / (rhoH * rhoH * rhoH);
            const double ax = -rxh * b, ay = -ryh * b;
            const double Ax = -l * dLx - m * dHx, Ay = -l * dLy - m * dHy;
            vx += ax * dt;
            vy += ay * dt;
            ux += Ax * dt;
            uy += Ay * dt;
            rx = rx + vx * dt - ax * h2;
            ry = ry + vy * dt - ay * h2;
            x = x + ux * dt - Ax * h2;
            y = y + uy * dt - Ay * h2;
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        if (++ticks == ticksPerRevolution) {
            ticks = 0;
            rx = 0, ry = 1, vx = 1, vy = 0;
            x = start.TestBodyStart.x, y = start.TestBodyStart.y;
            ux = start.TestBodyStart.vx, uy = start.TestBodyStart.vy;
        }
    }
    state.counters["ns_per_substep"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * substeps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainLoop);

// The accept's pre-run of the start-up configuration: one revolution stepped as the run steps
// it (136 ticks a mark, 12 marks, 85 substeps a tick), the delay an accept adds.
void PreRunOneRevolution(benchmark::State& state) {
    threebody::ThreeBodyState s = StartUpState();
    s.PreRunFlag = 1;
    for (auto _ : state) {
        threebody::PrecomputeExtents(s);
        benchmark::DoNotOptimize(s.Extents);
    }
}
BENCHMARK(PreRunOneRevolution)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
