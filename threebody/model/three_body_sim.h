#pragma once
// The simulation module of the three-body programs: the record and the operations on it.
//
// Operations every program runs as they are are free functions on ThreeBodyState (their
// headers are included below). The operations a program built on this one replaces under the
// same name are virtual members of ThreeBodySim; window code holds a ThreeBodySim& and so runs
// the program's own version. Every program derives from ThreeBodySim and gives at least its
// start-up options and the panel's defaults (QuesselSim); lindaro keeps its additions to the
// record in its derived class and overrides the other members as well.

#include <cstdint>
#include <memory>

#include "threebody/model/extents.h"
#include "threebody/model/initial_state.h"
#include "threebody/model/leapfrog.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/step_counts.h"
#include "threebody/model/three_body_state.h"
#include "threebody/model/view_selection.h"

namespace threebody {

// The clock's counts a program starts with.
struct StartStepCounts {
    std::int32_t ticksPerMark;
    std::int32_t marksPerPeriod;
    std::int32_t substepsPerTick;
};

// The start-up options every program on the framework shares: stars, dark sky, traces,
// osculating orbits and sounds on, no magnified window wanted yet, trace width 1; and the
// program's own step counts. The origin and the time marks are the program's.
void SetSharedStartOptions(ThreeBodyState& s, StartStepCounts counts);

// The parameter panel's eight inputs as a program's defaults state them.
struct PanelDefaults {
    double massRatio, starSpeed, distance, angle, speed, direction, heavyRadius, lightRadius;
};

// Stores the defaults in the panel's inputs; what follows from them is the program's.
void SetPanelDefaults(ThreeBodyState& s, const PanelDefaults& d);

// What the parameter panel enters into `to` from `from`: the eight inputs, the origin they are
// entered about, and what derives from them (the angles in radians, the mass shares and
// MassScale, the binary's a, b and T, the planet's start and the three frame starts).
void CopyPanelInputs(ThreeBodyState& to, const ThreeBodyState& from);

class ThreeBodySim {
public:
    explicit ThreeBodySim(ThreeBodyState initial = {});
    virtual ~ThreeBodySim() = default;
    ThreeBodySim(const ThreeBodySim&) = delete;
    ThreeBodySim& operator=(const ThreeBodySim&) = delete;

    ThreeBodyState& state() { return state_; }
    const ThreeBodyState& state() const { return state_; }

    // A sim of the same kind holding a copy of this one's record: the parameter panel's draft,
    // on which the panel's operations run on typed values while the run goes on with this one.
    virtual std::unique_ptr<ThreeBodySim> NewDraft() const = 0;
    // The whole record of `other`, a sim of the same kind, copied into this one.
    virtual void CopyRecordFrom(const ThreeBodySim& other);
    // The panel's inputs and what derives from them taken from `draft`, a sim of the same kind
    // (CopyPanelInputs, and what the program keeps of them beside the record).
    virtual void TakePanelInputs(const ThreeBodySim& draft);

    // The start-up's option and step defaults: each program states its own.
    virtual void SetStartOptions() = 0;

    // The parameter panel's default inputs with what follows from them: each program states
    // its own.
    virtual void SetDefaultInputs() = 0;

    // TestBodyStart and the frame-start values from the inputs (threebody::
    // InitialStateFromInputs). False when the inputs were refused and nothing changed.
    virtual bool InitialStateFromInputs();

    // The entered start re-expressed about the origin whose flag is now set
    // (threebody::ConvertInputOrigin).
    virtual void ConvertInputOrigin();

    // The pre-run that records Extents (threebody::PrecomputeExtents).
    virtual void PrecomputeExtents();

    // The step counts after an example was applied (threebody::ComputeStepCountsForExample).
    virtual void ComputeStepCountsForExample();

    // The model's part of accepting the parameter panel, in this order: the mass shares and
    // the binary's elements, InitialStateFromInputs, ResetSimulationState, the accept's step
    // counts, PreRunFlag (1, or 0 when the planet starts farther than 2 from the centre of
    // mass) with the pre-run when it is 1, ComputeTimeStep, NewParamsFlag set and SavedMoment
    // cleared. The window part (frame checks, showing the view, the step items) is the
    // panel's. Inputs that cannot start a run (InputsAreUsable) change nothing and give false.
    virtual bool ApplyParameters();

private:
    ThreeBodyState state_;
};

}  // namespace threebody
