#pragma once
// The run of the main window: the reset that builds a run from the inputs, and the timer work
// that makes three frames of 3 or 4 steps, stops after exactly one revolution of the orbit and
// puts the planet back on its exact start.

#include "thirdlaw/model/period_law_state.h"

namespace thirdlaw {

// What a frame of the run draws; the picture of the main window implements it.
class PeriodLawSink {
public:
    virtual ~PeriodLawSink() = default;
    virtual void bodiesStep() = 0;          // both markers move, the traces grow
    virtual void timeMark() = 0;            // a unit of displayed time has passed
    virtual void endRevolutionMarker() = 0;  // the planet is back on its start
};

// N = CInt(4000/sqrt(T)), CLng(N T) steps a revolution, 4 steps a frame above T = 4, else 3.
void ResetPeriodLawRun(PeriodLawWindowState& s, bool landscape);

// The planet on its start state for the current orientation, k = -1 and r = 1.
void PutPlanetOnStart(PeriodLawWindowState& s);

// One step of the planet with the main window's bookkeeping: the displayed time grows by 1/N
// in 32 bits, the reference phase by h.
void PeriodLawStep(PeriodLawWindowState& s);

// The timer work. A revolution completed in this tick stops the run (RunningFlag 0); the time
// then reads n T and the planet stands on its start.
enum class PeriodLawTickOutcome { moved, completed };
PeriodLawTickOutcome PeriodLawTick(PeriodLawWindowState& s, bool marksOn, PeriodLawSink& sink);

}  // namespace thirdlaw
