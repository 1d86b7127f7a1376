#pragma once
// The run of pellizo: the timer tick that the main window's timer, the print replay and the tests
// all call, the integration step with and without air drag, and the resets. The tick moves the
// model and calls the pictures through ManeuverSink; the pictures never write the record.

#include <span>

#include "maneuvers/model/maneuver_state.h"

namespace maneuvers {

// The old velocity and the impulse of an impulse just applied; the record already holds the new
// velocity, ShipSpeed and ImpulseX, ImpulseY.
struct ImpulseEvent {
    double OldVX = 0, OldVY = 0;
    double ImpulseX = 0, ImpulseY = 0;
    double DeltaV = 0;
};

// What a tick draws and shows, called between its steps.
class ManeuverSink {
public:
    virtual ~ManeuverSink() = default;
    // An impulse was applied: arrows, osculating orbit, impulse marks (sounds: a beep first).
    virtual void impulse(const ImpulseEvent&) {}
    // CurrentManeuver (and perhaps ExecuteMode, and the list's length) changed: the status line,
    // the orientation options, the list rows.
    virtual void nextManeuver() {}
    // One integration step was made: the clock hand moved.
    virtual void stepTaken() {}
    // The ship reached the ground: the last step, the final markers and the message.
    virtual void landed() {}
    // The ship went beyond EscapeRadius: the message.
    virtual void escaped() {}
    // The tick yields here after each step so that pushes, Pause and menu commands act between
    // two steps; the tick reads RunningFlag afterwards.
    virtual void betweenSteps() {}
    // The end of an ordinary tick: the ship moved (StationSin, StationCos, RelXi, RelEta and the
    // extents are up to date).
    virtual void bodiesStep() {}
    // A station period closed with TimeMarksFlag set: the time marks.
    virtual void timeMarks() {}
    // The ring entry of this tick was written: the time display.
    virtual void tickDone() {}
};

// A sink that draws nothing.
class NoManeuverPicture final : public ManeuverSink {};

enum class TickEnd {
    Moved,     // an ordinary tick
    Stopped,   // RunningFlag was cleared between two steps; nothing was drawn
    Landed,    // RunEnded, RunningFlag 0
    Escaped,   // RunEnded, RunningFlag 0
};

struct ManeuverTickOutcome {
    TickEnd end = TickEnd::Moved;
    bool revolutionClosed = false;  // RevolutionTick wrapped to 0 (ExtentsRecordedFlag set)
    int impulses = 0;               // impulses applied in this tick
};

// SubstepsPerTick = nearest(3 + MaxHeight), halves to even, at most 5.
std::int16_t SubstepsFor(double maxHeight);

// max(3, 3 sqrt 2 (1 + MaxHeight)/(1 + InitialHeight)), in single precision.
float ComputeEscapeRadius(const ManeuverShared& s);

// Whether the air drags: an atmosphere above 0.0001 and a resistance above 0.
bool DragActive(double atmosphereHeight, double dragCoefficient);
// EarthRadius, DragZoneRadius and DragActiveFlag from the inputs.
void UpdateDerivedInputs(ManeuverShared& s);

// The station's period in hours, which the km display counts: 2 pi 6370 km (1 + h0)^1.5 / 7.905
// km/s, the circular orbit at h0 Earth radii up.
double HoursPerPeriod(double initialHeight);

// The flight back to its start: RunEnded and DragInForce cleared, CurrentManeuver := entry 0,
// time units (the km display's from the station's period at its height), SubstepsPerTick,
// counters, the ship on the station, the trace rings anew.
void RestartSimulation(ManeuverShared& s);

// The ship and the maneuver pointer back to the start, the displays left alone (print replay).
void ResetStateForPrint(ManeuverShared& s);

// CurrentManeuver := entry `index` of the list.
void LoadCurrentManeuver(ManeuverShared& s, int index);

// One step of the ship: the drag step inside the drag zone when drag is active, else the
// package's orbit step; ShipDistance and ShipSpeed at the new point.
void OrbitStep(ManeuverShared& s);
// The midpoint step with quadratic drag.
void DragStep(ManeuverShared& s);

// xi, eta of the ship relative to the station at angle (sin, cos): along the station's motion
// and away from the Earth.
tessmoor::Vec2 RelativePosition(double x, double y, double stationSin, double stationCos);

// The points of an osculating orbit drawn on the screen widen the picture's extents, and the
// printer's inertial extents while a stretch is recorded, so that the printed picture holds the
// orbit the user saw.
void WidenByOrbitPoints(ManeuverShared& s, std::span<const tessmoor::Vec2> points);

// The timer work: SubstepsPerTick steps with due maneuvers, landing and escape, then the drawing
// step, the revolution count and the trace rings.
ManeuverTickOutcome ManeuverTick(ManeuverShared& s, ManeuverSink& sink);

// Specific orbital energy v^2/2 - 1/r of the ship.
double ShipEnergy(const ManeuverShared& s);

}  // namespace maneuvers
