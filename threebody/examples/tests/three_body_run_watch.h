#pragma once
// The watch over a run of a shipped example of the three-body programs: the example started as a
// double click starts it, and where the bodies stand after each tick.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "common/testing/shipped_sets_test_support.h"
#include "threebody/model/extents.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/model/tests/model_test_support.h"

namespace threebody::testing {

using tessmoor::testing::ExpectBasicAndExtendedSets;
using tessmoor::testing::ExpectEveryExampleComesBack;
using tessmoor::testing::ExpectShippedFileHoldsTheTable;
using tessmoor::testing::TestNameOf;

// Starts `record` as the program starts an example the user double-clicked: the program's
// start-up (`startUp`), the record into the program, the panel's automatic accept and the
// view's reset. False, with a failure, when the program refuses the record.
template <class Sim, class Record, class StartUp>
bool StartAsDoubleClicked(Sim& sim, const Record& record, StartUp startUp) {
    startUp(sim);
    if (ApplyExampleRecord(sim, record)) {
        ADD_FAILURE() << "refused";
        return false;
    }
    EXPECT_TRUE(sim.ApplyParameters());
    ResetSimulationState(sim.state());
    return true;
}

// Where the bodies stand after a tick of a run, as the shipped-set tests judge it.
struct TickView {
    Vec2 light, heavy;  // the two massive bodies in the centre-of-mass frame
    double separation = 0;
    double fromLight = 0, fromHeavy = 0;  // the test body's distances
    // The test body is ahead of the light body, about the heavy one, in the sense the pair
    // turns (the sign of r x v).
    bool ahead = false;
};

// How a watched run ended.
struct RunEnd {
    std::int64_t ticks = 0;  // ticks run before the end
    bool finite = true;
    bool fellOnLight = false, fellOnHeavy = false, escaped = false;
    bool cutShort() const { return !finite || fellOnLight || fellOnHeavy || escaped; }
};

// Runs `s` tick by tick (the run's clock) for at most `ticks` ticks, calling `look(view)` after
// each; stops after a tick that ends in contact or escape (the hit flags), or before looking at a
// state that is no longer finite.
template <class Look>
RunEnd WatchRun(ThreeBodyState& s, std::int64_t ticks, Look look) {
    RunEnd end;
    for (; end.ticks < ticks; ++end.ticks) {
        AdvanceTick(s, {});
        const PhasePoint& p = s.TestBodyState;
        const Vec2 r = s.StarSeparation, v = s.RelativeVelocity;
        TickView view;
        view.light = {s.HeavyShare * r.x, s.HeavyShare * r.y};
        view.heavy = {-s.LightShare * r.x, -s.LightShare * r.y};
        view.separation = std::hypot(r.x, r.y);
        view.fromLight = std::hypot(p.x - view.light.x, p.y - view.light.y);
        view.fromHeavy = std::hypot(p.x - view.heavy.x, p.y - view.heavy.y);
        const double turn = r.x * v.y - r.y * v.x;
        view.ahead = (r.x * (p.y - view.heavy.y) - r.y * (p.x - view.heavy.x)) * turn > 0;
        end.finite = std::isfinite(view.fromLight) && std::isfinite(view.fromHeavy) && std::isfinite(p.vx) &&
                     std::isfinite(p.vy);
        if (!end.finite) break;
        look(view);
        end.fellOnLight = IsSet(s.HitFlags[hit::LightStar]);
        end.fellOnHeavy = IsSet(s.HitFlags[hit::HeavyStar]);
        end.escaped = IsSet(s.HitFlags[hit::Escape]);
        if (end.cutShort()) break;
    }
    return end;
}

// The picture of a started example opens scaled to the extents the accept's pre-run left in
// `s`; they must be the bounds `initExtents` starts from, grown by the test body's place in each
// frame at each tick of the first revolution as the run draws it, up to a contact or an escape
// that ends the run. A pre-run that strays from the run's path (misses a contact the run meets)
// would scale the picture to where the test body never goes.
inline void ExpectOpenedScaledToTheFirstRevolution(ThreeBodyState& s, void (*initExtents)(ThreeBodyState&)) {
    const std::array<FrameExtents, 3> opened = s.Extents;
    initExtents(s);
    std::array<FrameExtents, 3> drawn = s.Extents;
    const RunEnd end = WatchRun(s, TicksPerRevolution(s), [&](const TickView& at) {
        const PhasePoint& p = s.TestBodyState;
        GrowExtents(drawn[frame::Centre], p.x, p.y);
        GrowExtents(drawn[frame::Heavy], p.x - at.heavy.x, p.y - at.heavy.y);
        GrowExtents(drawn[frame::Light], p.x - at.light.x, p.y - at.light.y);
    });
    ASSERT_TRUE(end.finite);
    for (int f : {frame::Centre, frame::Heavy, frame::Light}) {
        SCOPED_TRACE(f);
        ExpectNear(opened[static_cast<std::size_t>(f)], drawn[static_cast<std::size_t>(f)], 1e-5);
    }
}

}  // namespace threebody::testing
