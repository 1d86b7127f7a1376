#pragma once
// The two timings of a window's tick the tick benchmarks share. By hand: each iteration times the
// tick alone, and the pending repaints it asks for run between two ticks, untimed, as the timer
// does after each tick. Whole: each iteration times the tick with whatever it runs itself (the
// timer's tick presents what it drew). Either way the run is re-armed untimed when it has ended.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace tessmoor {

// For a benchmark registered with UseManualTime.
template <class Tick, class Ended, class Rearm>
void timeTicksByHand(benchmark::State& st, Tick tick, Ended ended, Rearm rearm) {
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        tick();
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QApplication::processEvents();
        if (ended()) rearm();
    }
}

template <class Tick, class Ended, class Rearm>
void timeTicks(benchmark::State& st, Tick tick, Ended ended, Rearm rearm) {
    for (auto _ : st) {
        tick();
        if (ended()) {
            st.PauseTiming();
            rearm();
            st.ResumeTiming();
        }
    }
}

}  // namespace tessmoor
