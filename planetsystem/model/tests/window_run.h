#pragma once
// A view window's run as its timer runs it, without the drawing: each tick advances the
// substeps, then completes a merge by the window's rule or counts the time marks.

#include <cstdint>

#include "planetsystem/model/substeps.h"
#include "planetsystem/model/tick.h"

namespace planetsystem::testing {

inline void RunTicksAsTheWindow(PlanetarySim& s, std::int64_t ticks, const MergeRule& rule) {
    for (std::int64_t i = 0; i < ticks; ++i) {
        s.TickCounter += 1;
        AdvanceSubsteps(s);
        if (IsSet(s.PlanetCollision) || IsSet(s.StarCollision)) {
            CompleteMerge(s, rule);
        } else {
            CountTimeMark(s);
        }
    }
}

}  // namespace planetsystem::testing
