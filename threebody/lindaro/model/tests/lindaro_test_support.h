#pragma once
// lindaro's model started as the program starts it, for the model and shipped-set tests.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::testing {

// The framework's start-up steps on lindaro's sim: its options and counts, the panel's load
// (palette, view 0, both side windows, the planet as origin, the defaults) and the automatic OK.
inline void RunLindaroStartUp(LindaroSim& sim) { RunStartUp(sim); }

}  // namespace threebody::testing
