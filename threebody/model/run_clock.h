#pragma once
// The clock of a run: the one tick every caller that moves the three bodies in time goes
// through (the view windows' timer, the print replay, the data-file export and the pre-run).
//
// A tick has two halves, because a window draws the step between them:
//   AdvanceTick: TickCount += TimeDirection, one AdvanceLeapfrog (SubstepsPerTick substeps of
//                TimeStep), the planet relative to the stars, the chosen frames' extents grown
//                by the planet, and then the verdict: ended (a contact, or an escape where the
//                rules say so), at a time mark (TickCount a whole number of TicksPerMark), or on;
//   CountMark:   at a time mark, MarkCount += TimeDirection; when it reaches a whole revolution,
//                either the run starts afresh (|TickCount| past the restart limit) or the
//                revolution is counted (PeriodCount += TimeDirection, except at TickCount 0),
//                MarkCount goes back to 0 and the trace colours follow the new revolution.
// ThreeBodyTick is the two together, with a view window's picture as the sink it calls in between (or
// none); ReplayStep is the print replay's tick, with the page's drawing in between.

#include <array>
#include <cstdint>
#include <limits>

#include "common/core/print_host.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// The run has ended: the planet fell on a star or escaped (a HitFlags entry is set). The run
// moves no further until it is reset.
bool RunHasEnded(const ThreeBodyState& s);

// Whether the planet fell on a star (an escape aside).
bool PlanetFell(const ThreeBodyState& s);

struct ClockRules {
    // Whether an escape ends the run; a contact always does. The print replay and the export
    // go on past an escape.
    bool EscapeEnds = true;
    // The frames (by frame::Centre, frame::Light, frame::Heavy) whose extents each tick grows by
    // the planet's position in them.
    std::array<bool, 3> GrownExtents{};
    // A revolution that closes with |TickCount| beyond this starts the run afresh.
    std::int64_t RestartLimit = std::numeric_limits<std::int64_t>::max();
};

inline constexpr std::array<bool, 3> kEveryFrame{true, true, true};

enum class AdvanceOutcome {
    Moved,   // the run goes on
    AtMark,  // the run goes on and a time mark is due: CountMark
    Ended,   // the run has ended at this tick (HitFlags say how)
};

enum class MarkOutcome {
    Mark,        // a time mark within a revolution
    Revolution,  // the mark that closes a revolution, counted
    Restarted,   // the revolution closed past the restart limit: the run is back at t = 0
};

// The first half of a tick. Allocates nothing.
AdvanceOutcome AdvanceTick(ThreeBodyState& s, const ClockRules& rules);

// The second half, at a time mark.
MarkOutcome CountMark(ThreeBodyState& s, const ClockRules& rules);

// What a whole tick came to.
enum class ThreeBodyTickOutcome { Moved, Mark, Revolution, Restarted, Ended };
ThreeBodyTickOutcome ThreeBodyTick(ThreeBodyState& s, const ClockRules& rules);

// What a view window's picture draws of a tick; ThreeBodyTick calls it between the tick's halves.
class ThreeBodySink {
public:
    virtual ~ThreeBodySink() = default;
    // The bodies moved (at the tick that ends the run too, before RunEnded).
    virtual void Stepped() = 0;
    // A time mark was counted (not when the run started afresh).
    virtual void TimeMark() = 0;
    // The run ended at this tick.
    virtual void RunEnded() = 0;
};

// The whole tick with the picture as its sink: AdvanceTick, Stepped, then RunEnded at an end,
// or CountMark and TimeMark at a due mark.
ThreeBodyTickOutcome ThreeBodyTick(ThreeBodyState& s, const ClockRules& rules, ThreeBodySink& drawing);

// What the print replay draws of its run: the figure on the page.
class ReplayDrawing {
public:
    virtual ~ReplayDrawing() = default;
    // Whether there is a figure to draw (a single-frame view is selected).
    virtual bool HasFigure() const = 0;
    // The tick has just moved the bodies; at a due time mark (`atMark`) it is drawn before the
    // mark is counted.
    virtual void DrawTick(bool atMark) = 0;
    // The replay is over: what the drawing still holds goes onto the page.
    virtual void EndOfReplay() = 0;
};

// The replay's start: the bodies back at t = 0 (ResetBodies) and the planet's place relative to
// the stars as the clock computes it (UpdatePlanetFromStars), so the page's first scene is drawn
// from the values its ticks go on from.
void ResetBodiesForReplay(ThreeBodyState& s);

// One timer tick of the print replay towards Print.PrintTargetTime's tick: the clock's tick, on
// past an escape (the screen run drew the tick it escaped at, and so does the page), drawn by
// `drawing`, and the due mark counted. Clears PrintActive and ends the drawing when there is no
// figure, when the target's tick has been drawn, and at a fall (that tick is not drawn). Moves
// `progress` at every tenth of the run before the target.
void ReplayStep(ThreeBodyState& s, ReplayDrawing& drawing, tessmoor::ReplayProgress& progress);

// The reversal of time: both velocities turned round, the time direction flipped, and the mark
// counter moved by the old direction, so that going back the marks fall where they fell.
void ReverseTime(ThreeBodyState& s);

}  // namespace threebody
