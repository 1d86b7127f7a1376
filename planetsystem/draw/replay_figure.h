#pragma once
// morvane's printed figure by replay: the run of a single-frame view window re-run from time
// zero to the accepted moment, drawn on the page. The replay works on the program's record and
// puts it back at time zero, with its full set of planets, when it is done.
//
// The replay is the run the screen showed: it starts from the same planets and step counts as
// the screen's run did (merged planets brought back, the ticks per mark of the run's start), and
// a merge in the replay is completed by the same rule as in the window, so the step counts change
// where they changed on the screen.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/print_host.h"
#include "planetsystem/draw/printed_system.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

struct PagePoint {
    double x = 0, y = 0;
};

class ReplayFigure {
public:
    explicit ReplayFigure(PlanetarySim& s) : s_(s) {}

    // The print entry accepted the run up to now: its frame (1, 3 or 5), the window's merge rule,
    // and the ticks per mark the run started with (undoing the rule's rescales of the merges so
    // far).
    void Accept(std::int16_t frameMode, const MergeRule& rule);

    // The run's planets back (count, masses, radii, colours) with the start's step counts, then
    // the page geometry for the figure box from the view's last scale.
    void FitScaleAndOrigin(const FigureBox& box);
    // Time zero: the bodies at their start, both page points on them.
    void ResetBodiesForReplay();
    void ClearRunCounters();
    // Axes, osculating conics (heliocentric and centre-of-mass frames), the star and the planets'
    // rings; before the replay on the start, after it on the final state.
    void PrintScene(tessmoor::Canvas& page, std::int32_t lineWidth);
    // One tick: substeps, traces, a merge or a time mark; clears `printActive` at the target (the
    // accepted ticks, or the mark past the accepted marks of the accepted year) or when no planet
    // is left.
    void ReplayStep(tessmoor::Canvas& page, std::int32_t lineWidth, bool& printActive,
                    tessmoor::ReplayProgress& progress);
    void MapBodiesToPage();
    // Back at time zero with the full set and the start's step counts, as before the print.
    void ResetAfterPrint();

    // Rung at a merge while the sounds option is on.
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    const tessmoor::RunTime& Target() const { return target_; }
    void SetTarget(const tessmoor::RunTime& target) { target_ = target; }
    std::int16_t FrameMode() const { return frameMode_; }
    const ReplayGeometry& Geometry() const { return geometry_; }
    std::int32_t StartTicksPerMark() const { return startTicksPerMark_; }

private:
    void RestoreStartSet();
    PagePoint FramePoint(int i) const;
    void DrawTraces(tessmoor::Canvas& page, std::int32_t lineWidth);
    // Draws the traces gathered since the last flush, each body's as one polyline.
    void FlushTraces(tessmoor::Canvas& page);
    void FlushTrace(tessmoor::Canvas& page, std::size_t body);
    // True when the merge ends the run, as it ended the window's.
    bool CompleteReplayMerge(tessmoor::Canvas& page);
    void PrintMarks(tessmoor::Canvas& page);

    PlanetarySim& s_;
    std::int16_t frameMode_ = frame::Helio;
    MergeRule rule_;
    std::int32_t startTicksPerMark_ = 0;
    tessmoor::RunTime target_;
    ReplayGeometry geometry_;
    std::vector<PagePoint> current_, previous_;
    // Per body the trace not yet drawn: consecutive segments joined into one polyline, which a
    // page records and sends far faster than one line a tick; and its pen width.
    std::vector<std::vector<tessmoor::CanvasPoint>> pendingTrace_;
    std::vector<int> pendingWidth_;
    // The points after the last one kept, the trace's true end last. A point is kept only when
    // leaving it out would move the drawn line by half a device pixel or more, so the page holds
    // a few points an orbit's arc instead of one a tick.
    std::vector<std::vector<tessmoor::CanvasPoint>> pendingTail_;
    std::function<void()> beep_;
};

// The ticks per mark a run started with, from those it has now after `merges` merges each of
// which multiplied them by 1 + 1.5 / startPlanets (rounded): the one start count that gives `now`.
std::int32_t TicksPerMarkBeforeMerges(std::int32_t now, int merges, int startPlanets);

}  // namespace planetsystem
