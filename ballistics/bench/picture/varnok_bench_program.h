#pragma once
// varnok started for a benchmark on a 1024 x 768 screen, its list replaced by `launches` (flown
// one after another, or all at once), the scene scaled to them and the run restarted.

#include "ballistics/model/launch_list.h"
#include "ballistics/ui/varnok_program.h"
#include "common/benchmain/bench_context.h"

#include <stdexcept>
#include <vector>

namespace ballistics {

struct VarnokBenchProgram {
    tessmoor::BenchContext ctx;
    VarnokProgram program{ctx};

    VarnokBenchProgram(const std::vector<LaunchRecord>& launches, bool atOnce) {
        program.Main(tessmoor::ScreenTwips{15360, 11520});
        if (!ReplaceLaunches(program.shared(), launches)) throw std::logic_error("the bench's launches were refused");
        if (atOnce) program.shared().shared.SequentialFlag = tessmoor::kFalse;
        window().ComputeScale();
        window().Restart();
    }
    BallisticWindow& window() { return program.window(); }
};

}  // namespace ballistics
