/*
 * Holds the shared start-up helpers and the base ThreeBodySim's members. Most virtual members pass
 * `state_` to the free function of the same name, so a program that overrides one can still reach
 * the shared version through the base. ApplyParameters chains free functions with the virtual
 * InitialStateFromInputs and PrecomputeExtents, so a derived program's versions run inside the
 * accept sequence. CopyRecordFrom copies the whole record, while TakePanelInputs copies only the
 * panel's inputs and the values derived from them.
 */
#include "threebody/model/three_body_sim.h"

#include <utility>

namespace threebody {

// Sets only the shared options and copies the three counts as given, with no check. The origin and
// the time marks are left for the program to set.
void SetSharedStartOptions(ThreeBodyState& s, StartStepCounts counts) {
    s.StarsFlag = kTrue;
    s.DarkSkyFlag = kTrue;
    s.TracesFlag = kTrue;
    s.OsculOrbitsFlag = kTrue;
    s.Print.SoundsFlag = true;
    s.LightAuxFlag = kFalse;
    s.HeavyAuxFlag = kFalse;
    s.TraceWidth = 1;
    s.TicksPerMark = counts.ticksPerMark;
    s.MarksPerPeriod = counts.marksPerPeriod;
    s.SubstepsPerTick = counts.substepsPerTick;
}

void SetPanelDefaults(ThreeBodyState& s, const PanelDefaults& d) {
    s.MassRatio = d.massRatio;
    s.StarSpeed = d.starSpeed;
    s.InputDistance = d.distance;
    s.InputAngle = d.angle;
    s.InputSpeed = d.speed;
    s.InputDirection = d.direction;
    s.HeavyRadius = d.heavyRadius;
    s.LightRadius = d.lightRadius;
}

// Run state such as TestBodyState and the counters is not copied, so the running record keeps its
// position until ResetSimulationState runs.
void CopyPanelInputs(ThreeBodyState& to, const ThreeBodyState& from) {
    to.MassRatio = from.MassRatio;
    to.StarSpeed = from.StarSpeed;
    to.InputDistance = from.InputDistance;
    to.InputAngle = from.InputAngle;
    to.InputSpeed = from.InputSpeed;
    to.InputDirection = from.InputDirection;
    to.HeavyRadius = from.HeavyRadius;
    to.LightRadius = from.LightRadius;
    to.OriginLightFlag = from.OriginLightFlag;
    to.OriginHeavyFlag = from.OriginHeavyFlag;
    to.OriginCentreFlag = from.OriginCentreFlag;
    to.InputAngleRad = from.InputAngleRad;
    to.InputDirectionRad = from.InputDirectionRad;
    to.HeavyShare = from.HeavyShare;
    to.LightShare = from.LightShare;
    to.MassScale = from.MassScale;
    to.BinarySemiMajor = from.BinarySemiMajor;
    to.BinarySemiMinor = from.BinarySemiMinor;
    to.BinaryPeriod = from.BinaryPeriod;
    to.TestBodyStart = from.TestBodyStart;
    to.LightFrameStart = from.LightFrameStart;
    to.CentreFrameStart = from.CentreFrameStart;
    to.HeavyFrameStart = from.HeavyFrameStart;
}

ThreeBodySim::ThreeBodySim(ThreeBodyState initial) : state_(std::move(initial)) {}

// Copies only the base record. Fields a derived class keeps beside it are untouched here.
void ThreeBodySim::CopyRecordFrom(const ThreeBodySim& other) { state_ = other.state_; }

void ThreeBodySim::TakePanelInputs(const ThreeBodySim& draft) { CopyPanelInputs(state_, draft.state_); }

// The name must be qualified, because inside the class an unqualified call would find this member
// and recurse forever.
bool ThreeBodySim::InitialStateFromInputs() { return threebody::InitialStateFromInputs(state_); }

void ThreeBodySim::ConvertInputOrigin() { threebody::ConvertInputOrigin(state_); }

void ThreeBodySim::PrecomputeExtents() { threebody::PrecomputeExtents(state_); }

void ThreeBodySim::ComputeStepCountsForExample() {
    threebody::ComputeStepCountsForExample(state_);
}

bool ThreeBodySim::ApplyParameters() {
    ThreeBodyState& s = state_;
    if (!InputsAreUsable(s)) return false;
    // The shares come first: the start about a star depends on them, and a panel may have
    // left them from a rounded text of the mass ratio.
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    // Calls the virtual member, so a derived program's start computation runs. Its result is not
    // used here.
    InitialStateFromInputs();
    ResetSimulationState(s);
    ComputeStepCountsForAccept(s);
    // For example, a centre-of-mass start distance of 3 gives 0 and skips the pre-run, while 0.24
    // gives 1.
    s.PreRunFlag = s.CentreFrameStart.Distance > 2 ? 0 : 1;
    if (s.PreRunFlag == 1) PrecomputeExtents();
    // Runs after the accept's step counts are set, so the time step follows the new counts.
    ComputeTimeStep(s);
    s.NewParamsFlag = kTrue;
    s.SavedMoment = {};
    return true;
}

}  // namespace threebody
