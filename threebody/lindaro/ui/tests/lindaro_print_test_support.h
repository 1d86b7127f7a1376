#pragma once
// The fixture of lindaro's print tests: the shared print host fixture with lindaro's simulation
// and print host.

#include <memory>

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/lindaro/ui/lindaro_print_host.h"
#include "threebody/model/run_reset.h"
#include "threebody/ui/tests/print_test_support.h"

namespace threebody::testing {

// lindaro as it starts (100 ticks a month, 12 months a year; m/M 1/3, the planet at 1.08, the
// satellite 0.3 from it), its run at time zero, with its print host.
class LindaroPrintTest : public PrintHostTest {
protected:
    void SetUp() override {
        RunStartUp(sim);
        ResetSimulationState(state());
        host = std::make_unique<LindaroPrintHost>(ctx, sim, RecordingWindows());
    }

    ThreeBodyState& state() override { return sim.state(); }
    LindaroPrintHost& lindaroHost() { return static_cast<LindaroPrintHost&>(*host); }

    LindaroSim sim;
};

}  // namespace threebody::testing
