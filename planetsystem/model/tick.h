#pragma once
// The model side of a view window's timer tick: the merge of a touching pair, the message it
// calls for, and the counting of time marks and years in an ordinary tick.

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// When the survivor of a merge takes over the removed body's colours, radius and marker sizes.
enum class TakeOver {
    WhenNotHeavier,      // m_l <= m_h
    WhenLighter,         // m_l < m_h
    PlanetWhenLighter,   // l > 0 and m_l < m_h
};

// Marker-size arrays a window's pictures use.
enum SizeSet : unsigned {
    SizesView = 1,
    SizesHelioPane = 2,
    SizesGeoPane = 4,
};

// What differs between the six windows in a merge.
struct MergeRule {
    TakeOver takeOver = TakeOver::WhenNotHeavier;
    unsigned sizes = SizesView;
    bool takesGeoPoint = false;          // the survivor also takes h's current geocentric point
    bool rescalesTicksPerMark = false;   // each mark stays the same share of the year
    bool stopsWhenPlanetOneFalls = false;  // windows with a geocentric picture
};

enum class MergeMessage {
    PairCount,          // two planets merged, N > 1 left
    PairOneLeft,
    StarCount,          // a planet fell onto the star, N > 1 left
    StarOneLeft,
    StarAllGone,
    PlanetOneIntoStar,  // planet 1, the origin of the geocentric frame, fell onto the star
};

struct MergeOutcome {
    MergeMessage message = MergeMessage::PairCount;
    int remaining = 0;     // PlanetCount after the merge
    bool endsRun = false;
};

// Whether the survivor takes over under `rule`, judged before the masses are added.
bool SurvivorTakesOver(const PlanetarySim& s, const MergeRule& rule);

// Completes the merge that AdvanceSubsteps reported: attributes per `rule`, masses added,
// body h removed with every later body moved down one place, TicksPerMark rescaled where the
// rule says, the collision flags cleared. Mass and momentum are kept.
MergeOutcome CompleteMerge(PlanetarySim& s, const MergeRule& rule);

enum class MarkEvent {
    None,     // not a mark tick
    Mark,     // a time mark (MarkCounter and, at a year boundary, YearCounter advanced)
    Restart,  // past 2,000,000,000 ticks at a year boundary: the window restarts the run
};

// Counts marks and years after an ordinary tick.
MarkEvent CountTimeMark(PlanetarySim& s);

// |TickCounter| past which the run restarts at its next year boundary.
inline constexpr std::int32_t kRestartTicks = 2000000000;

}  // namespace planetsystem
