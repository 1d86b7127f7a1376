#pragma once
// The state of pellizo: a station on a circular orbit about the Earth and a ship that leaves it
// and changes its orbit by velocity impulses, with air drag close to the Earth.
//
// Units of the station's orbit: gravitational parameter of the Earth 1, station radius 1, speeds
// in units of the station's circular speed, station period 2 pi. The Earth's radius is
// 1/(1 + h0), h0 the station's height in Earth radii. x points right, y up; the station moves
// clockwise, at (sin phi, cos phi) for its angle phi, starting at the top (0, 1) towards +x.
// 1800 steps make one station period, h = 2 pi / 1800.
//
// One record holds what every window, the print replay and the example manager read and write;
// the pictures take it const.

#include <cstdint>
#include <vector>

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"

namespace maneuvers {

using tessmoor::Flag;

inline constexpr int kStepsPerPeriod = 1800;
// Kilometres per Earth radius and the circular speed at the Earth's surface, km/s.
inline constexpr double kEarthRadiusKm = 6370;
inline constexpr double kSurfaceCircularSpeedKmS = 7.905;

// Directions of an impulse.
enum Direction : std::int16_t { kUp = 0, kDown = 1, kForward = 2, kBack = 3 };
// Orientations: directions taken from the local vertical, or from the velocity.
inline constexpr std::int16_t kOrientVertical = -1;
inline constexpr std::int16_t kOrientVelocity = 0;
// The due step of a manual entry, whose time is not set.
inline constexpr std::int32_t kManualTime = -1;

// One maneuver of the list (and of an example record).
struct ManeuverEntry {
    std::int32_t Time = kManualTime;           // due step, 1800 a station period; -1 manual
    std::int16_t Direction = kForward;         // 0 up, 1 down, 2 forward, 3 back
    std::int16_t Orientation = kOrientVertical;  // -1 vertical, 0 velocity
    double DeltaV = 0;                         // units of the station's circular speed
    friend bool operator==(const ManeuverEntry&, const ManeuverEntry&) = default;
};

// The maneuver that comes next: its index in the list and a copy of its values.
struct CurrentManeuverState {
    std::int16_t Index = 0;
    std::int16_t Direction = kForward;
    std::int16_t Orientation = kOrientVertical;
    double DeltaV = 0;
    std::int32_t Time = kManualTime;
};

// xmax, xmin, ymax, ymin of what a flight has shown, in single precision as examples keep them.
struct PlaneExtents {
    float xmax = 0.1f, xmin = -0.1f, ymax = 0.1f, ymin = -0.1f;
    friend bool operator==(const PlaneExtents&, const PlaneExtents&) = default;
};

struct ManeuverShared {
    // Options and inputs.
    Flag DecimalCommaFlag = tessmoor::kFalse;
    Flag RunningFlag = tessmoor::kFalse;
    Flag SoundsFlag = tessmoor::kTrue;
    Flag TimeMarksFlag = tessmoor::kFalse;
    Flag TracesFlag = tessmoor::kTrue;
    Flag BrightPointFlag = tessmoor::kFalse;
    Flag TheoryCurveFlag = tessmoor::kTrue;
    Flag NaturalUnitsFlag = tessmoor::kTrue;
    Flag RelativeViewOn = tessmoor::kTrue;
    Flag RelativeViewGlobal = tessmoor::kTrue;
    std::int16_t RelativeViewCode = 0;  // -1 shown local, 0 shown global, 1 hidden
    std::int16_t CurrentHelpContext = 10;
    Flag DragActiveFlag = tessmoor::kFalse;
    Flag ExtentsRecordedFlag = tessmoor::kFalse;
    Flag ScaleFromExtentsFlag = tessmoor::kFalse;
    Flag InputsChanged = tessmoor::kFalse;
    Flag PrintActive = tessmoor::kFalse;

    double InitialHeight = 1;       // h0, Earth radii, 0.01..5
    double MaxHeight = 1.094;       // Earth radii, 0.01..10, never below h0
    double AtmosphereHeight = 0;    // H, as entered, 0..0.1
    double DragCoefficient = 0;     // k, 0..10
    double EarthRadius = 0.5;       // 1/(1 + h0)
    double DragZoneRadius = 1;      // 1 + 20 H

    PlaneExtents InertialExtents{1.15f, -1.55f, 1.62f, -1.55f};
    PlaneExtents RelativeExtents{1.62f, -1.63f, 0.31f, -2.4f};
    // Widened while a flight is recorded for the printer.
    PlaneExtents PrintInertialExtents;
    PlaneExtents PrintRelativeExtents;

    // The maneuver list; never empty. ManeuverCount() is its last index.
    std::vector<ManeuverEntry> ManeuverList;
    std::int16_t ManeuverCount() const { return static_cast<std::int16_t>(ManeuverList.size()) - 1; }
    CurrentManeuverState CurrentManeuver;
    Flag ExecuteMode = tessmoor::kTrue;  // -1 the list is executed, 0 pushes are recorded

    // The ship.
    double ShipX = 0, ShipY = 1, ShipVX = 1, ShipVY = 0;
    double ShipDistance = 1;      // r after the last step
    double ShipSpeed = 1;         // |v| after the last step or impulse
    double LastInverseCube = -1;  // -1/r^3 of the last stage point of the last ordinary step
    double RelXi = 0, RelEta = 0;  // ahead of the station, away from the Earth
    double ImpulseX = 0, ImpulseY = 0;  // the last impulse computed
    double DragInForce = 0;       // 0 after a restart, DragCoefficient from the first impulse on

    // The station and the clocks.
    double StationAngle = 0;      // phi, advanced by h every step
    double StationSin = 0, StationCos = 1;  // as of the last drawing step
    double DialAngle = 0, DialStep = 0;
    float ElapsedTime = 0, TimePerStep = 0;  // periods, or days in SI units
    float EscapeRadius = 4.44221f;
    std::int32_t StepCount = 0;
    std::int16_t SubstepsPerTick = 4;
    std::int16_t RevolutionTick = 0;
    std::int16_t TicksPerRevolution = 450;
    Flag RunEnded = tessmoor::kFalse;

    // x, y, xi, eta of the ship at the end of each tick, TicksPerRevolution + 1 entries.
    std::vector<float> TraceX, TraceY, TraceXi, TraceEta;

    tessmoor::KeplerStepConstants Step = tessmoor::KeplerStepConstants::forStepsPerUnit(kStepsPerPeriod);
};

}  // namespace maneuvers
