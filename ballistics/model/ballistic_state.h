#pragma once
// The state of varnok, the ballistic-launch program: the launch list and the launch being
// entered, the option flags, and the run of the main window (the body in flight, the bodies of
// a simultaneous run, counters, limits and the flight clock).
//
// Natural units: the planet's gravitational parameter 1, its radius 1, speeds in circular
// speeds at the surface, time such that the low circular orbit has the period 2 pi. Launch
// speeds are given in local circular speeds at the start point, so a stored speed v from height
// h is the absolute speed v / sqrt(1 + h). Periods are counted in low-orbit periods: T = a^1.5.
//
// The picture keeps its pixels (body pixels, the dial hand, marker sizes) in a record of its
// own; everything here is Qt-free and is written only by the model's functions and the windows.

#include "common/core/model_basics.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ballistics {

using tessmoor::Flag;
using tessmoor::kFalse;
using tessmoor::kTrue;

inline constexpr double kPi = tessmoor::kPi;
inline constexpr double kPlanetRadiusKm = 6370.0;
inline constexpr double kSurfaceCircularSpeedKmS = 7.905;
// The low-orbit period in hours, 2 pi 6370 / 7.905 / 3600 with the package's pi.
inline constexpr double kLowOrbitHours = 1.4064196502471686;
inline constexpr int kMostLaunches = 20;
// A semi-major axis of this value or more marks a launch that counts as escaping.
inline constexpr double kEscapeMarkAxis = 64.0;

// One launch of the list: its initial values and the elements of its drag-free orbit.
struct LaunchRecord {
    double PlaceDegrees = 0;      // angular position of the start point on the planet
    double PlaceRadians = 0;
    double Height = 0;            // h above the surface, planet radii
    double Speed = 0;             // v, local circular speeds
    double DirectionDegrees = 0;  // from the local vertical, positive towards increasing place
    double DirectionRadians = 0;
    double SemiMajorAxis = 0;     // a; 64 for a launch that counts as escaping
    double Eccentricity = 0;      // e
    double Period = 0;            // T = a^1.5 low-orbit periods; 4 for an escaping launch
    double PerigeeRadius = 0;     // rp
    double ApsisAngle = 0;        // omega: from the perigee to the launch point, radians
    double DragCoefficient = 0;   // k: deceleration on the low circular orbit / surface gravity
    friend bool operator==(const LaunchRecord&, const LaunchRecord&) = default;
};

// The launch being entered on the input panel, with the elements computed from it.
struct EnteredLaunchRecord {
    double PlaceDegrees = 0;
    double PlaceRadians = 0;
    double Height = 0;
    double DirectionDegrees = 0;
    double Speed = 0;
    double DirectionRadians = 0;
    double SemiMajorAxis = 0;
    double Period = 0;
    double Eccentricity = 0;
    double PerigeeRadius = 0;
    double ApogeeRadius = 0;
    double ApsisAngle = 0;
    double DragCoefficient = 0;
    friend bool operator==(const EnteredLaunchRecord&, const EnteredLaunchRecord&) = default;
};

// What the main window, the example manager, the print dialog and the magnifier share.
struct BallisticShared {
    Flag DecimalCommaFlag = kFalse;
    std::int32_t CurrentLaunch = 1;  // 1-based: the launch the sequential mode runs now or next
    Flag AutoscaleFlag = kTrue;
    Flag BrightPointFlag = kTrue;
    Flag TheoreticalFlag = kTrue;
    Flag NaturalUnitsFlag = kTrue;
    Flag SequentialFlag = kTrue;
    Flag TimeMarksFlag = kFalse;
    Flag MagnifierOpen = kFalse;
    Flag EnvelopeCase = kFalse;
    std::int32_t CurrentHelpContext = 5;
    Flag MagnifierRescaleSkip = kFalse;
    // Steps after which a sequential launch stops, or an envelope run pauses.
    double StepLimit = 0;
    // Steps made since the launch or run began; 0: the next start begins a new launch. Wide and
    // whole, so that it never stalls short of a large limit.
    std::int64_t StepCount = 0;
    Flag PrintActive = kFalse;
    Flag PrintWriteData = kFalse;
    Flag PrintWriteValues = kFalse;
    EnteredLaunchRecord EnteredLaunch;
    double AtmosphereHeight = 0.02;  // scale height H, planet radii; 0 for no atmosphere
    // The list, 1 to 20 launches; launch i (1-based) is Launches[i - 1].
    std::vector<LaunchRecord> Launches;
    // The launch whose orbit the scale is fitted to, 0 for all; never past the list.
    std::int32_t ScaleOrbitIndex = 0;
    Flag KeepPlanetCentre = kFalse;

    int LaunchCount() const { return static_cast<int>(Launches.size()); }
    const LaunchRecord& Launch(int i) const { return Launches[static_cast<std::size_t>(i - 1)]; }
    LaunchRecord& Launch(int i) { return Launches[static_cast<std::size_t>(i - 1)]; }
};

// Position, velocity, distance and speed of a body in flight (the speed is the drag speed of
// its next step).
struct BodyState {
    double X = 0, Y = 0, Vx = 0, Vy = 0, R = 0, Speed = 0;
    friend bool operator==(const BodyState&, const BodyState&) = default;
};

// How a launch or a body ended.
enum class LaunchEnd : std::int8_t { None, Landed, Escaped, StepLimit };

// The run of the main window.
struct BallisticRun {
    Flag Running = kFalse;
    Flag AutoStart = kFalse;
    Flag PortraitLayout = kTrue;  // upright frame: place 0 at the top of the planet
    Flag SoundsFlag = kFalse;

    // Scene values the scale computation sets: a body farther than EscapeRadius has escaped.
    float EscapeRadius = 3.0f;
    double LongestPeriod = 0.01;
    double ShortestPeriod = 10.0;
    double DragCeiling = 1.2;  // 1 + 10 H

    // Steps per clock unit N, steps between drawing steps k, and the step terms.
    std::int32_t StepsPerPeriod = 0;
    std::int32_t SubstepsPerDraw = 0;
    double TimeStep = 0;             // dt
    double HalfStep = 0;             // dt / 2
    double HalfStepSquaredTerm = 0;  // dt^2 / 2
    double ClockStep = 0;            // 1/N (natural) or 1/N/24 (days)
    double DialStep = 0;
    std::int64_t StepsSinceMark = 0;
    double FlightClock = 0;  // low-orbit periods, or days in physical units
    double DialAngle = 0;    // radians, clockwise from straight up

    // The body of the sequential launch, and the launch's start values.
    BodyState Body;
    double DragK = 0;
    double LaunchPeriod = 0;
    double StartSpeed = 0;   // v / sqrt(1 + h)
    double StartRadius = 1;  // 1 + h
    LaunchEnd LastEnd = LaunchEnd::None;

    // The bodies of a simultaneous run, one per launch (index i - 1 for launch i).
    std::vector<BodyState> Bodies;
    std::vector<std::uint8_t> BodyEnded;  // a body is counted once when it lands or escapes
    std::vector<LaunchEnd> BodyEnd;
    std::int32_t LandedCount = 0;
    // The bodies stand on the starts of the current list; a change of the list discards them.
    bool BodiesPrepared = false;

    // Texts of the two run buttons as the run leaves them.
    std::string GoCaption = "&Старт";
    std::string RestartCaption = "&Рестарт";
};

// The whole model record of varnok.
struct BallisticModel {
    BallisticShared shared;
    BallisticRun run;
};

}  // namespace ballistics
