#pragma once
// The maneuver list of pellizo: its default flight, the impulses in four directions and two
// orientations, the editing commands of the input panel, the hand pushes and the display texts
// of its rows and of the status line.

#include <optional>
#include <string>

#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/model/maneuver_state.h"

namespace maneuvers {

// The default list and parameters (start-up and "Предуст."), then a restart. `relativeViewCode`
// of the last applied example decides the relative view (0 before any).
void LoadDefaultManeuvers(ManeuverShared& s);

// The impulse of size CurrentManeuver.DeltaV in `direction` with CurrentManeuver.Orientation, into
// ImpulseX, ImpulseY; DragInForce := DragCoefficient. Below a speed of 1e-9 the velocity
// orientation falls back to the vertical one.
void ComputeImpulse(ManeuverShared& s, int direction);
// v += impulse, ShipSpeed := |v|; what the pictures draw of it.
ImpulseEvent ApplyImpulse(ManeuverShared& s);

// The index of the entry with the greatest due step; the last one among equals.
int FindLastManeuver(const ManeuverShared& s);

// A hand push in `direction` with the current orientation and delta-v, recorded into the list at
// StepCount (switches to the recording mode first).
ImpulseEvent PushShip(ManeuverShared& s, int direction);

// Add: a due step from the time box (none: a manual entry), `selectedRow` the list's selection
// (-1 none). Returns the new entry's index, or none when `step` equals an existing due step. Once
// the flight has begun, a new entry due before the next maneuver and not yet past becomes the
// next one; otherwise the next maneuver keeps to its entry.
std::optional<int> AddManeuver(ManeuverShared& s, std::optional<std::int32_t> step, double deltaV, int selectedRow);
// The step of a time typed in the time box: natural units t periods, SI units t seconds of the
// station's period at `initialHeight`.
std::int32_t TimeToStep(double t, bool naturalUnits, double initialHeight);
// Remove the selected entry (-1: the last); a single entry stays. The index removed, or none.
// The next maneuver keeps to its entry; when that entry is removed, the one that takes its place
// comes next (entry 0 when it was the last).
std::optional<int> RemoveManeuver(ManeuverShared& s, int selectedRow);
// Cut the list to its first entry, which becomes the next maneuver.
void ClearManeuvers(ManeuverShared& s);

// Option "&Выполнить": false when the click is undone (the flight runs past the current due
// step). `panelShown`: the panel is open. Sets `restarted` when the flight was restarted.
bool SelectReproduceMode(ManeuverShared& s, bool panelShown, bool& restarted);
// Whether the option "&Выполнить" chosen now restarts the flight.
bool ReproduceModeRestarts(const ManeuverShared& s, bool panelShown);

// The display texts of entry i.
struct ManeuverRowTexts {
    std::string VelocityText, TimeText, DirectionText;
};
// The km display counts the station's speed and period at `initialHeight` (the record's, or the
// height the input panel shows).
ManeuverRowTexts FormatManeuverRow(const ManeuverShared& s, int i, double initialHeight);
ManeuverRowTexts FormatManeuverRow(const ManeuverShared& s, int i);
// VelocityText + five blanks + TimeText + five blanks + DirectionText.
std::string ManeuverRowText(const ManeuverShared& s, int i, double initialHeight);
std::string ManeuverRowText(const ManeuverShared& s, int i);
// The status line of the current maneuver.
std::string NextManeuverLine(const ManeuverShared& s);

// The delta-v of the velocity box: SI km/s to units of the station's circular speed, and back.
double DeltaVFromKmS(double kmS, double initialHeight);
double DeltaVToKmS(double deltaV, double initialHeight);

}  // namespace maneuvers
