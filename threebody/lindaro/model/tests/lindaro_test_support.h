#pragma once
// lindaro's model started as the program starts it, for the model and shipped-set tests.

#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody::testing {

// The start-up's model steps as lindaro runs them: its options and counts, the panel's load
// (palette, view 0, both side windows, the planet as origin, the defaults) and the automatic OK.
inline void RunLindaroStartUp(LindaroSim& sim) {
    ThreeBodyState& s = sim.state();
    sim.SetStartOptions();
    ApplySkyColors(s);
    s.ViewIndex = view::Helio;
    s.AuxWindowCode = 3;
    s.OriginIndex = origin::Light;
    DecodeViewSelection(s);
    sim.SetDefaultInputs();
    sim.InitialStateFromInputs();
    sim.ApplyParameters();
}

}  // namespace threebody::testing
