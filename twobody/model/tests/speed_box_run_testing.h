#pragma once
// Test support for the runs of the speed-box programs: the data rows a run writes, kept; a run
// ticked to its end; a body's energy and angular momentum, which the motion keeps; and the
// typed speeds with their verdicts.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "twobody/model/speed_box_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace twobody::testing {

struct RowLog final : FourNumberRows {
    struct Row {
        float x, y, third, fourth;
    };
    std::vector<Row> rows;
    void DataRow(float x, float y, float third, float fourth) override { rows.push_back({x, y, third, fourth}); }
};

// Sets the run running and calls `tick` until the run stops (100000 calls at the most); returns
// how many it took.
template <class Run, class Tick>
int runToEnd(Run& run, Tick tick) {
    run.Running = tessmoor::kTrue;
    int ticks = 0;
    while (tessmoor::IsSet(run.Running) && ticks < 100000) {
        tick();
        ++ticks;
    }
    return ticks;
}

// E = v^2/2 - 1/r and L = x vy - y vx [gravitational parameter 1].
inline double energyOf(const tessmoor::KeplerBody& b) {
    return (b.vx * b.vx + b.vy * b.vy) / 2 - 1 / std::hypot(b.x, b.y);
}
inline double momentumOf(const tessmoor::KeplerBody& b) { return b.x * b.vy - b.y * b.vx; }

// A speed typed in a kind of motion's box, in the program's precision, and the verdict on it.
template <class Speed>
struct VerdictCase {
    std::string name;
    ConicKind kind;
    Speed speed;
    SpeedVerdict verdict;
};

// The name a parameterised test gives a case: the case's own `name`.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace twobody::testing
