/*
 * Re-runs a view window's run for printing, on the program's record. Accept stores the merge rule
 * and works back to the ticks per mark the run started with. RestoreStartSet and ResetBodies put
 * back the start set at time zero. Step then feeds one tick at a time into the figure until the
 * target. ResetAfterPrint leaves the record at time zero again.
 */
#include "planetsystem/model/print_replay.h"

#include <algorithm>
#include <cmath>

#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

// Replays the rule's rescale on a candidate start value: each merge multiplies it by 1 + 1.5 /
// startPlanets and rounds through KeepCount. Because it rounds after every merge, the result can
// differ from a single division by the whole factor.
std::int32_t Forward(std::int32_t start, int merges, int startPlanets) {
    std::int32_t t = start;
    for (int k = 0; k < merges; ++k) t = KeepCount(t * (1 + 1.5 / startPlanets));
    return t;
}

}  // namespace

std::int32_t TicksPerMarkBeforeMerges(std::int32_t now, int merges, int startPlanets) {
    if (merges <= 0 || startPlanets <= 0) return now;
    // Example: now 450, one merge, three start planets. The factor is 1.5, the guess is 300, and
    // Forward(300) gives 450, so 300 is returned at d = 0. The loop tries centre - d before centre
    // + d, up to four away, to absorb the roundings.
    const double guess = now / std::pow(1 + 1.5 / startPlanets, merges);
    const auto centre = static_cast<std::int32_t>(std::lround(guess));
    for (std::int32_t d = 0; d <= 4; ++d) {
        for (const std::int32_t t : {centre - d, centre + d}) {
            if (t >= 1 && Forward(t, merges, startPlanets) == now) return t;
        }
    }
    // No candidate reproduces `now`: the rounded guess is returned, held at 1 or more.
    return std::max<std::int32_t>(1, centre);
}

void PrintReplay::Accept(const MergeRule& rule) {
    rule_ = rule;
    // Each merge removes one planet, so the number of merges is the number of planets lost since
    // the last reset.
    const int merges = s_.StartPlanetCount - s_.PlanetCount;
    startTicksPerMark_ =
        rule.rescalesTicksPerMark ? TicksPerMarkBeforeMerges(s_.TicksPerMark, merges, s_.StartPlanetCount) : s_.TicksPerMark;
}

void PrintReplay::RestoreStartSet() {
    if (s_.PlanetCount < s_.StartPlanetCount) {
        s_.PlanetCount = s_.StartPlanetCount;
        for (int i = 0; i <= s_.PlanetCount; ++i) {
            s_.BodyMass[i] = s_.BodyMassBackup[i];
            s_.BodyRadius[i] = s_.BodyRadiusBackup[i];
        }
        AssignPlanetColours(s_);
    }
    // This runs even when no planet was lost, so the ticks per mark always go back to the start
    // value and the time step follows them.
    s_.TicksPerMark = startTicksPerMark_;
    ComputeTimeStep(s_);
}

void PrintReplay::ResetBodies() { ResetSimulation(s_); }

void PrintReplay::ClearRunCounters() {
    s_.TickCounter = 0;
    s_.MarkCounter = 0;
    s_.YearCounter = 0;
    s_.PlanetCollision = kFalse;
    s_.StarCollision = kFalse;
}

bool PrintReplay::Step(PlanetarySink& figure, tessmoor::ReplayProgress& progress) {
    if (s_.TickCounter >= target_.ticks || s_.PlanetCount == 0) return false;
    const PlanetaryTickOutcome tick = PlanetaryTick(s_, rule_, figure);
    switch (tick.event) {
        case TickEvent::Merged: return !tick.merge.endsRun;
        // The screen's run started afresh here; the replay cannot go past it.
        case TickEvent::Restart: return false;
        case TickEvent::Mark:
            if (s_.YearCounter == target_.periods && s_.MarkCounter == target_.marks + 1) return false;
            break;
        case TickEvent::Moved: break;
    }
    if (tessmoor::isProgressTick(s_.TickCounter, target_.ticks)) progress.advanceProgress();
    return true;
}

void PrintReplay::ResetAfterPrint() {
    // The start set comes first, because ResetSimulation takes its mass and radius backups from
    // the current set; in the other order the merged set would become the new start.
    RestoreStartSet();
    ResetSimulation(s_);
}

}  // namespace planetsystem
