// One timer tick of varnok's model with twenty launches in flight at once (three passes of six
// steps of every body, 360 drag steps), with the atmosphere reaching the bodies or not, and one
// tick of a single sequential launch; the picture is a sink that draws nothing, so these are the
// model's steps alone.

#include "ballistics/model/launch_list.h"
#include "ballistics/model/launch_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace ballistics;

// Twenty launches from height h on closed orbits that stay clear of the surface.
BallisticModel TwentyLaunches(double height, double atmosphere, double drag) {
    BallisticModel m;
    std::vector<LaunchRecord> list;
    for (int i = 0; i < kMostLaunches; ++i) {
        LaunchRecord r;
        r.PlaceDegrees = 18.0 * i - 171;
        r.Height = height;
        r.Speed = 1.0 + 0.01 * i;
        r.DirectionDegrees = 90;  // horizontal: the start is the perigee
        r.DragCoefficient = drag;
        list.push_back(r);
    }
    m.shared.AtmosphereHeight = atmosphere;
    if (!ReplaceLaunches(m, list)) std::abort();  // a launch out of the panel's ranges
    m.run.EscapeRadius = 10;
    m.run.LongestPeriod = m.run.ShortestPeriod = 1;
    for (const LaunchRecord& r : m.shared.Launches) {
        m.run.LongestPeriod = std::max(m.run.LongestPeriod, r.Period);
        m.run.ShortestPeriod = std::min(m.run.ShortestPeriod, r.Period);
    }
    return m;
}

void RunTicks(benchmark::State& state, BallisticModel m, bool sequential) {
    m.shared.SequentialFlag = tessmoor::AsFlag(sequential);
    if (sequential) {
        PrepareSequentialLaunch(m);
        m.shared.StepLimit = 1e12;  // the launch keeps flying through the whole benchmark
    } else {
        PrepareSimultaneousLaunches(m);
    }
    m.run.Running = kTrue;
    NullLaunchSink sink;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const std::int64_t before = m.shared.StepCount;
        const std::int64_t flying = sequential ? 1 : m.shared.LaunchCount() - m.run.LandedCount;
        benchmark::DoNotOptimize(LaunchTick(m, sink));
        // Drag steps made, counting the bodies in flight when the tick began.
        const std::int64_t made = m.shared.StepCount >= before ? m.shared.StepCount - before : 0;
        steps += made * flying;
        // A run whose bodies have all landed is prepared again by its last tick: fly it again.
        m.run.Running = kTrue;
    }
    state.counters["steps_per_tick"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
}

void BM_TwentySimultaneousLaunchesAboveTheAir(benchmark::State& state) {
    RunTicks(state, TwentyLaunches(1.0, 0.02, 1), false);
}
BENCHMARK(BM_TwentySimultaneousLaunchesAboveTheAir);

// Height 0.15 in an atmosphere of scale height 0.05 with light drag: every step pays for the
// density, and the orbits decay so slowly that the bodies stay up through the benchmark.
void BM_TwentySimultaneousLaunchesInTheAir(benchmark::State& state) {
    RunTicks(state, TwentyLaunches(0.15, 0.05, 0.0001), false);
}
BENCHMARK(BM_TwentySimultaneousLaunchesInTheAir);

void BM_OneSequentialLaunch(benchmark::State& state) { RunTicks(state, TwentyLaunches(1.0, 0.02, 1), true); }
BENCHMARK(BM_OneSequentialLaunch);

}  // namespace
BENCHMARK_MAIN();
