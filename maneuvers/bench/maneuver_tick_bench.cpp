// One timer tick of pellizo's model (its substeps, due maneuvers, landing and escape tests, the
// drawing state and the trace rings) with a picture that draws nothing: on the default flight in
// vacuum, and low in the air where every step is the drag step. Beside them the printer replay of
// the whole default flight.

#include <benchmark/benchmark.h>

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
        const TickResult r = ManeuverTick(s, none);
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
