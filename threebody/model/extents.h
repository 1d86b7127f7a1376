#pragma once
// The recorded extents of the three frames and the pre-run that measures them for the first
// scaling of a view.

#include <cstdint>

#include "threebody/model/three_body_state.h"

namespace threebody {

// A larger coordinate replaces the largest, a smaller one the smallest; each coordinate is
// rounded to single precision (beyond its range: its largest value) before it is compared.
void GrowExtents(FrameExtents& e, double x, double y);

// Extents from the binary orbit (a, b, the far apse at 2a - 1) and the planet's start as the
// last reset left it (TestBodyState, PlanetFromHeavy, PlanetFromLight):
//   centre of mass: x from -b*HeavyShare to b*HeavyShare, y from -(2a-1)*HeavyShare to the
//                   larger of HeavyShare and (2a-1)*HeavyShare;
//   heavy star:     x from -b to b, y from -(2a-1) to 1;
//   light star:     x from -b to b, y from -1 to 2a - 1;
// each grown by the planet's start in that frame.
void InitExtents(ThreeBodyState& s);

// Up to `ticks` ticks of the run's clock (AdvanceTick), each growing every frame by the planet's
// position in it; TickCount is left as it was. Like the run, it ends after the tick that brings
// a contact or an escape, so the extents hold the path the run draws and nothing beyond it.
void RunPreRunTicks(ThreeBodyState& s, std::int64_t ticks);

// The pre-run: reset (with the run's own time step), InitExtents, then TicksPerMark x
// MarksPerPeriod x PreRunFlag ticks (that many binary periods; none for PreRunFlag 0), step for
// step as the run will go: a pre-run with coarser steps would miss a close passage that the
// run meets, or meet one the run misses. The state is left at the pre-run's end, for the
// caller's own reset. A busy pointer, if wanted, is the caller's.
void PrecomputeExtents(ThreeBodyState& s);

}  // namespace threebody
