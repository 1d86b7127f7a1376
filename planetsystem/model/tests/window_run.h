#pragma once
// A view window's run as its timer runs it, without the drawing: the window's tick (PlanetaryTick)
// with a sink that draws nothing.

#include <cstdint>

#include "planetsystem/model/tick.h"

namespace planetsystem::testing {

class NoPicture final : public PlanetarySink {
public:
    void Moved() override {}
    void Touched() override {}
    void Merged(const MergeOutcome&) override {}
    void TimeMark() override {}
};

inline void RunTicksAsTheWindow(PlanetarySim& s, std::int64_t ticks, const MergeRule& rule) {
    NoPicture none;
    for (std::int64_t i = 0; i < ticks; ++i) PlanetaryTick(s, rule, none);
}

}  // namespace planetsystem::testing
