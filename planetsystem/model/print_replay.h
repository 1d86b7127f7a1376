#pragma once
// The run of morvane's print replay: the run of a single-frame view window re-run from time
// zero to the accepted moment, tick by tick through PlanetaryTick with the printed figure as the sink.
// It works on the program's record and puts it back at time zero, with its full set of planets,
// when it is done.
//
// The replay is the run the screen showed: it starts from the same planets and step counts as
// the screen's run did (merged planets brought back, the ticks per mark of the run's start), and
// a merge in the replay is completed by the same rule as in the window, so the step counts change
// where they changed on the screen.

#include <cstdint>

#include "common/core/print_host.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

class PrintReplay {
public:
    explicit PrintReplay(PlanetarySim& s) : s_(s) {}

    // The print entry accepted the run up to now: the window's merge rule, and the ticks per mark
    // the run started with (undoing the rule's rescales of the merges so far).
    void Accept(const MergeRule& rule);
    void SetTarget(const tessmoor::RunTime& target) { target_ = target; }
    const tessmoor::RunTime& Target() const { return target_; }
    std::int32_t StartTicksPerMark() const { return startTicksPerMark_; }

    // The run's planets back (count, masses, radii, colours) with the start's step counts.
    void RestoreStartSet();
    // Time zero: the bodies at their start.
    void ResetBodies();
    void ClearRunCounters();
    // One tick drawn by `figure`. Returns false when the replay is over: before the tick at the
    // target (the accepted ticks) or when no planet is left, after it at a merge that ends the
    // run as it ended the window's, or at the mark past the accepted marks of the accepted year.
    bool Step(PlanetarySink& figure, tessmoor::ReplayProgress& progress);
    // Back at time zero with the full set and the start's step counts, as before the print.
    void ResetAfterPrint();

private:
    PlanetarySim& s_;
    MergeRule rule_;
    std::int32_t startTicksPerMark_ = 0;
    tessmoor::RunTime target_;
};

// The ticks per mark a run started with, from those it has now after `merges` merges each of
// which multiplied them by 1 + 1.5 / startPlanets (rounded): the one start count that gives `now`.
std::int32_t TicksPerMarkBeforeMerges(std::int32_t now, int merges, int startPlanets);

}  // namespace planetsystem
