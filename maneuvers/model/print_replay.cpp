/*
 * Replays a recorded flight for the printer. StartReplay resets the ship and points at the first
 * entry that can come due. ReplayStep applies every entry due at the current step, then makes one
 * step and moves the station, telling the sink between these stages. ReplayFlight repeats the
 * steps up to the end step.
 */
#include "maneuvers/model/print_replay.h"

#include <cmath>

#include "maneuvers/model/maneuver_list.h"

namespace maneuvers {

namespace {

// The next entry that can still be due: manual entries and entries already past are passed over,
// and past the end of the list nothing more is due.
void MoveOnInReplay(ManeuverShared& s) {
    // Entries due before StepCount are passed over, and so are manual entries, whose Time is -1.
    for (int i = s.CurrentManeuver.Index + 1; i <= s.ManeuverCount(); ++i) {
        if (s.ManeuverList[static_cast<std::size_t>(i)].Time >= s.StepCount) {
            LoadCurrentManeuver(s, i);
            return;
        }
    }
    // Time -1 never equals StepCount, so nothing more comes due.
    s.CurrentManeuver.Index = static_cast<std::int16_t>(s.ManeuverCount() + 1);
    s.CurrentManeuver.Time = kManualTime;
}

}  // namespace

void StartReplay(ManeuverShared& s) {
    ResetStateForPrint(s);
    // A manual entry never comes due, so the search starts at entry 0.
    if (s.CurrentManeuver.Time < 0) {
        s.CurrentManeuver.Index = -1;
        MoveOnInReplay(s);
    }
    s.DragInForce = 0;
    s.StationSin = 0;
    s.StationCos = 1;
}

void ReplayStep(ManeuverShared& s, ManeuverSink& sink) {
    // This is a loop, so several entries with the same due step are all applied before the step.
    while (s.StepCount == s.CurrentManeuver.Time) {
        ComputeImpulse(s, s.CurrentManeuver.Direction);
        sink.impulse(ApplyImpulse(s));
        MoveOnInReplay(s);
    }
    ++s.StepCount;
    OrbitStep(s);
    s.StationAngle += s.Step.h;
    s.StationSin = std::sin(s.StationAngle);
    s.StationCos = std::cos(s.StationAngle);
    const tessmoor::Vec2 rel = RelativePosition(s.ShipX, s.ShipY, s.StationSin, s.StationCos);
    s.RelXi = rel.x;
    s.RelEta = rel.y;
    sink.bodiesStep();
    // The replay does not stop at the ground, so landed() is called again on every later step.
    if (s.ShipDistance <= s.EarthRadius) sink.landed();
    if (s.StepCount % kStepsPerPeriod == 0 && tessmoor::IsSet(s.TimeMarksFlag)) sink.timeMarks();
}

void ReplayFlight(ManeuverShared& s, std::int32_t endStep, ManeuverSink& sink) {
    StartReplay(s);
    // The do-while makes at least one step, even when endStep is 0 or less.
    do {
        ReplayStep(s, sink);
    } while (s.StepCount < endStep);
}

}  // namespace maneuvers
