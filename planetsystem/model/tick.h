#pragma once
// The tick of morvane: one function that the view windows' timer, the print replay and the
// tests all run. It moves the bodies, completes a merge of a touching pair and counts the time
// marks and years, and calls the picture (a view window's, or the printed figure) as a sink
// between these steps. The picture reads the record; it never writes it.

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// When the survivor of a merge takes over the removed body's colours, radius and marker sizes.
enum class TakeOver {
    WhenNotHeavier,      // m_l <= m_h
    WhenLighter,         // m_l < m_h
    PlanetWhenLighter,   // l > 0 and m_l < m_h
};

// Marker-size arrays a window's pictures use (the pictures keep them; see draw/pane_view.h).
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
    int low = 0, high = 0;   // the survivor l and the body h removed
    bool tookOver = false;   // l took over h's colours and radius (SurvivorTakesOver)
};

// Whether the survivor takes over under `rule`, judged before the masses are added.
bool SurvivorTakesOver(const PlanetarySim& s, const MergeRule& rule);

// Completes the merge that AdvanceSubsteps reported: attributes per `rule`, masses added,
// body h removed with every later body moved down one place, TicksPerMark rescaled where the
// rule says, the collision flags cleared. Mass and momentum are kept. The pictures complete
// their own part (marker sizes, pixel points) from the outcome.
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

// The frame positions (HelioPosition, GeoPosition) a picture reads.
struct FramesRead {
    bool helio = false;
    bool geo = false;
};

// What a tick draws, called by PlanetaryTick between its steps.
class PlanetarySink {
public:
    virtual ~PlanetarySink() = default;
    // The frame positions the tick brings up to date for this picture.
    virtual FramesRead Frames() const { return {}; }
    // The bodies moved and touched nothing: the step is drawn.
    virtual void Moved() = 0;
    // The bodies moved and CollisionLow, CollisionHigh touched; the merge is not completed yet
    // (masses, colours and places as they were).
    virtual void Touched() = 0;
    // The merge is completed (the record has one body fewer).
    virtual void Merged(const MergeOutcome& outcome) = 0;
    // A time mark was counted.
    virtual void TimeMark() = 0;
};

enum class TickEvent {
    Moved,    // an ordinary tick
    Mark,     // an ordinary tick at a time mark
    Merged,   // a merge; PlanetaryTickOutcome::merge says what it came to
    Restart,  // the run is past kRestartTicks at a year boundary: the caller restarts it
};

struct PlanetaryTickOutcome {
    TickEvent event = TickEvent::Moved;
    MergeOutcome merge;  // set when event is Merged
};

// One tick: TickCounter += TimeDirection, AdvanceSubsteps, the frame positions the sink reads,
// and then either
// the merge completed by `rule` (sink: Touched, Merged) or the step drawn and the time marks
// counted (sink: Moved, and TimeMark at a mark). Allocates nothing.
PlanetaryTickOutcome PlanetaryTick(PlanetarySim& s, const MergeRule& rule, PlanetarySink& sink);

}  // namespace planetsystem
