#pragma once
// The printer's replay of a recorded flight: from the start to the step where the recording
// ended, integrated anew with every maneuver at its due step whatever the mode, so that the page
// shows the flight the screen showed. The printed figure is the sink; the record is read, never
// written, by it.

#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

// The ship, StepCount, StationAngle and the current maneuver back to the start; no drag before
// the first impulse, as after a restart.
void StartReplay(ManeuverShared& s);

// One step of the replay: every maneuver due now (sink: impulse, after the velocity changed, with
// the old velocity in the event), the step and the station (sink: bodiesStep, with RelXi, RelEta,
// StationSin, StationCos up to date), then landed() while the ship stands on or below the ground
// and timeMarks() at each whole station period when TimeMarksFlag is set.
void ReplayStep(ManeuverShared& s, ManeuverSink& sink);

// StartReplay, then at least one step, until StepCount reaches `endStep`.
void ReplayFlight(ManeuverShared& s, std::int32_t endStep, ManeuverSink& sink);

}  // namespace maneuvers
